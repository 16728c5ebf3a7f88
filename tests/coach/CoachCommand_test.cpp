// The vpcoach command line: its listing of the holds, and bad arguments.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CoachCommand.h"

namespace {

struct CommandRun {
  int status = 0;
  std::vector<std::string> lines;
  std::string err;
};

CommandRun RunVpcoach(std::vector<std::string_view> args) {
  std::ostringstream out;
  std::ostringstream err;
  CommandRun run;
  run.status = vpcoach::RunCommand(args, out, err);
  std::istringstream text(out.str());
  for (std::string line; std::getline(text, line);) run.lines.push_back(line);
  run.err = err.str();
  return run;
}

TEST(CoachCommandTest, PrintsTheThirtyTwoHoldsBestFirstInTheCardsGiven) {
  const CommandRun run = RunVpcoach({"jacks", "1", "JS", "JH", "4C", "7D", "9s"});
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 32u);
  EXPECT_EQ(run.lines[0], "JS,JH 2.536540");
  EXPECT_EQ(run.lines[1], "JS,JH,4C 2.416281");
  EXPECT_EQ(run.lines[7], "JS,JH,4C,7D,9S 2.000000");
  EXPECT_EQ(run.lines[11], "- 0.533627");
}

TEST(CoachCommandTest, ThreeWayActionValuesLeaveTheDealStageOut) {
  // A pat royal pays its deal stage whatever is held. Held whole, it makes the draw's royal
  // (800 + 1); Draw Blue pays its royal (160 + 1) only when both new cards are hearts (28 of 1,081
  // pairs), three of a kind (1 + 1) on 15 pairs and the straight (2 + 1) on the rest.
  const CommandRun run = RunVpcoach({"twa", "1", "AH", "KH", "QH", "JH", "TH"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.lines.front(), "AH,KH,QH,JH,TH 808.078631");
}

TEST(CoachCommandTest, BadArgumentsGetAMessageAndStatusTwo) {
  const struct {
    std::vector<std::string_view> args;
    const char* message;
  } cases[] = {
      {{}, "expected a game, a multiplier and five cards, or --return"},
      {{"poker", "1", "AS", "KS", "QS", "JS", "TS"}, "unknown game \"poker\""},
      {{"jacks", "6", "AS", "KS", "QS", "JS", "TS"}, "multiplier \"6\" is not played on jacks"},
      {{"jacks", "1x", "AS", "KS", "QS", "JS", "TS"}, "multiplier \"1x\" is not played on jacks"},
      {{"twa", "2", "AS", "KS", "QS", "JS", "TS"}, "multiplier \"2\" is not played on twa"},
      {{"jacks", "1", "AS", "KS", "QS", "JS", "1S"}, "\"1S\" is not a card"},
      {{"jacks", "1", "AS", "KS", "QS", "AS", "TS"}, "the card AS is given twice"},
      {{"--return", "ddb"}, "expected a game, a multiplier and five cards, or --return"},
      {{"--return", "ddb", "0"}, "multiplier \"0\" is not played on ddb"},
  };
  for (const auto& row : cases) {
    const CommandRun run = RunVpcoach(row.args);
    EXPECT_EQ(run.status, 2) << row.message;
    EXPECT_TRUE(run.lines.empty()) << row.message;
    EXPECT_NE(run.err.find(std::string("vpcoach: ") + row.message + "\nusage: vpcoach"), std::string::npos)
        << run.err;
  }
}

}  // namespace
