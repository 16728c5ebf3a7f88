// The history's flows on recorded rounds, as a player meets them: a row replays its round step
// by step with the coach's hold and what that hold would have drawn from the same stream;
// "Report this hand" opens the chat with the round attached; back at the hub after rounds, the
// session review shows its exact figures and its costliest decision opens that round's replay;
// and a past session's review opens from its replay. Pictures go to the screenshot folder.
#include <bit>

#include "HubFixture.h"
#include "PngWriter.h"
#include "ScreenshotFolder.h"
#include "coach/CardCodes.h"
#include "coach/HandRanking.h"
#include "coach/MachinePays.h"
#include "coach/VideoPokerCoach.h"
#include "core/RoundHistory.h"
#include "engine/Chart.h"
#include "engine/sdl/Backend.h"
#include "home/HistoryPanel.h"
#include "home/ReplayPanel.h"
#include "home/RoundViews.h"
#include "home/SessionReview.h"
#include "online/HomeSceneFeedback.h"
#include "rules/MachineDeal.h"
#include "videopoker/RuleLists.h"

namespace {

using core::RoundHistory;

std::vector<int> SlotsOf(unsigned mask) {
  std::vector<int> slots;
  for (int slot = 0; slot < 5; ++slot)
    if (mask >> slot & 1) slots.push_back(slot);
  return slots;
}

std::array<int, 5> Codes(const std::array<rules::Card, 5>& cards) {
  std::array<int, 5> codes{};
  for (std::size_t i = 0; i < 5; ++i) codes[i] = *coach::ParseCard(rules::CardText(cards[i]));
  return codes;
}

// A Jacks or Better round at 5 coins (1 x 5) dealt from nonce `nonce` of a fixed seed, the
// player holding `held` (a mask): its hand and pay by the machine's rules, and the coach's
// exact verdict.
rules::RoundRecord JacksRound(std::uint64_t nonce, unsigned held, const std::string& time) {
  static const coach::VideoPokerCoach coach(videopoker::GameType::JacksOrBetter, 5);
  static videopoker::JacksOrBetterStrategies rules;
  static const coach::HandRanking ranking(rules);
  static const coach::HandPays pays = coach::FiveCardPays(videopoker::GameType::JacksOrBetter, 5);
  rules::RoundRecord r;
  r.time = time;
  r.game = "jacks";
  r.multiplier = 5;
  r.stake = 1;
  r.key = {rules::SeedFromNumber(42), nonce};
  auto played = rules::ReplayMachineRound(r.key, static_cast<std::uint8_t>(held));
  r.dealt.assign(played.dealt.begin(), played.dealt.end());
  r.final.assign(played.final.begin(), played.final.end());
  r.holds = SlotsOf(held);
  auto values = coach.ValuesByHold(Codes(played.dealt)), ranked = values;
  coach::SortBestFirst(ranked);
  r.coach = {true,
             SlotsOf(ranked[0].held),
             0,
             {ranked[0].value.numerator, ranked[0].value.denominator},
             {values[held].value.numerator, values[held].value.denominator}};
  auto finalCodes = Codes(played.final);
  auto hand = ranking.Rank(finalCodes);
  std::int64_t paid = pays.Of(hand) * r.stake;
  r.hands = {paid > 0 ? std::string(videopoker::ToString(hand)) : ""};
  r.pays = {paid};
  r.win = paid;
  r.balanceBefore = 50000;
  r.balanceAfter = 50000 - 5 + paid;
  return r;
}

class HistoryReplay : public HubFixture {
 protected:
  HistoryReplay() { driver = app::HeadlessDriver(PngWriter()); }
  void SetUp() override {
    HubFixture::SetUp();
    RoundHistory::Shared().OpenInMemory();
  }
  void Shoot(const std::string& name) { Do("screenshot " + (ScreenshotFolder() / name).string()); }
  std::int64_t won_ = 0;  // by the rounds played since the last reset
  // Ten rounds: the coach's hold in most, everything thrown away in rounds 4 and 8.
  void PlaySession(std::uint64_t firstNonce, int rounds) {
    for (int i = 0; i < rounds; ++i) {
      std::uint64_t nonce = firstNonce + static_cast<std::uint64_t>(i);
      auto best = JacksRound(nonce, 0, "");
      unsigned held = (i % 4 == 3) ? 0u : [&] {
        unsigned mask = 0;
        for (int slot : best.coach.bestHolds) mask |= 1u << slot;
        return mask;
      }();
      std::string time = "2026-12-23T17:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ":00+01:00";
      RoundHistory::Shared().Add(JacksRound(nonce, held, time));
      won_ += RoundHistory::Shared().Page(0, 1)[0].win - 5;
    }
  }
};

TEST_F(HistoryReplay, ARowReplaysTheRoundWithTheCoachsDrawAndReportsIt) {
  PlaySession(0, 10);
  OpenHub();
  Do("tap history");
  Shoot("history.png");
  // The newest round with a costly choice: its replay.
  int slot = 0;
  while (slot < 8 && !Shown("HistoryPanel/Board/List/Content/Row" + std::to_string(slot) + "/Mark")) ++slot;
  ASSERT_LT(slot, 8) << "no costly round is marked";
  Do("tap HistoryPanel/Board/List/Content/Row" + std::to_string(slot));
  ASSERT_TRUE(Shown("ReplayPanel"));
  auto& replay = *engine::GameObject::Find("Replay")->GetComponent<home::ReplayPanel>();
  const rules::RoundRecord round = replay.Round();
  EXPECT_TRUE(round.holds.empty());
  EXPECT_EQ(TextAt("ReplayPanel/Board/Step"), "Step 1 of 4: Deal");
  EXPECT_EQ(SpriteAt("ReplayPanel/Board/Upper/Card0"), "card/" + rules::CardText(round.dealt[0]));
  Shoot("replay-deal.png");
  Do("tap ReplayPanel/Board/next");
  EXPECT_EQ(TextAt("ReplayPanel/Board/Step"), "Step 2 of 4: Hold");
  EXPECT_NE(TextAt("ReplayPanel/Board/Detail").find("Your choice cost"), std::string::npos)
      << TextAt("ReplayPanel/Board/Detail");
  Shoot("replay-hold.png");
  Do("tap ReplayPanel/Board/next");
  EXPECT_EQ(TextAt("ReplayPanel/Board/Step"), "Step 3 of 4: Draw");
  // What the coach's hold would have drawn from the same stream.
  unsigned best = 0;
  for (int s : round.coach.bestHolds) best |= 1u << s;
  auto coachDraw = rules::ReplayMachineRound(round.key, static_cast<std::uint8_t>(best));
  ASSERT_TRUE(Shown("ReplayPanel/Board/Lower/Card4"));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(SpriteAt("ReplayPanel/Board/Lower/Card" + std::to_string(i)),
              "card/" + rules::CardText(coachDraw.final[static_cast<std::size_t>(i)]));
  Shoot("replay-draw.png");

  Do("tap ReplayPanel/Board/report");
  ASSERT_TRUE(Shown("Feedbackpanel"));
  EXPECT_FALSE(Shown("HistoryPanel"));
  auto* chat = engine::GameObject::Find("Feedbackpanel")->GetComponent<online::HomeSceneFeedback>();
  EXPECT_EQ(chat->attachedRound, rules::RoundRecordLine(round));
  EXPECT_TRUE(Shown("Feedbackpanel/Board/Attached"));
  Shoot("report.png");
}

TEST_F(HistoryReplay, BackAtTheHubAfterRoundsTheReviewShowsAndItsCostliestOpensAReplay) {
  PlaySession(0, 3);  // an earlier session, seen before this hub
  OpenHub();
  EXPECT_FALSE(Shown("SessionReviewPanel"));
  won_ = 0;
  PlaySession(100, 10);  // at a machine, then back to the hub
  OpenHub();
  ASSERT_TRUE(Shown("SessionReviewPanel"));
  auto& review = *engine::GameObject::Find("SessionReview")->GetComponent<home::SessionReview>();
  const auto& f = review.Figures();
  EXPECT_EQ(f.rounds, 10u);
  EXPECT_EQ(TextAt("SessionReviewPanel/Board/Value0"), "10");
  EXPECT_EQ(*coach::Add(*coach::Subtract(f.bestExpected, f.mistakes), f.luck), coach::CoinFraction{f.coinsWon});
  EXPECT_EQ(f.coinsWon, won_);
  ASSERT_EQ(f.costliest.size(), 2u);  // the two rounds thrown away
  EXPECT_TRUE(Shown("SessionReviewPanel/Board/Costly1"));
  EXPECT_FALSE(Shown("SessionReviewPanel/Board/Costly2"));
  EXPECT_EQ(engine::GameObject::Find("SessionReviewPanel/Board/Chart")->GetComponent<engine::Chart>()->series.size(),
            3u);
  Shoot("review.png");

  Do("tap SessionReviewPanel/Board/Costly0");
  ASSERT_TRUE(Shown("ReplayPanel"));
  EXPECT_FALSE(Shown("SessionReviewPanel"));
  EXPECT_TRUE(engine::GameObject::Find("Replay")->GetComponent<home::ReplayPanel>()->Round().holds.empty());
  Do("key back");
  EXPECT_FALSE(Shown("ReplayPanel"));

  // The same session's review from the history, through a replay.
  Do("tap history");
  Do("tap HistoryPanel/Board/List/Content/Row0");
  Do("tap ReplayPanel/Board/review");
  ASSERT_TRUE(Shown("SessionReviewPanel"));
  // One game, one seat: one session.
  EXPECT_EQ(engine::GameObject::Find("SessionReview")->GetComponent<home::SessionReview>()->Figures().rounds, 13u);
}

}  // namespace
