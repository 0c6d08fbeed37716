/*
 * Checks how stored returns are read into entries, which files are passed over, and in what order
 * the entries are listed and sorted among the launcher's other items. Tests write files through
 * the helpers of return_files.hpp under a temporary root, then ask the Zelvana object for one
 * entry or for the list of 2024. Two further tests cover the classes behind the format: the
 * sequential reader and the form set header.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "annual/return_files.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/diagnostics.hpp"
#include "support/scripted_user.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StoredReturns : public ::testing::Test {
protected:
    StoredReturns() { KatalogKorzenia() = folder.path() + '\\'; }

    // Reduces each entry to its file name, so that a test can state an order as a plain list. True
    // asks for all versions, NIL for the newest of each identifier only.
    std::vector<std::string> listed(const Value& allVersions = true) const {
        const Value entries = zelvana("WczytajInformacjeOZestawieniach", 2024, allVersions);
        std::vector<std::string> names;
        for (const Value& entry : entries.array())
            names.push_back(split(zelvana("ZInfoZestawieniaPlik", entry).text(), "\\").back());
        return names;
    }

    // Sets the file time to a fixed number of minutes after the epoch, so that the order does not
    // hang on how fast the files were written.
    static void stamp(const std::string& path, int minute) {
        const auto instant = std::chrono::sys_seconds(std::chrono::minutes(minute));
        std::filesystem::last_write_time(nativePath(path), std::chrono::file_clock::from_sys(instant));
    }

    const TemporaryFolder folder;
    const Receiver zelvana{"Zelvana"};
    ScriptedUser user;
};

TEST_F(StoredReturns, GiveAnEntryOfElevenElements) {
    const std::string path =
        storeBytes("a.pit", returnBytes({"Wersja", 26, "p3", "id", "p5", "PIT-36", "p7", "p8", "Łucja", "Żak", 11}));
    const Value entry = zelvana("WczytajInformacjeOZestawieniu", path);

    EXPECT_EQ(entry, (Array{3, "Żak Łucja", "Łucja Żak", "p5", "PIT-36", "p7", path, "id", "01-02-2025 10:00", "Łucja",
                            "Żak"}));
    EXPECT_EQ(zelvana("ZInfoZestawieniaInformacja", entry), "PIT-36");
    // The text is read day first, so 01-02-2025 is 1 February; the next test has a text with the
    // year first.
    EXPECT_EQ(zelvana("ZInfoZestawieniaDataModyfikacji", entry), Date(2025, 2, 1));
}

TEST_F(StoredReturns, GiveEmptyTextsForMissingAndMistypedPositions) {
    const std::string path = storeBytes("a.pit", returnBytes({"Wersja", 25, 0, 4, "p5", "PIT"}, "2025-03-04"));
    const Value entry = zelvana("WczytajInformacjeOZestawieniu", path);

    // The identifier was the number 4 and comes back as an empty text. Both full names are a
    // single space, left from joining two empty names.
    EXPECT_EQ(entry, (Array{3, " ", " ", "p5", "PIT", "", path, "", "2025-03-04", "", ""}));
    EXPECT_EQ(zelvana("ZInfoZestawieniaDataModyfikacji", entry), Date(2025, 3, 4));
}

TEST_F(StoredReturns, ThatCannotBeReadAreSkippedWithoutAWord) {
    Diagnostyka::wlaczona() = true;
    EXPECT_THAT(listed(), IsEmpty());

    const std::string sound = returnBytes({"Wersja", 25});
    int count = 0;
    // In turn: nothing, a text cut short by one byte, foreign bytes, arrays nested 99,999 deep,
    // too low a version, a version given as text, another opening word, no array, a header that is
    // a text and a header of another class.
    for (const std::string& bytes : std::vector<std::string>{
             "", sound.substr(0, sound.size() - 1), "\x89PNG\xFF",
             "VSV1" + replaceAll(std::string(99'999, '.'), ".", "A1:"), returnBytes({"Wersja", 24}),
             returnBytes({"Wersja", "25"}), returnBytes({"Inna", 25}), serialise("Wersja"),
             serialise(Array{"header", Array{"Wersja", 25}}), "VSV1A2:O15:ZelvanaLauncher0:A2:C6:WersjaN2:25"})
        storeBytes(std::to_string(++count) + ".pit", bytes);
    // The file starts with sound data but is 64 GiB long, so its beginning alone must not be
    // enough to accept it.
    std::filesystem::resize_file(nativePath(storeBytes("huge.pit", sound)), std::uintmax_t{1} << 36);
    makeFolder(returnPath("folder.pit"));
    // A plain open of a pipe for reading waits until someone writes to it, so a listing that did
    // this would hang here.
    ASSERT_EQ(mkfifo(nativePath(returnPath("pipe.pit")).c_str(), 0600), 0);
    storeBytes("copy.pit.bak", sound);
    storeBytes("sound.PIT", sound);
    // On this file system a backslash is an ordinary character in a name. Read as a path, the name
    // leads to sound.PIT, which must still be listed only once.
    std::ofstream(nativePath(returnPath("")) + "/.\\sound.PIT") << "a name that reads as the path of another file";

    EXPECT_THAT(listed(), ElementsAre("sound.PIT"));
    EXPECT_EQ(zelvana("WczytajInformacjeOZestawieniu", returnPath("missing.pit")), NIL);
    EXPECT_THAT(user.traces, IsEmpty());
    EXPECT_THAT(user.activities, IsEmpty());
}

TEST_F(StoredReturns, AreListedByPersonAndIdentifierWithTheNewestVersionFirst) {
    store("1.pit", {"B"});
    store("2.pit", {"A", "2025-02-01"});
    store("3.pit", {"A", "2025-02-03"});
    store("4.pit", {"AB"});
    store("5.pit", {.identifier = "Z", .firstName = "Zofia", .surname = "Adamska"});
    store("6.pit", {.identifier = "C", .year = 2023});

    // The person decides first, so Adamska with identifier Z precedes Nowak with A. 6.pit belongs
    // to 2023 and does not appear.
    EXPECT_THAT(listed(), ElementsAre("5.pit", "3.pit", "2.pit", "4.pit", "1.pit"));
    EXPECT_THAT(listed(NIL), ElementsAre("5.pit", "3.pit", "4.pit", "1.pit"));
}

TEST_F(StoredReturns, WithPathsOfDifferentLengthsGoByTheirFilesThenTheShorterFirst) {
    stamp(store("ż.pit", {"A", "1"}), 1);
    stamp(store("aa.pit", {"A", "3"}), 1);
    stamp(store("zzz.pit", {"A", "2"}), 2);
    // The file time puts zzz first. The other two share a minute, and ż.pit wins with 5 characters
    // against 6, although both names take 6 bytes in UTF-8 and aa.pit has the later modification
    // text.
    EXPECT_THAT(listed(), ElementsAre("zzz.pit", "ż.pit", "aa.pit"));
}

TEST_F(StoredReturns, AreAllListedWhenTheirVersionsGoInCircles) {
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) {
        // Even numbers get two digits and odd ones three, while modification texts rise and file
        // times fall. So 02 goes before 00 by its text, 00 before 001 by file time, and 001 before
        // 02 by file time again: a circle.
        names.push_back(zeroPadded(i, 2 + i % 2) + ".pit");
        stamp(store(names.back(), {"B", zeroPadded(i, 2)}), 60 - i);
    }
    store("first.pit", {"A"});
    store("last.pit", {"C"});

    const std::vector<std::string> all = listed();
    ASSERT_EQ(all.size(), 62);
    // No order is right within the circle, so only completeness is checked there; the identifiers
    // A and C must still enclose it.
    EXPECT_THAT(std::vector(all.begin() + 1, all.end() - 1), ::testing::UnorderedElementsAreArray(names));
}

TEST_F(StoredReturns, GoAfterTheProgramAndBeforeTheirPartner) {
    const Value stored = zelvana("WczytajInformacjeOZestawieniu", store("a.pit", {"A"}));
    const std::vector<Value> order{Array{1}, Array{2, "Adamska Zofia"}, stored, Array{2, "Nowak Jan"}};
    Diagnostyka::wlaczona() = true;
    // Pairs of an item with itself are included and must give false, as a sort needs from its
    // comparison.
    for (std::size_t a = 0; a < order.size(); ++a)
        for (std::size_t b = 0; b < order.size(); ++b)
            EXPECT_EQ(Receiver("ZelvanaLauncher")("SortPozycje", order[a], order[b]), a < b) << a << ' ' << b;
    EXPECT_THAT(user.traces, ::testing::AllOf(::testing::SizeIs(2),
                                              ::testing::Each(::testing::HasSubstr("nie powinnismy tutaj trafic"))));
}

TEST(SequentialData, ConsumesAnElementOfAnyTypeAndCountsPastTheEnd) {
    const Receiver data = Receiver("ZVBinEksport")("new", Array{"a", 2, true});
    EXPECT_EQ(data("CzytajN"), 0);
    // The argument 7 is ignored: the message returns the data and changes nothing.
    EXPECT_EQ(data("Dane", 7), (Array{"a", 2, true}));
    EXPECT_EQ(data("CzytajC"), "");
    EXPECT_EQ(data("CzyCosDoCzytania"), true);
    EXPECT_EQ(data("CzytajL"), true);
    EXPECT_EQ(data("Czytaj"), NIL);
    // The read past the end has already moved the position beyond the fourth element, so the text
    // now written there is never offered.
    data("Zapisz", "skipped");
    EXPECT_EQ(data("CzyCosDoCzytania"), false);

    const Array shared{5};
    // Assigning new data starts reading from its first element again. Writing appends to the very
    // array the caller holds, hence the 6 in shared.
    data.object().assign("Dane", shared);
    data("Zapisz", 6);
    EXPECT_EQ(data("CzytajN"), 5);
    EXPECT_EQ(Value(shared), (Array{5, 6}));
}

TEST(FormSet, JoinsItsNameAndDates) {
    const Receiver header = Receiver("ZVZestawFormularzy")("new");
    for (const auto& [variable, text] :
         {std::pair{"dataDrukowania", "D"}, {"dataUtworzenia", "U"}, {"dataModyfikacji", "M"}, {"Plik", "P"}})
        header.object().assign(variable, text);
    // The order is fixed as modified, created, printed, whatever the order of assignment, and Plik
    // is left out.
    EXPECT_EQ(header("Ciag"), "Zestaw formularzy podatkowychMUD");
}

}  // namespace
}  // namespace vostrel
