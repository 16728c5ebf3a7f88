// A machine in the tournament mode against a scripted desk, for answers no honest server gives:
// what the machine sends, that the server's hands, win and stack are what it shows where its own
// naming differs, and that the device's profile, statistics and history stay as they were.
#include "VideoPokerFlow.h"
#include "core/CommonExtensions.h"
#include "core/TournamentDesk.h"
#include "videopoker/WinningHandMessages.h"

namespace {

using online::TournamentRoundAnswer;

// Answers every start with `dealt` and every action with `closed`, at once; no round is open.
class ScriptedDesk final : public core::TournamentDesk {
 public:
  // The reply is filled before the first suspension point, so the answer stands as soon as the
  // routine has run and a test needs no waiting for a network.
  engine::Routine Start(online::TournamentRoundRequest request, core::TournamentReply* reply) override {
    starts.push_back(request);
    Answer(dealt, reply);
    co_return;
  }
  engine::Routine Act(std::int64_t id, online::TournamentAction action, core::TournamentReply* reply) override {
    acted.push_back(id);
    actions.push_back(action);
    Answer(closed, reply);
    co_return;
  }
  // answered is set although the status is 404: the desk did reply, and what it says is that there
  // is no round to resume.
  engine::Routine OpenRound(core::TournamentReply* reply) override {
    reply->answered = true;
    reply->status = 404;
    co_return;
  }
  // A test fills both answers before it taps Deal. They are not used up, so a second start would
  // get the same round again.
  TournamentRoundAnswer dealt, closed;
  std::vector<online::TournamentRoundRequest> starts;
  std::vector<std::int64_t> acted;
  std::vector<online::TournamentAction> actions;

