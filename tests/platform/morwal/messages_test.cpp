/*
 * Covers what the yes-or-no questions return without a user, with a scripted one, and when an
 * earlier "always" answer stands in for the user. The list of questions shown matters as much as
 * the answers, since a remembered one must not be asked again.
 */
#include "support/messages.hpp"

#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;

Value askInSeries(const char* text, const char* key) {
    return call("PYTANIEZMOZLIWOSCIAZAPAMIETANIACUSTOMCHECKBOX", text, NIL, key, "dla wszystkich", false);
}

TEST(Questions, AreAnsweredNoWithoutAUser) {
    EXPECT_EQ(call("PYTANIE", "Usunąć?"), false);
    EXPECT_EQ(call("PYTANIENACZAS", "Usunąć?"), false);
}

TEST(Questions, KeepATickedAnswerUnderItsKeyUntilItIsRemoved) {
    ScriptedUser user;
    // Used up in turn by questions 1, 2, 3 and 6. The plain no to 1 is not kept, so 2 is asked; 4
    // and 5 take the answers kept for their keys.
    user.willAnswer({ScriptedUser::no, ScriptedUser::alwaysYes, ScriptedUser::alwaysNo, ScriptedUser::no});

    EXPECT_EQ(askInSeries("1", "temp_a"), false);
    EXPECT_EQ(askInSeries("2", "temp_a"), true);
    EXPECT_EQ(askInSeries("3", "temp_b"), false);
    EXPECT_EQ(askInSeries("4", "temp_a"), true);
    Receiver("PYTANIAIPOWIADOMIENIA")("usun", "temp_a");
    EXPECT_EQ(askInSeries("5", "temp_b"), false);
    EXPECT_EQ(askInSeries("6", "temp_a"), false);

    EXPECT_THAT(user.questions, ElementsAre("1", "2", "3", "6"));
    EXPECT_THAT(user.checkBoxes, ::testing::Each("dla wszystkich"));
}

TEST(Questions, WithoutAKeyAreRememberedByTheirText) {
    ScriptedUser user;
    user.willAnswer({ScriptedUser::alwaysYes});

    EXPECT_EQ(call("PYTANIEZMOZLIWOSCIAZAPAMIETANIA", "Edytować?"), true);
    EXPECT_EQ(call("PYTANIEZMOZLIWOSCIAZAPAMIETANIA", "Edytować?"), true);
    // The remembered yes counts neither for another text nor, below, for PYTANIE with the same
    // text.
    EXPECT_EQ(call("PYTANIEZMOZLIWOSCIAZAPAMIETANIA", "Usunąć?"), false);
    EXPECT_EQ(call("PYTANIE", "Edytować?"), false);
}

}  // namespace
}  // namespace vostrel
