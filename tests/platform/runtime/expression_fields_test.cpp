/*
 * Checks how names in a script expression reach the fields of the current record, and how these
 * rank against variables and block parameters. Each test places a record or opens a table, then
 * evaluates text that sees both that table and the variables left by earlier eval() calls.
 */
#include "platform/runtime/module.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

using ExpressionFields = FirmTest;
ON_BOTH_STORAGES(ExpressionFields);

TEST_P(ExpressionFields, HideVariablesAndAreHiddenByParameters) {
    eval("brutto := 1");
    standOn("WPISY", {{"BRUTTO", 2}});
    // Inside the block the parameter wins (3), outside it the field wins over the variable (2),
    // and field-> reaches past the parameter.
    EXPECT_EQ(eval("{brutto, Eval({|brutto| {brutto, field->brutto}}, 3)}"), (Array{2, Array{3, 2}}));

    eval("ZAMKNIJZBIOR()");
    // The variable was hidden, not overwritten.
    EXPECT_EQ(eval("brutto"), 1);
    // The explicit prefix does not fall back to the variable of the same name.
    EXPECT_EQ(errorOf([] { eval("FIELD->BRUTTO"); }), "no table is open for the field BRUTTO");
}

TEST_P(ExpressionFields, AreAssignedInTheCurrentRecord) {
    standOn("WPISY", {{"BRUTTO", 2}});
    eval("{FIELD->NAZWA_SKR := 'ŻUBR', BRUTTO := BRUTTO * 10}");

    EXPECT_EQ(rowsOf("WPISY", {"NAZWA_SKR", "BRUTTO"}), Array{Value(Array{"ŻUBR", 20})});
    EXPECT_EQ(errorOf([] { eval("Empty(@BRUTTO)"); }), "the field BRUTTO cannot be passed by reference");
}

TEST_P(ExpressionFields, AreNotOverwrittenByTheAssignmentThatOpensTheirTable) {
    addRow("WPISY", {{"BRUTTO", 200}});
    // The target has to be settled as a variable before the right side opens the table; looked up
    // afterwards, it would be the field, and its 200 would be lost.
    eval("brutto := OTWORZZBIOR('WPISY')");
    EXPECT_EQ(eval("FIELD->BRUTTO"), 200);
}

TEST_P(ExpressionFields, FollowTheCurrentRecordInAConditionParsedOnce) {
    int month = 9;
    Module module;
    module.defineClass("EwidencjaVat", [&](ClassBuilder& c) {
        c.method("rokVat", [] { return 2020; });
        c.method("miesiacVat", [&] { return month; });
    });
    // Parsed once, while fields and methods are read anew at every evaluation. With FP, month 9
    // gives '202009' < '202010', month 10 gives equal texts and so false.
    const Expression passes(
        "(AllTrim(OZN_VAT) # 'FP' .OR. "
        "StrZero(EwidencjaVat():rokVat(),4)+StrZero(EwidencjaVat():miesiacVat(),2) < '202010')");

    standOn("WPISY", {{"OZN_VAT", "FP"}});
    EXPECT_EQ(passes.evaluate(), true);
    month = 10;
    EXPECT_EQ(passes.evaluate(), false);
    standOn("WPISY", {{"OZN_VAT", "RO"}});
    EXPECT_EQ(passes.evaluate(), true);
}

}  // namespace
}  // namespace vostrel
