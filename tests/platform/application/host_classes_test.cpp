#include "platform/application/host_classes.hpp"

#include "platform/application/translation.hpp"
#include "platform/runtime/module.hpp"
#include "support/messages.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;

// The neutral answer has the type that the caller works with: 0 for an amount, false for a
// question. WybierzTaFirme is called bare, yet reports its two default arguments.
TEST(HostClasses, ReportEachMessageAndAnswerWhatTheCallerNeeds) {
    ScriptedUser user;
    EXPECT_EQ(eval("PortalApi():usunDokument()"), NIL);
    EXPECT_EQ(eval("DochodRocznyObliczenia():new(2023):nPrzychod"), 0);
    EXPECT_EQ(eval("NumeracjaFaktur():WOLNY(7)"), false);
    WybierzTaFirme();
    EXPECT_THAT(user.hostMessages,
                ElementsAre("PortalApi:usunDokument", "DochodRocznyObliczenia:new", "DochodRocznyObliczenia:nPrzychod",
                            "NumeracjaFaktur:WOLNY", "WybierzTaFirme"));
    EXPECT_THAT(user.hostArguments, ElementsAre(Array{}, Array{2023}, Array{}, Array{7}, Array{true, true}));
}

TEST(HostClasses, GiveWayToANewerModuleWhileItLives) {
    EXPECT_EQ(eval("EwidencjaVat():rokVat()"), 0);
    {
        // The definitions last as long as this object. At the end of the block the earlier ones
        // answer again.
        Module own;
        own.defineClass("EwidencjaVat", [](ClassBuilder& c) { c.method("rokVat", [] { return 2024; }); });
        own.function("TXTTRANSLATE", [] { return "exempt"; });
        EXPECT_EQ(eval("EwidencjaVat():rokVat()"), 2024);
        EXPECT_EQ(TXTTRANSLATE("ZW"), "exempt");
    }
    EXPECT_EQ(eval("EwidencjaVat():rokVat()"), 0);
    EXPECT_EQ(TXTTRANSLATE("ZW"), "ZW");
}

TEST(HostClasses, AListWindowJoinsTheMainWindowAndHasABrowse) {
    ScriptedUser user;
    eval("PlanWpisow():new()");
    eval("KartotekaTowarow():new()");
    // The second window opened is the second child, and a message to its browse is reported under
    // the window's class.
    eval("GOkno:drawingArea:childList()[2]:Przegladarka:idzDoPozycji(15)");
    EXPECT_EQ(user.hostMessages.back(), "KartotekaTowarow:idzDoPozycji");
    EXPECT_EQ(user.hostArguments.back(), Array{15});
}

TEST(ProofNumber, IsReadOnlyBehindOneOfItsPrefixes) {
    const Receiver proof("NumerDowoduWewnetrznego");
    // The answer is in the order year, month, number, with month 0 when the text has none.
    // Trailing blanks do not matter.
    EXPECT_EQ(proof("parsuj", "DW 7/03/2024    "), (Array{2024, 3, 7}));
    EXPECT_EQ(proof("parsuj", "Dowód wewnętrzny nr 12/2023"), (Array{2023, 0, 12}));
    // Too few or too many parts, an empty part, a letter or a number beyond an int give NIL, not a
    // partial result.
    for (const char* other :
         {"7/03/2024", "FA 7/2024", "DW 7", "DW 7a/2024", "DW 7//2024", "DW 1/2/3/2024", "DW 99999999999/2024", ""})
        EXPECT_EQ(proof("parsuj", other), NIL) << other;
}

}  // namespace
}  // namespace vostrel
