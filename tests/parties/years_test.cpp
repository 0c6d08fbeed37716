#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/binding.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/files.hpp"
#include "support/messages.hpp"
#include "support/scripted_user.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Receiver daneRoczne("DaneRoczne");

class Years : public ::testing::Test {
protected:
    Years() {
        KatalogKorzenia() = root.path() + '\\';
        RokKsiegowy() = 2022;
        fixToday({2025, 6, 1});
    }

    void addFolders(std::initializer_list<const char*> names) const {
        for (const char* name : names)
            makeFolder(root / name);
    }

    TemporaryFolder root;
};

TEST_F(Years, AreTheEntriesNamedByPlainNumbers) {
    addFolders({"2019", "2021", "999", "kopia", "0", "02022", "2023a", "2023 b", " 2019", "99999999999"});
    replaceFile(root / "2020", "");

    EXPECT_EQ(daneRoczne("dostepneLata"), (Array{999, 2019, 2020, 2021}));
    EXPECT_EQ(daneRoczne("istnieje", 2020), true);
    EXPECT_EQ(daneRoczne("istnieje", 2022), false);
    EXPECT_EQ(daneRoczne("ostatniRok", 2021), true);
    EXPECT_EQ(daneRoczne("ostatniRok", 2020), false);
    EXPECT_EQ(daneRoczne("ostatniRok"), false);
}

TEST_F(Years, AreSearchedFrom2000UpToToday) {
    EXPECT_EQ(daneRoczne("ostatniRok", 1234), true);
    addFolders({"1999", "2000", "2025", "2026"});

    EXPECT_EQ(daneRoczne("pobierzPierwszyRok"), 2000);
    EXPECT_EQ(daneRoczne("pobierzOstatniRok"), 2025);
    EXPECT_EQ(daneRoczne("pobierzOstatniRok", 2030), 2026);
    EXPECT_EQ(daneRoczne("pobierzOstatniRok", 1999), 0);
    EXPECT_EQ(daneRoczne("istniejaJakiekolwiekDane"), true);
    EXPECT_EQ(daneRoczne("istniejaJakiekolwiekDane", 1999), false);
}

class YearChoice : public Years {
protected:
    YearChoice() { addFolders({"2019", "2020", "2021", "2022", "2023"}); }

    ScriptedUser user;
    std::vector<int> chosen;
    Block onChosen = makeBlock([this](int year) { chosen.push_back(year); });
};

TEST_F(YearChoice, OutlivesTheCallAndOffersTheCurrentYear) {
    user.willDo({"OK"});
    EXPECT_EQ(daneRoczne("wybierzRok", 2021, onChosen, NIL, "Skąd przenieść?"), NIL);
    EXPECT_THAT(chosen, IsEmpty());
    serveShownWindows();

    EXPECT_THAT(chosen, ElementsAre(2022));
    EXPECT_EQ(user.windows.at(0).title, "Wybierz rok księgowy");
    EXPECT_THAT(user.windows.at(0).labels, ElementsAre("Skąd przenieść?", "Rok księgowy"));
    EXPECT_EQ(user.windows.at(0).items, (std::vector<Dialog::Item>{{"2021"}, {"2022"}, {"2023"}}));
    EXPECT_THAT(user.layouts.at(0),
                ElementsAre("OknoModalne {430, 105}", "Napis {10, 75}", "Napis {10, 45}",
                            "PoleZwijane {150, -125} {270, 190} focus", "PrzyciskZIkona {110, 10} {100, 25} OK icon 9",
                            "PrzyciskZIkona {220, 10} {100, 25} Anuluj icon 24"));
}

TEST_F(YearChoice, WhenModalContinuesOnlyAfterOk) {
    user.willDo({2, "OK"});
    user.willDo({"Anuluj"});
    user.willDo({"OK"});
    daneRoczne("wybierzRok", Array{NIL, 2020}, onChosen, true, " ");
    daneRoczne("wybierzRok", NIL, onChosen, true);
    daneRoczne("wybierzRok", NIL, "no block", true);

    EXPECT_THAT(chosen, ElementsAre(2020));
    EXPECT_EQ(user.windows.at(0).items.size(), 2U);
    EXPECT_EQ(user.windows.at(0).marked, 1);
    EXPECT_EQ(user.layouts.at(0).front(), "OknoModalne {430, 75}");
}

TEST_F(YearChoice, AsksNothingAboutOneYearOrNone) {
    daneRoczne("wybierzRok", Array{2020, 2020}, onChosen, true);
    daneRoczne("wybierzRok", Array{2023}, onChosen);
    daneRoczne("wybierzRok", 2024, onChosen);
    serveShownWindows();

    EXPECT_THAT(chosen, ElementsAre(2020, 2023));
    EXPECT_THAT(user.windows, IsEmpty());
}

}  // namespace
}  // namespace vostrel
