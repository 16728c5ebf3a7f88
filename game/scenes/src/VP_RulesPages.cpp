// Rules of the four machines, as pages of text on the machine's screen; the wording comes with
// the pay tables (videopoker/RulesPageText.h).
#include "scenes/VP_RulesPages.h"

#include <array>
#include <string>

#include "scenes/LayoutKit.h"
#include "videopoker/MachineNames.h"
#include "videopoker/RulesPageText.h"
#include "videopoker/UIManager.h"

namespace scenes::vp {

namespace names = videopoker::names;

namespace {
constexpr LayoutKit kit{kMachineStyle};

engine::GameObject& Page(engine::GameObject& parent, const std::string& name, const videopoker::rulespages::RulesPage& text,
                         float w, float h) {
  auto& page = AddGroup(parent, name, 0, 0, w, h);
  kit.AddText(page, "Heading", 40, 30, w - 80, 80, text.heading, 60, kMachineGold);
  auto& body = kit.AddText(page, "Body", 80, 130, w - 160, h - 170, text.body, 31, kCream, engine::TextAlign::TopLeft);
  body.bestFit = false;
  return page;
}
}  // namespace

void CloseControl(engine::GameObject& panel, float panelWidth, std::function<void()> onTap) {
  kit.AddButton(panel, "Close", panelWidth - 100, 20, 80, 80, "icon/close", "", std::move(onTap));
}

void RulesPages(engine::GameObject& parent, videopoker::UIManager& screen, float x, float y, float w, float h) {
  auto& five = kit.AddImage(parent, names::kRulesPages, x, y, w, h, "panel");
  // In the order of names::kRulesPageNames.
  constexpr std::array<videopoker::GameType, 3> kFiveCardGames{
      videopoker::GameType::DeuceWild, videopoker::GameType::JacksOrBetter, videopoker::GameType::DoubleDoubleBonus};
  for (std::size_t i = 0; i < kFiveCardGames.size(); ++i) {
    Page(five, names::kRulesPageNames[i], videopoker::rulespages::FiveCardPage(kFiveCardGames[i]), w, h);
  }
  CloseControl(five, w, [&screen] { screen.OnRulesButtonClick(); });
  five.SetActive(false);

  auto& threeWay = kit.AddImage(parent, names::kRulesPagesThreeWay, x, y, w, h, "panel");
  const auto threeWayPages = videopoker::rulespages::ThreeWayPages();
  for (std::size_t i = 0; i < threeWayPages.size(); ++i) {
    Page(threeWay, std::string(names::kThreeWayRulesPage) + " " + std::to_string(i + 1), threeWayPages[i], w, h - 110)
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
