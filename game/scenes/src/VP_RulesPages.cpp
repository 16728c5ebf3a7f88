// Rules of the four machines, as pages of text on the machine's screen; the wording comes with
// the pay tables (videopoker/RulesPageText.h).
#include "scenes/VP_RulesPages.h"

#include <array>
#include <cstdio>
#include <string>

#include "coach/BestPlayReturns.h"
#include "scenes/LayoutKit.h"
#include "videopoker/MachineNames.h"
#include "videopoker/RulesPageText.h"
#include "videopoker/UIManager.h"

namespace scenes::vp {

namespace names = videopoker::names;

namespace {
constexpr LayoutKit kit{kMachineStyle};

// "RETURN WITH THE BEST PLAY ...:" and the figure at each multiplier the machine plays.
std::string ReturnsText(videopoker::GameType game) {
  std::string figures;
  int count = 0;
  for (const coach::BestPlayReturn& entry : coach::kBestPlayReturns) {
    if (entry.game != game) continue;
    std::array<char, 32> figure{};
    // The value is a fraction, hence the factor 100: a multiplier of 5 with 0.985 would print as
    // "x5 98.50%". Later figures get four leading spaces; the first gets none, which the
    // single-figure case below relies on.
    std::snprintf(figure.data(), figure.size(), "%sx%d %.2f%%", count == 0 ? "" : "    ", entry.multiplier,
                  entry.value * 100);
    figures += figure.data();
    ++count;
  }
  // A machine with one multiplier shows its figure alone.
  if (count == 1) figures = figures.substr(figures.find(' ') + 1);
  // For a single figure, cutting after the first space has turned "x1 98.50%" into "98.50%". The
  // blank line at the end sets the returns apart from the rules that Page appends.
  return "RETURN WITH THE BEST PLAY, the bet included:" + std::string(count == 1 ? " " : "\n") + figures + "\n\n";
}

engine::GameObject& Page(engine::GameObject& parent, const std::string& name, const videopoker::rulespages::RulesPage& text,
                         const std::string& extra, float w, float h) {
  auto& page = AddGroup(parent, name, 0, 0, w, h);
  kit.AddText(page, "Heading", 40, 30, w - 80, 80, text.heading, 60, kMachineGold);
  auto& body = kit.AddText(page, "Body", 80, 130, w - 160, h - 170, extra + text.body, 29, kCream,
                           engine::TextAlign::TopLeft);
  // Keeps size 29 on each page instead of fitting the text to its box, so longer wording has to be
  // checked against the box height.
  body.bestFit = false;
  return page;
}
}  // namespace

void CloseControl(engine::GameObject& panel, float panelWidth, std::function<void()> onTap) {
  kit.AddButton(panel, "Close", panelWidth - 100, 20, 80, 80, "icon/close", "", std::move(onTap));
}

// Builds two hidden panels in the same rectangle, one for the five-card machines and one for Three
// Way Action. Both close through OnRulesButtonClick, the handler the RULES button also uses.
void RulesPages(engine::GameObject& parent, videopoker::UIManager& screen, float x, float y, float w, float h) {
  auto& five = kit.AddImage(parent, names::kRulesPages, x, y, w, h, "panel");
  // In the order of names::kRulesPageNames.
  constexpr std::array<videopoker::GameType, 3> kFiveCardGames{
      videopoker::GameType::DeuceWild, videopoker::GameType::JacksOrBetter, videopoker::GameType::DoubleDoubleBonus};
  for (std::size_t i = 0; i < kFiveCardGames.size(); ++i) {
    Page(five, names::kRulesPageNames[i], videopoker::rulespages::FiveCardPage(kFiveCardGames[i]),
         ReturnsText(kFiveCardGames[i]), w, h);
  }
  CloseControl(five, w, [&screen] { screen.OnRulesButtonClick(); });
  five.SetActive(false);

  auto& threeWay = kit.AddImage(parent, names::kRulesPagesThreeWay, x, y, w, h, "panel");
  const auto threeWayPages = videopoker::rulespages::ThreeWayPages();
  for (std::size_t i = 0; i < threeWayPages.size(); ++i) {
    const bool last = i + 1 == threeWayPages.size();
    // The page ends 110 pixels above the panel's bottom because the page buttons start 100 above
    // it. Only the last page carries the returns, and only the first starts visible.
    Page(threeWay, std::string(names::kThreeWayRulesPage) + " " + std::to_string(i + 1), threeWayPages[i],
         last ? ReturnsText(videopoker::GameType::ThreeWaysAction) : "", w, h - 110)
        .SetActive(i == 0);
  }
  // Three is fixed here while the page loop follows the list, so a change in the number of pages
  // has to be made here too.
  for (int i = 0; i < 3; ++i) {
    kit.AddButton(threeWay, "Rules Page Button " + std::to_string(i + 1), w / 2 - 330 + 230 * static_cast<float>(i),
            h - 100, 200, 76, "button/blue", "PAGE " + std::to_string(i + 1),
            [&screen, i] { screen.OnRulesPagesThreeWayClick(i); });
  }
  CloseControl(threeWay, w, [&screen] { screen.OnRulesButtonClick(); });
  threeWay.SetActive(false);
}

}  // namespace scenes::vp
