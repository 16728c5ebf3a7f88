// The coach at the table, played through the automation driver: TableHint marks the best
// decision of a stacked deal, a costly decision asks first while the warnings are on, and the
// table's rules carry the coach's house edges.
#include <string>

#include "Crazy4Flow.h"
#include "coach/TableCoach.h"
#include "coachscreen/CoachSettings.h"
#include "core/LocalPlayer.h"
#include "crazy4/OfflineTable.h"
#include "engine/GameObject.h"

namespace {

using core::LocalPlayer;

class TableCoachFlow : public Crazy4Table {
 protected:
  void SetUp() override {
    Crazy4Table::SetUp();
    coach::CoachSettings::SetWarningsOn(true);  // as a new player has it
  }
  void DealAt(const std::string& player, std::int64_t balance = 100000) {
    OpenTable(3, balance);  // chips 100, 500, 1000, 2000
    Do("tap AnteBox");
    DealStacked(player, "TS TH 8D 6C 3H");
  }
  static std::string Row(const std::string& row, const std::string& part) {
    return TextAt("TableHintPanel/" + row + "/" + part);
  }
  static bool Folded() {
    return engine::GameObject::Find("OfflineTable")->GetComponent<crazy4::OfflineTable>()->Folded();
  }
  static std::string BestRow() {
    for (const char* row : {"Fold", "Play1", "Play3"})
      if (Shown(std::string("TableHintPanel/") + row + "/Best")) return row;
    return "none";
  }
};

struct HintCase {
  const char* player;
  const char* best;
  const char* fold;
  const char* play1;
  const char* play3;
};

class TableHints : public TableCoachFlow, public ::testing::WithParamInterface<HintCase> {};

TEST_P(TableHints, MarkTheBestDecisionWithTheExactValues) {
  const HintCase& c = GetParam();
  EXPECT_FALSE(Shown("TableHint")) << "no hint before the deal";
  DealAt(c.player);
  ASSERT_TRUE(Shown("TableHint"));
  Do("tap TableHint");
  ASSERT_TRUE(Shown("TableHintPanel"));
  EXPECT_EQ(BestRow(), c.best);
  EXPECT_EQ(Row("Fold", "Value"), c.fold);
  EXPECT_EQ(Row("Play1", "Value"), c.play1);
  EXPECT_EQ(Row("Play3", "Value"), c.play3);
}

// The weakest ace-high plays, the best king-high folds, a pair of aces plays 3x.
INSTANTIATE_TEST_SUITE_P(Deals, TableHints,
                         ::testing::Values(HintCase{"AS 6H 5D 3C 2S", "Play1", "-2.000", "-1.865", "not offered"},
                                           HintCase{"KS QH JD 9C 2S", "Fold", "-2.000", "-2.034", "not offered"},
                                           HintCase{"AS AH 7D 4C 2S", "Play3", "-2.000", "+0.822", "+1.807"}));

TEST_F(TableCoachFlow, ACostlyFoldAsksFirstAndFoldsOnlyWhenConfirmed) {
  DealAt("AS 7H 6D 4C 2S");
  Do("tap Fold");
  ASSERT_TRUE(Shown("CoachWarning"));
  EXPECT_FALSE(Folded());
  const std::string message = TextAt("CoachWarning/Board/Message");
  EXPECT_NE(message.find("FOLD returns -2.000 per Ante; PLAY 1X returns -1.854."), std::string::npos) << message;
  EXPECT_NE(message.find("at your Ante of $100"), std::string::npos) << message;
  EXPECT_EQ(TextAt("CoachWarning/Board/Anyway/Label"), "FOLD ANYWAY");

  Do("tap Change");
  EXPECT_FALSE(Shown("CoachWarning"));
  EXPECT_FALSE(Folded());
  EXPECT_TRUE(Shown("ControlButtons/bet1")) << "the decision is still open";

  Do("tap Fold");
  Do("tap Anyway");
  EXPECT_TRUE(Folded());
  Do("wait 6");
  EXPECT_EQ(LocalPlayer::Get().balance, 100000 - 200);
}

TEST_F(TableCoachFlow, TheBestDecisionAndSwitchedOffWarningsGoAtOnce) {
  DealAt("AS 7H 6D 4C 2S");
  Do("tap bet1");
  EXPECT_FALSE(Shown("CoachWarning"));
  EXPECT_FALSE(Shown("ControlButtons/bet1")) << "the play went ahead";

  coach::CoachSettings::SetWarningsOn(false);
  DealAt("AS 7H 6D 4C 2S");
  Do("tap Fold");
  EXPECT_FALSE(Shown("CoachWarning"));
  EXPECT_TRUE(Folded());
}

// A Play bet the balance cannot cover is refused by the table, so the coach neither recommends
// it nor questions the decision the balance leaves: 250 after the Ante and Super Bonus of 100
// cover PLAY 1X only, 0 leaves only FOLD.
TEST_F(TableCoachFlow, TheCoachWeighsOnlyTheDecisionsTheBalanceCovers) {
  DealAt("AS AH 7D 4C 2S", 450);
  Do("tap TableHint");
  EXPECT_EQ(BestRow(), "Play1");
  EXPECT_EQ(Row("Play3", "Value"), "no balance");
  Do("tap bet1");
  EXPECT_FALSE(Shown("CoachWarning"));
  EXPECT_FALSE(Shown("ControlButtons/bet1")) << "the play went ahead";
  Do("wait 6");

  DealAt("AS AH 7D 4C 2S", 200);
  Do("tap TableHint");
  EXPECT_EQ(BestRow(), "Fold");
  EXPECT_EQ(Row("Play1", "Value"), "no balance");
  EXPECT_NE(TextAt("TableHintPanel/Reason").find("FOLD is the only decision your balance allows"), std::string::npos)
      << TextAt("TableHintPanel/Reason");
  Do("tap Fold");
  EXPECT_FALSE(Shown("CoachWarning"));
  EXPECT_TRUE(Folded());
}

// The warning and the rules are modal: a player's tap on the table below them reaches nothing,
// so no round is dealt or decided unseen.
TEST_F(TableCoachFlow, TheWarningAndTheRulesKeepTheTableBelowFromTaps) {
  DealAt("AS 7H 6D 4C 2S");
  Do("tap Fold");
  ASSERT_TRUE(Shown("CoachWarning"));
  for (const char* below : {"bet1", "Fold", "ControlButtons/Back", "TableStats", "TableRules", "chipLow"})
    EXPECT_EQ(TapTargetOver(below), nullptr) << below << " under the warning";
  EXPECT_EQ(TapTargetOver("CoachWarning/Board/Change"), engine::GameObject::Find("CoachWarning/Board/Change"));
  Do("tap Change");

  Do("tap TableRules");
  ASSERT_TRUE(Shown("TableRulesPanel"));
  for (const char* below : {"bet1", "TableHint", "ControlButtons/Back"})
    EXPECT_EQ(TapTargetOver(below), nullptr) << below << " under the rules";
  Do("tap TableRulesPanel/Board/Close");
  Decide("bet1");
  Do("tap TableRules");
  for (const char* below : {"Rebet", "AnteBox", "chipLow"})
    EXPECT_EQ(TapTargetOver(below), nullptr) << below << " under the rules";
}

// Escape answers the boards over the table as their No: the coach's warning changes the decision,
// the rules and the statistics close, and none asks to leave the table.
TEST_F(TableCoachFlow, EscapeAnswersTheWarningAndTheRulesNo) {
  DealAt("AS 7H 6D 4C 2S");
  Do("tap Fold");
  ASSERT_TRUE(Shown("CoachWarning"));
  Do("key escape");
  EXPECT_FALSE(Shown("CoachWarning"));
  EXPECT_FALSE(Folded());
  EXPECT_FALSE(OnScreen("Are you sure you want to exit?"));

  for (const char* board : {"TableRules", "TableStats"}) {
    SCOPED_TRACE(board);
    Do(std::string("tap ") + board);
    ASSERT_TRUE(Shown(std::string(board) == "TableRules" ? "TableRulesPanel" : "StatsPanel"));
    Do("key escape");
    EXPECT_FALSE(Shown("TableRulesPanel"));
    EXPECT_FALSE(Shown("StatsPanel"));
    EXPECT_FALSE(OnScreen("Are you sure you want to exit?"));
  }
  Do("key escape");  // nothing open now: the table's own question
  EXPECT_TRUE(OnScreen("Are you sure you want to exit?"));
}

// Enter and Space answer the warning as its ANYWAY does; both keys are shown on their buttons.
TEST_F(TableCoachFlow, EnterAndSpaceConfirmTheWarnedDecision) {
  for (const char* key : {"enter", "space"}) {
    SCOPED_TRACE(key);
    DealAt("AS 7H 6D 4C 2S");
    Do("tap Fold");
    ASSERT_TRUE(Shown("CoachWarning"));
    EXPECT_EQ(TextAt("CoachWarning/Board/Anyway/Key"), "ENTER");
    EXPECT_EQ(TextAt("CoachWarning/Board/Change/Key"), "ESC");
    Do(std::string("key ") + key);
    EXPECT_FALSE(Shown("CoachWarning"));
    EXPECT_TRUE(Folded());
    Do("wait 6");
  }
}

// The warning's captions, "PLAY 1X ANYWAY" and "CHANGE DECISION" the longest, keep off the
// rounded ends of their buttons.
TEST_F(TableCoachFlow, TheWarningsCaptionsKeepOffTheirButtonsEnds) {
  DealAt("AS AH 7D 4C 2S");
  Do("tap bet1");
  ASSERT_TRUE(Shown("CoachWarning"));
  for (const char* path : {"CoachWarning/Board/Anyway", "CoachWarning/Board/Change"}) {
    const Rect face = DrawnRect(*engine::GameObject::Find(path));
    const Rect caption = DrawnRect(*engine::GameObject::Find(std::string(path) + "/Label"));
    const float end = (face.bottom - face.top) / 4;  // the rounded end's reach into the face
    EXPECT_GE(caption.left, face.left + end) << path;
    EXPECT_LE(caption.right, face.right - end) << path;
  }
}

TEST_F(TableCoachFlow, TheRulesShowTheHouseEdgesAndThePlainRule) {
  OpenTable(3, 100000);
  Do("tap TableRules");
  ASSERT_TRUE(Shown("TableRulesPanel"));
  const std::string rules = TextAt("TableRulesPanel/Board/Text");
  for (const char* part : {"Ante and Super Bonus 10.37%", "Queens Up 5.32%", "all three together 8.69%",
                           "Play 1X with ace high or better", "flush 3 to 2", "four aces 200 to 1",
                           "three of a kind 8 to 1", "ordinary shuffle"})
    EXPECT_NE(rules.find(part), std::string::npos) << part;
  Do("tap TableRulesPanel/Board/Close");
  EXPECT_FALSE(Shown("TableRulesPanel"));
}

}  // namespace
