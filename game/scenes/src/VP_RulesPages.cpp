// Rules of the four machines, as pages of text on the machine's screen.
#include "scenes/VP_RulesPages.h"

#include <array>
#include <cstdio>
#include <string>

#include "coach/BestPlayReturns.h"
#include "scenes/LayoutKit.h"
#include "videopoker/MachineNames.h"
#include "videopoker/UIManager.h"

namespace scenes::vp {

namespace names = videopoker::names;

namespace {
constexpr LayoutKit kit{kMachineStyle};

struct RulesText {
  const char* heading;
  const char* body;
};

constexpr const char* kHowToPlay =
    "Choose your bet and tap DEAL. Five cards are dealt. Tap the cards you want to keep: they show HELD. "
    "Tap DRAW and every card you did not hold is replaced from the rest of the deck. "
    "Your final hand is paid from the table above. BET x raises the multiplier from 1 to 5; "
    "a Royal Flush at x5 pays 20000 for each coin bet.";

constexpr std::array<RulesText, 3> kFiveCardRules{{
    {"DEUCES WILD",
     "Every 2 is wild and stands for any card that makes your hand better. The lowest paying hand is "
     "Three of a Kind. A Natural Royal Flush uses no deuce and pays the most; Four Deuces pays 25 for 1 "
     "and a Wild Royal Flush 12 for 1. Hands made with deuces pay the same as the natural hand.\n\n"},
    {"JACKS OR BETTER",
     "The classic machine with one standard deck and no wild cards. A pair of Jacks, Queens, Kings or Aces "
     "is the lowest paying hand and returns your bet; Two Pair pays 2 for 1, up to 250 for 1 for a Royal "
     "Flush.\n\n"},
    {"DOUBLE DOUBLE BONUS",
     "Four of a kind pays a bonus that depends on the rank and on the fifth card: four Aces with a 2, 3 or "
     "4 pay 400 for 1, four 2s, 3s or 4s with an Ace, 2, 3 or 4 pay 160 for 1. Jacks or Better and Two "
     "Pair each return your bet and one more.\n\n"},
}};

constexpr std::array<RulesText, 3> kThreeWayRules{{
    {"THREE WAY ACTION: 1 OF 3",
     "One bet plays three hands in a row. The five cards you are dealt are paid at once from the DEAL "
     "table, even a pair of 3s to 10s. Then hold cards and tap DRAW."},
    {"THREE WAY ACTION: 2 OF 3",
     "Your five cards after the draw are paid from the DRAW table. Then tap DRAW BLUE: two more cards join "
     "your hand and the seven cards are paid from the DRAW BLUE table."},
    {"THREE WAY ACTION: 3 OF 3",
     "Each winning stage also returns your bet. The whole round is credited after the Draw Blue stage. "
     "Best seven-card hands: four Aces with three 2s, 3s or 4s pay 4000 for 1; four 2s, 3s or 4s with "
     "three Aces pay 2000 for 1."},
}};

// The five-card rules pages, in their order.
constexpr std::array<videopoker::GameType, 3> kFiveCardGames{
    videopoker::GameType::DeuceWild, videopoker::GameType::JacksOrBetter, videopoker::GameType::DoubleDoubleBonus};

// "RETURN WITH THE BEST PLAY ...:" and the figure at each multiplier the machine plays.
std::string ReturnsText(videopoker::GameType game) {
  std::string figures;
  int count = 0;
  for (const coach::BestPlayReturn& entry : coach::kBestPlayReturns) {
    if (entry.game != game) continue;
    std::array<char, 32> figure{};
    std::snprintf(figure.data(), figure.size(), "%sx%d %.2f%%", count == 0 ? "" : "    ", entry.multiplier,
                  entry.value * 100);
    figures += figure.data();
    ++count;
  }
  // A machine with one multiplier shows its figure alone.
  if (count == 1) figures = figures.substr(figures.find(' ') + 1);
  return "RETURN WITH THE BEST PLAY, the bet included:" + std::string(count == 1 ? " " : "\n") + figures + "\n\n";
}

engine::GameObject& Page(engine::GameObject& parent, const std::string& name, const RulesText& text, const std::string& extra,
          float w, float h) {
  auto& page = AddGroup(parent, name, 0, 0, w, h);
  kit.AddText(page, "Heading", 40, 30, w - 80, 80, text.heading, 60, kMachineGold);
  auto& body = kit.AddText(page, "Body", 80, 130, w - 160, h - 170, std::string(text.body) + extra, 34, kCream,
                     engine::TextAlign::TopLeft);
  body.bestFit = false;
  return page;
}
}  // namespace

void CloseControl(engine::GameObject& panel, float panelWidth, std::function<void()> onTap) {
  kit.AddButton(panel, "Close", panelWidth - 100, 20, 80, 80, "icon/close", "", std::move(onTap));
}

void RulesPages(engine::GameObject& parent, videopoker::UIManager& screen, float x, float y, float w, float h) {
  auto& five = kit.AddImage(parent, names::kRulesPages, x, y, w, h, "panel");
  for (std::size_t i = 0; i < kFiveCardRules.size(); ++i) {
    Page(five, names::kRulesPageNames[i], kFiveCardRules[i], ReturnsText(kFiveCardGames[i]) + kHowToPlay, w, h);
  }
  CloseControl(five, w, [&screen] { screen.OnRulesButtonClick(); });
  five.SetActive(false);

  auto& threeWay = kit.AddImage(parent, names::kRulesPagesThreeWay, x, y, w, h, "panel");
  for (std::size_t i = 0; i < kThreeWayRules.size(); ++i) {
    const std::string extra = i + 1 == kThreeWayRules.size() ? "\n\n" + ReturnsText(videopoker::GameType::ThreeWaysAction) : "";
    Page(threeWay, std::string(names::kThreeWayRulesPage) + " " + std::to_string(i + 1), kThreeWayRules[i], extra, w,
         h - 110)
        .SetActive(i == 0);
  }
  for (int i = 0; i < 3; ++i) {
    kit.AddButton(threeWay, "Rules Page Button " + std::to_string(i + 1), w / 2 - 330 + 230 * static_cast<float>(i),
            h - 100, 200, 76, "button/blue", "PAGE " + std::to_string(i + 1),
            [&screen, i] { screen.OnRulesPagesThreeWayClick(i); });
  }
  CloseControl(threeWay, w, [&screen] { screen.OnRulesButtonClick(); });
  threeWay.SetActive(false);
}

}  // namespace scenes::vp
