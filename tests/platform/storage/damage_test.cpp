#include <filesystem>
#include <fstream>

#include "platform/morwal/dictionary.hpp"
#include "platform/runtime/files.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

using namespace std::string_literals;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class Damage;

/// One way in which a firm's tables get damaged, and what the damage must not lead to.
struct DamageCase {
    std::string kind;
    FirmStorage storage;
    /// Damages the stored bytes by hand, as a failing disk or another program would.
    std::function<void(const Damage&)> make;
    /// What reading the entries says, after the name of the file; empty for a firm that is not damaged.
    std::string said;
    /// Another program writes after the first read, and the next read says this.
    std::function<void(const Damage&)> meanwhile = {};
    std::string thenSaid = {};
    /// Named by every error, the first of them, and left byte for byte as they were by every write that follows;
    /// in the root's folder. A file that is not there has no bytes.
    std::vector<std::string> files = {};
};

void PrintTo(const DamageCase& damage, std::ostream* stream) {
    *stream << damage.kind << ", on " << (damage.storage == FirmStorage::sql ? "sql" : "files");
}

/// A firm of 24 entries of 2024, each with a note. That of the 7th ends early in its block, that of
/// the 8th fills its block, and that of the 9th spans three.
class Damage : public ::testing::TestWithParam<DamageCase> {
public:
    static constexpr int damaged = 7;

    Damage() {
        createFirm(folder_.path(), {2023, 2024}, GetParam().storage);
        openFirm(folder_.path());
        for (int number = 1; number <= 24; ++number)
            addRow("WPISY", {{"NUMER_DOK", "FV " + std::to_string(number) + "/2024"},
                             {"DATA", Date(2024, 1, number)},
                             {"BRUTTO", number * 10},
                             {"NOTATKI", number == 8   ? std::string(510, '8')
                                         : number == 9 ? std::string(1300, '9')
                                                       : "notatka " + std::to_string(number)}});
    }

    std::string file(std::string_view name) const { return folder_ / name; }

