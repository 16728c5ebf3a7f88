// The names of the machine scene's objects that its controllers look up. The layout names its
// objects from this same list, so a renamed object cannot silently break a lookup.
#pragma once

namespace videopoker::names {

inline constexpr const char* kGameManager = "GameManager";
inline constexpr const char* kUIManager = "UIManager";
inline constexpr const char* kThemeManager = "ThemeManager";
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kDeal = "Deal";
inline constexpr const char* kDraw = "Draw";
inline constexpr const char* kDrawBlue = "Draw Blue";
inline constexpr const char* kMaxBet = "Max Bet";
inline constexpr const char* kRules = "Rules";
inline constexpr const char* kBetX = "BetX";
inline constexpr const char* kPayTableButton = "Pay Table";
inline constexpr const char* kIncreaseBet = "Bet Up";
inline constexpr const char* kDecreaseBet = "Bet Down";
inline constexpr const char* kCards = "Cards";
inline constexpr const char* kCardPrefix = "Card";  // "Card1".."Card7"
inline constexpr const char* kWinningHandText = "Winning Hand Text";
inline constexpr const char* kPanel = "Panel";
inline constexpr const char* kMachineBody = "BG (5)";
inline constexpr const char* kBack = "Back";
inline constexpr const char* kMoneySlot = "money slot";
inline constexpr const char* kMiddle = "middle";
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kBalanceText = "Balance Text";
inline constexpr const char* kLevelText = "BetX Text";
inline constexpr const char* kBetValueText = "Bet Text";
inline constexpr const char* kTotalBetText = "Total Bet Text";
inline constexpr const char* kTotalWinText = "Total Win Text";
inline constexpr const char* kBetBox = "Bet Box";
inline constexpr const char* kTotalWinBox = "Total Win Box";
inline constexpr const char* kBigWin = "Big Win";
inline constexpr const char* kWinCelebration = "Win Celebration";
inline constexpr const char* kTotalBetBox = "Total Bet Box";
inline constexpr const char* kStageLabels[3] = {"Deal Result", "Draw Result", "Draw Blue Result"};
inline constexpr const char* kPayTables[4] = {"Deuces Wild Table", "Jacks Or Better Table", "Three Way Action Table",
                                              "Double Double Bonus Table"};
inline constexpr const char* kThreeWayArea = "Three Way Action";
inline constexpr const char* kStageTables[3] = {"Deal Table", "Draw Table", "Draw Blue Table"};
inline constexpr const char* kHighlights = "Highlights";  // child of each table: one child per row
inline constexpr const char* kStageLight = "Stage Light";  // child of each stage table: lit while it plays
inline constexpr const char* kColumns = "Columns";        // child of each five-card table: x1..x5 marks
inline constexpr const char* kRulesPages = "Rules Pages";
inline constexpr const char* kRulesPagesThreeWay = "Three Way Rules";
inline constexpr const char* kRulesPageNames[3] = {"Deuces Wild Rules", "Jacks Or Better Rules",
                                                   "Double Double Bonus Rules"};
inline constexpr const char* kThreeWayRulesPage = "Rules Page";  // "Rules Page 1".."Rules Page 3"
inline constexpr const char* kPayoutPage = "Pay Page";           // "Pay Page 1".."Pay Page 3"
inline constexpr const char* kTableBackground = "BG (";          // "BG (0)".."BG (5)"
inline constexpr const char* kLevelUp = "Level Up";
inline constexpr const char* kPopup = "Result Popup";
inline constexpr const char* kCoins = "Coins ";             // "Coins 0".."Coins 5"
inline constexpr const char* kStageCoins = "Stage Coins ";  // "Stage Coins 0".."Stage Coins 2"
inline constexpr const char* kPlayerLevel = "Player Level";
// The tournament mode's: the stack's plate over the money slot (its text "Amount"), and the line
// across the cards that says why a tournament deal waits or did not happen (its text "Text").
inline constexpr const char* kTournamentStack = "Tournament Stack";
inline constexpr const char* kTournamentNotice = "Tournament Notice";

}  // namespace videopoker::names
