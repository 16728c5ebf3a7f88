// The tournament desk against the real server: a round dealt and ended through it, the stack it
// keeps and the history's record of the closed round; answers lost on the way recovered from the
// server, and with them the rounds played elsewhere, each once, older first; a refusal in the
// server's words; no answer at all without the server.
#include "OnlineFixture.h"
#include "core/RoundHistory.h"
#include "core/TournamentDesk.h"

namespace onlinetest {
namespace {

using core::TournamentDesk;
using core::TournamentReply;

class Desk : public OnlineFixture {
 protected:
  // The history and the stack are reached through static calls and would carry over from the test
  // before. They are reset before registering, so each test begins with an empty history, an
  // unknown stack and a new account.
  void SetUp() override {
    OnlineFixture::SetUp();
    core::RoundHistory::Shared().OpenInMemory();
    // A stack of -1 means that the server has not told one yet. The refusal test relies on it to
    // show that a refused start leaves the stack unknown.
    TournamentDesk::SetStack(-1);
    ASSERT_NE(Register(), "");
    ASSERT_NE(TournamentDesk::Current(), nullptr) << "the online code installs its desk";
  }
  TournamentDesk& desk() { return *TournamentDesk::Current(); }
  servertest::Headers Mine() { return {{"Authorization", online::DeviceCredentials::Authorization()}}; }
  // The cost of a round is stake times multiplier: 200 at multiplier 3 takes 600 from the stack.
  static online::TournamentRoundRequest Machine(std::string game, int64_t stake, int32_t multiplier) {
    online::TournamentRoundRequest request;
    request.game = std::move(game);
    request.stake = stake;
    request.multiplier = multiplier;
    return request;
  }
  // The hold list names card positions counted from 0, so {0, 2} keeps the first and third card.
  // An empty list holds nothing.
  static online::TournamentAction Holding(std::vector<int32_t> hold) {
    online::TournamentAction action;
    action.hold = std::move(hold);
    return action;
  }
  // Runs the desk's coroutine to its end and hands back the reply. The expectation covers just the
  // finishing of the coroutine; a refusal or a missing answer is left in the reply for the test to
  // judge.
  TournamentReply Started(const online::TournamentRoundRequest& request) {
    TournamentReply reply;
    EXPECT_TRUE(Run(desk().Start(request, &reply)));
    return reply;
  }
  TournamentReply Acted(int64_t id, const online::TournamentAction& action) {
    TournamentReply reply;
    EXPECT_TRUE(Run(desk().Act(id, action, &reply)));
    return reply;
  }
  servertest::HttpReply ServerRound(int64_t id) {
    return server.Call("GET", "/tournament/rounds/" + std::to_string(id), "", Mine());
  }
};

TEST_F(Desk, ARoundDealtAndEndedKeepsTheStackAndRecordsTheClosedRound) {
  // The reply is reused for the second OpenRound below, which has to fill in the record that this
  // first call leaves empty.
  TournamentReply open;
  ASSERT_TRUE(Run(desk().OpenRound(&open)));
  EXPECT_TRUE(open.answered);
  EXPECT_FALSE(open.record) << "no round is open yet";
  EXPECT_EQ(open.refusal, "") << "none open is no refusal";

  const TournamentReply started = Started(Machine("ddb", 200, 3));
  ASSERT_TRUE(started.record) << started.refusal;
  EXPECT_EQ(started.status, 200);
  EXPECT_EQ(started.record->state, "open");
  EXPECT_EQ(started.record->dealt.size(), 5u);
  // A new account starts with 50'000, and the start debits 200 x 3 = 600 at once, before the round
  // is played out.
  EXPECT_EQ(TournamentDesk::Stack(), 50'000 - 600);
  EXPECT_EQ(core::RoundHistory::Shared().Count(), 0) << "an open round is not history";

  ASSERT_TRUE(Run(desk().OpenRound(&open)));
  ASSERT_TRUE(open.record);
  // Asking for the open round gives back the same id and the same cards, so a game can pick up the
  // round after losing sight of it.
  EXPECT_EQ(open.record->id, started.record->id);
  EXPECT_EQ(open.record->dealt, started.record->dealt);

  const TournamentReply ended = Acted(started.record->id, Holding({0, 2}));
  ASSERT_TRUE(ended.record) << ended.refusal;
  EXPECT_EQ(ended.record->state, "closed");
  EXPECT_EQ(ended.record->final.size(), 5u);
  const auto ranking = server.Call("GET", "/tournament/ranking", "", Mine());
  // The kept stack is checked twice: against the server's ranking, and against the sum of the
  // start stack, less the 600 staked, plus the win.
  EXPECT_EQ(TournamentDesk::Stack(), ranking.json["stack"].get<int64_t>());
  EXPECT_EQ(TournamentDesk::Stack(), 50'000 - 600 + ended.record->win);

  const auto rounds = core::RoundHistory::Shared().Page(0, 10);
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0].game, "ddb");
  EXPECT_EQ(rounds[0].holds, (std::vector<int>{0, 2}));
  EXPECT_EQ(rounds[0].win, ended.record->win);
  EXPECT_EQ(rounds[0].balanceAfter, TournamentDesk::Stack());
  // The balance before the round is the stack before the debit, not the 49'400 that stood while
  // the round was open.
  EXPECT_EQ(rounds[0].balanceBefore, 50'000);
}

TEST_F(Desk, AStartWhoseAnswerWasLostResumesTheRoundItDealt) {
  // The server dealt the round; its answer never reached the game, which asks again.
  auto dealt = server.Call("POST", "/tournament/rounds", R"({"game":"jacks","stake":100,"multiplier":5})", Mine());
  ASSERT_EQ(dealt.status, 200) << dealt.body;
  // The same game, stake and multiplier as the open round make this a repeat of the lost request,
  // so the desk answers with that round instead of a refusal. The debit is 100 x 5 = 500, taken a
  // single time.
  const TournamentReply again = Started(Machine("jacks", 100, 5));
  ASSERT_TRUE(again.record) << again.refusal;
  EXPECT_EQ(again.record->id, dealt.json["id"].get<int64_t>());
  EXPECT_EQ(again.record->dealt, dealt.json["dealt"].get<std::vector<std::string>>());
  EXPECT_EQ(TournamentDesk::Stack(), 50'000 - 500) << "debited once";

  // Another round asked for while that one is open: the server's refusal, nothing dealt.
  const TournamentReply other = Started(Machine("deuces", 100, 1));
  EXPECT_FALSE(other.record);
  EXPECT_EQ(other.status, 409);
  // The expected wording is fetched by sending the same request directly. The jacks round is still
  // open, so this one is refused too and deals nothing.
  EXPECT_EQ(other.refusal, server.Call("POST", "/tournament/rounds", R"({"game":"deuces","stake":100,"multiplier":1})",
                                       Mine()).json["message"]);
}

TEST_F(Desk, AnActionWhoseAnswerWasLostReadsHowTheRoundEnded) {
  const TournamentReply started = Started(Machine("twa", 500, 1));
  ASSERT_TRUE(started.record) << started.refusal;
  const std::string act = "/tournament/rounds/" + std::to_string(started.record->id) + "/act";
  // The action goes straight to the server, past the desk, so the round is closed there while the
  // desk still takes it for open.
  auto closed = server.Call("POST", act, R"({"hold":[1,2,3]})", Mine());
  ASSERT_EQ(closed.status, 200) << closed.body;

  // The server has already closed this round, so the repeated action cannot play it again. The
  // reply must carry the cards, win and stack of the first answer.
  const TournamentReply sentAgain = Acted(started.record->id, Holding({1, 2, 3}));
  ASSERT_TRUE(sentAgain.record) << sentAgain.refusal;
  EXPECT_EQ(sentAgain.record->state, "closed");
  EXPECT_EQ(sentAgain.record->final, closed.json["final"].get<std::vector<std::string>>());
  EXPECT_EQ(sentAgain.record->blue, closed.json["blue"].get<std::vector<std::string>>());
  EXPECT_EQ(sentAgain.record->win, closed.json["win"].get<int64_t>());
  EXPECT_EQ(TournamentDesk::Stack(), closed.json["stack"].get<int64_t>());
  EXPECT_EQ(core::RoundHistory::Shared().Count(), 1) << "the round the game never saw end is recorded once";
}

TEST_F(Desk, ALostAnswerTakenUpBringsTheRoundsPlayedElsewhereFirstAndEachOnce) {
  // Another device of the account plays a round to its end.
  auto elsewhere = server.Call("POST", "/tournament/rounds", R"({"game":"deuces","stake":100,"multiplier":1})", Mine());
  ASSERT_EQ(elsewhere.status, 200) << elsewhere.body;
  const std::string actElsewhere = "/tournament/rounds/" + std::to_string(elsewhere.json["id"].get<int64_t>()) + "/act";
  ASSERT_EQ(server.Call("POST", actElsewhere, R"({"hold":[]})", Mine()).status, 200);
  // This one deals, its action reaches the server, the answer is lost; sent again it is taken up.
  const TournamentReply started = Started(Machine("jacks", 100, 1));
  ASSERT_TRUE(started.record) << started.refusal;
  const std::string act = "/tournament/rounds/" + std::to_string(started.record->id) + "/act";
  ASSERT_EQ(server.Call("POST", act, R"({"hold":[0]})", Mine()).status, 200);
  // The desk never saw the deuces round. Taking up the lost answer is what makes it fetch the
  // rounds missing from the history, including the one played elsewhere.
  ASSERT_TRUE(Acted(started.record->id, Holding({0})).record);

  const auto rounds = core::RoundHistory::Shared().Page(0, 10);
  ASSERT_EQ(rounds.size(), 2u) << "each round once";
  // The history page lists the newest round first, so the round played elsewhere, recorded first,
  // is at index 1. Recording in the order of play also leaves the newest entry with the current
  // stack as its balance.
  EXPECT_EQ(rounds[1].tournament.round, elsewhere.json["id"].get<int64_t>()) << "the older first";
  EXPECT_EQ(rounds[0].tournament.round, started.record->id);
  EXPECT_EQ(rounds[0].balanceAfter, TournamentDesk::Stack());
}

TEST_F(Desk, RefusalsComeInTheServersWordsAndNothingIsRecorded) {
  // The stake of 100'000 is above the 50'000 a new account holds. A refusal still counts as an
  // answer: answered is true, the status and words are the server's, and there is no record.
  const TournamentReply tooRich = Started(Machine("jacks", 100'000, 1));
  EXPECT_TRUE(tooRich.answered);
  EXPECT_FALSE(tooRich.record);
  EXPECT_EQ(tooRich.status, 400);
  EXPECT_EQ(tooRich.refusal, "the stake is above the tournament stack");
  EXPECT_EQ(TournamentDesk::Stack(), -1) << "a refusal tells no stack";

  const TournamentReply noRound = Acted(987654, Holding({0}));
  EXPECT_FALSE(noRound.record);
  EXPECT_EQ(noRound.status, 404);
  EXPECT_EQ(noRound.refusal, "no such tournament round");
  EXPECT_EQ(core::RoundHistory::Shared().Count(), 0);
}

TEST_F(Desk, WithoutTheServerThereIsNoAnswer) {
  // The server is stopped after SetUp, because registering needs it.
  server.Process().Stop();
  // The coroutine must still finish when the server is gone. No answer differs from a refusal:
  // answered is false and the status is 0, as no reply came that could carry one.
  const TournamentReply started = Started(Machine("jacks", 100, 1));
  EXPECT_FALSE(started.answered);
  EXPECT_EQ(started.status, 0);
  EXPECT_FALSE(started.record);
  TournamentReply open;
  ASSERT_TRUE(Run(desk().OpenRound(&open)));
  EXPECT_FALSE(open.answered);
}

}  // namespace
}  // namespace onlinetest
