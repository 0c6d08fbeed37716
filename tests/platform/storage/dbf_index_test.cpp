/*
 * Checks that searches stay right while the table changes, and that they stay cheap. One test
 * compares each search with a plain model kept in memory, the other measures the bytes read after
 * the process's own writes.
 */
#include <map>
#include <random>

#include "dbf_fixture.hpp"

namespace vostrel {
namespace {

/// How many bytes this process has read from files.
std::size_t bytesRead() {
    std::string label;
    std::size_t count = 0;
    std::ifstream("/proc/self/io") >> label >> count;
    return count;
}

using DbfIndex = DbfTest;

TEST_F(DbfIndex, AgreesWithAPlainSearchThroughAnyWrites) {
    // The fixed seed repeats the same steps on each run, so a reported step can be found again.
    std::mt19937 random(1);
    const auto upTo = [&](int limit) { return std::uniform_int_distribution(1, limit)(random); };
    std::map<int, std::pair<int, int>> rows;
    for (int step = 0; step < 3000; ++step) {
        // Only 5 * 40 = 200 different keys exist, so many records share one and searches give
        // several numbers.
        const std::pair key(upTo(5), upTo(40));
        const std::vector<FieldValue> values{{"NAZWA", std::to_string(key.first)}, {"KWOTA", key.second}};

        std::vector<int> byBoth;
        std::vector<int> byAmount;
        for (const auto& [number, stored] : rows) {
            if (stored == key)
                byBoth.push_back(number);
            if (stored.second == key.second)
                byAmount.push_back(number);
        }
        ASSERT_EQ(found(values), byBoth) << step;
        ASSERT_EQ(found({values[1]}), byAmount) << step;

        // A number that is unused or erased leads to an add; an existing one is erased one time in
        // four and otherwise changed.
        if (const int number = upTo(step + 1); !rows.contains(number)) {
            rows[add(values)] = key;
        } else if (upTo(4) == 1) {
            at(number).cursor().erase();
            rows.erase(number);
        } else {
            at(number).set(values);
            rows[number] = key;
        }
    }
}

TEST_F(DbfIndex, OurOwnWritesCauseNoSecondScan) {
    constexpr int count = 2000;
    for (int amount = 1; amount <= count; ++amount)
        add({{"KWOTA", amount}});
    // The first search may scan the table. Those below name the same fields in the other order and
    // must not scan again.
    ASSERT_EQ(found({{"KWOTA", 1}, {"VAT", false}}), std::vector{1});

    const std::size_t before = bytesRead();
    for (int number = 1; number <= 20; ++number) {
        at(number).set("KWOTA", -number);
        add({{"KWOTA", count + number}});
        EXPECT_EQ(found({{"VAT", false}, {"KWOTA", -number}}), std::vector{number});
    }
    EXPECT_GT(bytesRead(), before);
    // Half the records are 2000 * 40 / 2 = 40000 bytes, so even one full scan within the 20 rounds
    // would fail.
    EXPECT_LT(bytesRead() - before, count * recordSize / 2);
}

}  // namespace
}  // namespace vostrel
