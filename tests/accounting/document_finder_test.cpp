/*
 * Checks which list window opens for a table and record, by the messages that the scripted host
 * receives. The receiver does no searching itself: `wyszukaj` raises an error unless a subclass
 * supplies it.
 */
#include "support/messages.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const Receiver wyszukajDokument("WyszukajDokument");

TEST(DocumentFinder, OpensTheListOfTheTableOnTheRecord) {
    struct Case {
        const char* table;
        bool keepsWarehouse;
        std::string window;
    };
    // Only `OBROTYD` depends on the warehouse setting, which chooses between its two windows.
    for (const auto& [table, keepsWarehouse, window] :
         {Case{"WPISY", false, "PlanWpisow"}, Case{"DZIENNIK", true, "PlanDziennika"},
          Case{"OBROTYD", false, "PlanFaktur"}, Case{"OBROTYD", true, "PlanDokumentowMagazynu"}}) {
        const ScriptedUser user;
        eval("oFirma").object()->assign("gospodarkaMagazynowa", keepsWarehouse);

        EXPECT_EQ(wyszukajDokument("pokaz", Array{table, 15}), NIL);
        EXPECT_THAT(user.hostMessages,
                    ElementsAre(window + ":new", window + ":Przegladarka", window + ":idzDoPozycji"));
        // The last message, `idzDoPozycji`, carries the record number alone.
        EXPECT_EQ(user.hostArguments.back(), Array{15});
    }
}

TEST(DocumentFinder, ShowsNoOtherTableAndSearchesNothingItself) {
    const ScriptedUser user;
    wyszukajDokument("pokaz", Array{"KASA", 3});
    // Table names are matched by case: "wpisy" opens nothing, and no error is raised.
    wyszukajDokument("pokaz", Array{"wpisy", 3});

    EXPECT_THAT(user.hostMessages, IsEmpty());
    EXPECT_THAT(errorOf([] { wyszukajDokument("wyszukaj"); }), HasSubstr("left to a subclass"));
}

}  // namespace
}  // namespace vostrel