 private:
  // The stack is handed to TournamentDesk as well as written in the record, because the desk's
  // static stack is separate from the reply.
  static void Answer(const TournamentRoundAnswer& answer, core::TournamentReply* reply) {
    reply->answered = true;
    reply->status = 200;
    reply->record = answer;
    core::TournamentDesk::SetStack(answer.stack);
  }
};

// Builds the answer to a start: an open round without hold, final cards or pays. The closed answer
// is made by copying it and filling those in, so id 77, game and stake agree between the two.
TournamentRoundAnswer Round(const char* game, std::vector<std::string> dealt, std::int64_t stack) {
  TournamentRoundAnswer round;
  round.id = 77;
  round.game = game;
  round.state = "open";
  round.stake = 1000;
  round.multiplier = 1;
  round.dealt = std::move(dealt);
  round.stack = stack;
  return round;
}

class TournamentMachineAnswers : public VideoPokerFlow {
 protected:
  // The desk in place is remembered before the scripted one replaces it. Mode and stack are set
  // before a test opens its machine, which then shows 50,000 as 50K.
  void SetUp() override {
    VideoPokerFlow::SetUp();
    previous = core::TournamentDesk::Current();
    core::TournamentDesk::Install(&desk);
    core::TournamentDesk::SetStack(50'000);
    core::TournamentDesk::SetPlaying(true);
  }
  // Mode, stack and desk pointer are static and outlive the test. The pointer must go back here,
  // since the scripted desk is a member and is destroyed with the fixture.
  void TearDown() override {
    core::TournamentDesk::SetPlaying(false);
    core::TournamentDesk::SetStack(-1);
    core::TournamentDesk::Install(previous);
    VideoPokerFlow::TearDown();
  }
  // Cuts the five characters of "card/", so "card/9S" gives "9S". A sprite name shorter than that
  // would throw.
  static std::string Card(int slot) { return SpriteAt("Card" + std::to_string(slot)).substr(5); }

  ScriptedDesk desk;
  core::TournamentDesk* previous = nullptr;
};

TEST_F(TournamentMachineAnswers, TheServersHandWinAndStackAreShownWhereTheMachinesDiffer) {
  // 49,000 is the 50,000 of SetUp less the stake of 1,000; the closed round adds its win of 3,000
  // and ends at 52,000.
  desk.dealt = Round("jacks", {"JS", "JH", "2C", "5D", "9S"}, 49'000);
  desk.closed = desk.dealt;
  desk.closed.state = "closed";
  desk.closed.hold = {0, 1};
  desk.closed.final = {"JS", "JH", "3C", "7D", "KS"};  // the machine names it Jacks or Better, paying 2,000
  desk.closed.hands = {"DoublePair"};
  desk.closed.pays = {3000};
  desk.closed.win = 3000;
  desk.closed.stack = 52'000;
  // Read before the machine opens, so that a change made on entering it would show up as well as
  // one made by the round.
  const std::string storedBalance = StoredBalance();
  const std::int64_t history = core::RoundHistory::Shared().Count();
  const std::int64_t wins = core::LocalPlayer::Get().WinsCount;
  OpenMachine("JacksOrBetter", "1000");
  EXPECT_EQ(TextAt("Tournament Stack/Amount"), "50K");
  PlayRound("12");

  ASSERT_EQ(desk.starts.size(), 1u);
  EXPECT_EQ(desk.starts[0].game, "jacks");
  EXPECT_EQ(desk.starts[0].stake, 1000);
  EXPECT_EQ(desk.starts[0].multiplier, 1);
  ASSERT_EQ(desk.actions.size(), 1u);
  EXPECT_EQ(desk.acted[0], 77);
  // The player's cards 1 and 2 are sent as 0 and 1: holds count from zero.
  EXPECT_EQ(desk.actions[0].hold, (std::vector<std::int32_t>{0, 1}));
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(Card(slot), desk.closed.final[static_cast<std::size_t>(slot - 1)]);
  EXPECT_EQ(TextAt("Winning Hand Text"), "Congratulations! You have a " +
                                             videopoker::WinningHandMessages::GetWinningHandMessage(
                                                 videopoker::WinningHand::DoublePair) +
                                             " !");
  Do("wait 3");
  // The machine's own naming would pay 2,000, so 3K can only come from the desk's answer.
  EXPECT_EQ(TextAt("Total Win Text"), "Total Win: 3K");
  EXPECT_EQ(TextAt("Tournament Stack/Amount"), "52K");

  EXPECT_EQ(StoredBalance(), storedBalance);
  EXPECT_EQ(core::RoundHistory::Shared().Count(), history) << "the desk records tournament rounds, not the machine";
  EXPECT_EQ(core::LocalPlayer::Get().WinsCount, wins);
  EXPECT_EQ(core::GameRewards::playerStats.TRoundNo, 0);
  EXPECT_FALSE(videopoker::KeptMachineRound::Has(videopoker::GameType::JacksOrBetter));
}

TEST_F(TournamentMachineAnswers, ThreeWayActionShowsTheServersStageWhereItDiffersAndBlueAtItsTap) {
  desk.dealt = Round("twa", {"2S", "7H", "9D", "JC", "KD"}, 49'000);
  desk.closed = desk.dealt;
  desk.closed.state = "closed";
  // With the five cards held the draw replaces none, so final is simply the dealt five.
  desk.closed.hold = {0, 1, 2, 3, 4};
  desk.closed.final = desk.dealt.dealt;
  // Blue repeats the five final cards and then adds its two, which the machine shows in slots 6
  // and 7.
  desk.closed.blue = {"2S", "7H", "9D", "JC", "KD", "4C", "6H"};
  // Hands and pays run side by side by stage: the Flush at index 1 is paid the 7,000 at index 1.
  desk.closed.hands = {"", "Flush", ""};  // the draw's stage differs from the machine's (nothing)
  desk.closed.pays = {0, 7000, 0};
  desk.closed.win = 7000;
  desk.closed.stack = 56'000;
  OpenMachine("ThreeWayAction", "1000");
  // Played step by step instead of through PlayRound, because the cards must be looked at between
  // Draw and Draw Blue.
  Do("tap Deal");
  Do("wait 3.2");
  for (int slot = 1; slot <= 5; ++slot) Do("tap Card" + std::to_string(slot));
  Do("tap Draw");
  Do("wait 3.2");
  // The desk has already sent the seven cards and closed the round at the draw, so the machine
  // itself must hold these two back.
  EXPECT_NE(Card(6), "4C") << "Draw Blue's cards wait for its tap";
  Do("tap Draw Blue");
  Do("wait 3.2");
  EXPECT_EQ(Card(6), "4C");
  EXPECT_EQ(Card(7), "6H");
  EXPECT_EQ(TextAt("Deal Result"), "Game Over");
  EXPECT_EQ(TextAt("Draw Result"),
            videopoker::WinningHandMessages::GetWinningHandMessage(videopoker::WinningHand::Flush) + " !");
  EXPECT_EQ(TextAt("Tournament Stack/Amount"), "56K");
}

}  // namespace