    /// Writes into a file where it is, as another program does.
    void patch(std::string_view name, std::int64_t offset, std::string_view bytes) const {
        std::fstream(file(name), std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << bytes;
    }

    /// Where a field of an entry is in WPISY.dbf; without a field, the mark of its record.
    std::int64_t offsetOf(int entry, std::string_view field = {}) const {
        const std::string header = readFile(file(table)).value();
        std::int64_t offset = numberIn(header, 8, 2) + (entry - 1) * numberIn(header, 10, 2);
        if (field.empty())
            return offset;
        const Layout& layout = XDLTABLE("WPISY").layout;
        for (std::size_t before = 0; before < layout.find(field); ++before)
            offset += layout[before].width;
        return offset + 1;
    }

    /// A whole number of the format, its lowest byte first.
    static std::int64_t numberIn(std::string_view bytes, std::size_t at, std::size_t width) {
        std::int64_t number = 0;
        for (std::size_t i = width; i-- > 0;)
            number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
        return number;
    }

    /// Where the end marks of an entry's note are in WPISY.dbt.
    std::int64_t endOfNote(int entry) const {
        const std::string record = readFile(file(table)).value();
        const auto block = std::stoll(record.substr(static_cast<std::size_t>(offsetOf(entry, "NOTATKI")), 10));
        return static_cast<std::int64_t>(readFile(file(memos)).value().find('\x1A', block * 512));
    }

    void loseEndMarks(int entry, std::string_view instead) const { patch(memos, endOfNote(entry), instead); }

    static constexpr std::string_view table = "2024/WPISY.dbf";
    static constexpr std::string_view memos = "2024/WPISY.dbt";

private:
    TemporaryFolder folder_;
};

/// Reads every field that the cases damage, of every entry, as a browse of the entries does.
void readEntries() {
    for (const Row& entry : OTWORZZBIOR("WPISY"))
        for (const char* field : {"NUMER_DOK", "DATA", "BRUTTO", "NOTATKI"})
            entry.value(field);
}

void standOn(int entry) {
    OpenTable opened = OTWORZZBIOR("WPISY");
    XQLDBGOTO(*opened, entry);
    opened.release();
}

const std::vector<std::pair<std::string, std::function<void()>>> writes{
    {"AddRow",
     [] {
         addRow("WPISY", {{"NUMER_DOK", "FV 25/2024"}, {"NOTATKI", "nowa"}});
     }},
    {"an assignment to another entry",
     [] {
         standOn(2);
         eval("FIELD->BRUTTO := 99");
     }},
    {"a note written by the rules",
     [] {
         standOn(3);
         Receiver("FunkcjeKsiegowe")("NOTATKI", "nowa", "WPISY");
     }},
};

TEST_P(Damage, IsNamedOnEveryReadAndThenNothingIsWritten) {
    const DamageCase& damage = GetParam();
    damage.make(*this);
    const std::string named = damage.files.empty() ? "" : file(damage.files.front());
    const auto expectRead = [&](const std::string& said) {
        if (said.empty())
            EXPECT_EQ(errorOf(readEntries), "no error");
        else
            EXPECT_THAT(errorOf(readEntries), AllOf(StartsWith(named + ": "), HasSubstr(said)));
    };
    expectRead(damage.said);
    if (damage.meanwhile) {
        damage.meanwhile(*this);
        expectRead(damage.thenSaid);
    }
    expectRead(damage.thenSaid.empty() ? damage.said : damage.thenSaid);

    const auto hashes = [&] {
        std::vector<std::size_t> all;
        for (const std::string& name : damage.files)
            all.push_back(std::hash<std::string>()(readFile(file(name)).value_or("")));
        return all;
    };
    const std::vector<std::size_t> before = hashes();
    for (const auto& [write, action] : writes)
        if (damage.said.empty())
            EXPECT_EQ(errorOf(action), "no error") << write;
        else
            EXPECT_THAT(errorOf(action), StartsWith(named + ": ")) << write;
    if (damage.said.empty())
        EXPECT_NE(hashes(), before) << "the writes change the files";
    else
        EXPECT_EQ(hashes(), before) << "the hashes of the files";
}

const std::vector<std::string> tableFiles{std::string(Damage::table), std::string(Damage::memos)};
const auto nothing = [](const Damage& /*firm*/) {};

const std::vector<DamageCase> cases{
    {"none", FirmStorage::files, nothing, "", {}, "", tableFiles},
    {"none", FirmStorage::sql, nothing, "", {}, "", {"firma.sqlite", "firma.sqlite-wal"}},
    {"a number that cannot be read",
     FirmStorage::files,
     [](const Damage& firm) { firm.patch(Damage::table, firm.offsetOf(Damage::damaged, "BRUTTO"), "1.2.3"); },
     "the field BRUTTO",
     {},
     "",
     tableFiles},
    {"a date that cannot be read",
     FirmStorage::files,
     [](const Damage& firm) { firm.patch(Damage::table, firm.offsetOf(Damage::damaged, "DATA"), "2024-1-7"); },
     "the field DATA",
     {},
     "",
     tableFiles},
    {"a note's block that cannot be read",
     FirmStorage::files,
     [](const Damage& firm) { firm.patch(Damage::table, firm.offsetOf(Damage::damaged, "NOTATKI"), "      1x  "); },
     "the field NOTATKI",
     {},
     "",
     tableFiles},
    {"a note's block past the end of the memos",
     FirmStorage::files,
     [](const Damage& firm) { firm.patch(Damage::table, firm.offsetOf(Damage::damaged, "NOTATKI"), "     99999"); },
     "the text at block 99999 has no end",
     {},
     "",
     tableFiles},
    {"a note that has lost its end in the padding of its block",
     FirmStorage::files,
     [](const Damage& firm) { firm.loseEndMarks(Damage::damaged, "\0\0"s); },
     "runs into the padding of block",
     {},
     "",
     tableFiles},
    {"a note that has lost its end and fills its block",
     FirmStorage::files,
     [](const Damage& firm) { firm.loseEndMarks(8, "88"); },
     "runs into the text at block",
     {},
     "",
     tableFiles},
    {"the last note cut short, and another program adds one", FirmStorage::files,
     [](const Damage& firm) { std::filesystem::resize_file(firm.file(Damage::memos), firm.endOfNote(24)); },
     "has no end",
     [](const Damage& firm) {
         const std::int64_t block = Damage::numberIn(readFile(firm.file(Damage::memos)).value(), 0, 4);
         firm.patch(Damage::memos, block * 512, "cudza notatka\x1A\x1A");
         firm.patch(Damage::memos, 0, std::string(1, static_cast<char>(block + 1)));
     },
     "runs into the padding of block", tableFiles},
};

INSTANTIATE_TEST_SUITE_P(, Damage, ::testing::ValuesIn(cases), [](const auto& test) {
    std::string name = test.param.kind + (test.param.storage == FirmStorage::sql ? " sql" : " files");
    std::ranges::replace_if(
        name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
    return name;
});

}  // namespace
}  // namespace vostrel
