// The coach's objects on the machine screen, and the controller that runs them.
#include "scenes/VP_CoachLayout.h"

#include <string>

#include "coachscreen/CoachNames.h"
#include "coachscreen/MachineCoach.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "scenes/LayoutKit.h"
#include "videopoker/MachineNames.h"

namespace scenes::vp {
namespace {

namespace names = coach::names;
using engine::GameObject;

constexpr LayoutKit kit{kMachineStyle};
constexpr engine::Color kHintGreen = engine::Color::Rgb(0x5CFF8A);
constexpr float kCardW = 184, kCardH = 258;
constexpr float kPanelW = 1540, kPanelY = 572, kPanelH = 36;
// Hint sits in the top band right of the money slot, between the cabinet's frame (its screen starts
// at y 57, in every theme) and the pay table's frame (from y 142).
constexpr float kHintX = 1646, kHintY = 60, kHintW = 170, kHintH = 80;

void HintMarks(GameObject& canvas) {
  for (int slot = 1; slot <= 5; ++slot) {
    const std::string path = std::string("Card Area/") + videopoker::names::kCards + "/" + videopoker::names::kCardPrefix +
                             std::to_string(slot);
    GameObject* card = canvas.FindChild(path);
    if (card == nullptr) continue;
    // Appended last: the card slot's first children are found by their index.
    kit.AddImage(*card, names::kHintMark, -12, -12, kCardW + 24, kCardH + 24, "card/highlight", kHintGreen).SetActive(false);
  }
}

// One line in the gap between the pay table and the cards.
void AdvicePanel(GameObject& canvas) {
  auto& panel = kit.AddImage(canvas, names::kHintPanel, 190, kPanelY, kPanelW, kPanelH, "machine/slot/Normal");
  kit.AddText(panel, names::kAdvice, 16, 1, kPanelW - 32, kPanelH - 2, "", 28, kMachineGold);
  panel.SetActive(false);
}

void Warning(GameObject& canvas, coach::MachineCoach& coach) {
  auto& shade = kit.AddBlockingModal(canvas, names::kWarning, 1240, 560, "COSTLY HOLD");
  GameObject& board = *shade.FindChild("Board");
  kit.AddText(board, names::kYourHold, 60, 110, 1120, 60, "", 38, kCream);
  kit.AddText(board, names::kBestHold, 60, 190, 1120, 60, "", 38, kMachineGold);
  kit.AddText(board, names::kCost, 60, 280, 1120, 56, "", 32, kCream);
  // The keys are those the machine binds to these answers (scenes/GameKeys).
  kit.AddAnswers(board, 400, 380, 110, 80,
                 {names::kChangeHold, "button/blue", "Change hold", "ESC", [&coach] { coach.OnChangeHoldClick(); }},
                 {names::kDrawAnyway, "button/green", "Draw anyway", "ENTER", [&coach] { coach.OnDrawAnywayClick(); }});
}

}  // namespace

void CoachLayout(engine::Scene& scene, GameObject& canvas) {
  auto& coach = scene.AddRoot(names::kCoach).AddComponent<coach::MachineCoach>();
  kit.AddButton(canvas, names::kHint, kHintX, kHintY, kHintW, kHintH, "button/Normal/right", "HINT",
                [&coach] { coach.OnHintClick(); });
  HintMarks(canvas);
  AdvicePanel(canvas);
  Warning(canvas, coach);
  // Draw goes through the coach, which may warn before it draws.
  if (GameObject* draw = canvas.FindChild(std::string("Controls/") + videopoker::names::kDraw)) {
    auto* button = draw->GetComponent<engine::Button>();
    button->RemoveAllListeners();
    button->AddListener([&coach] { coach.OnDrawClick(); });
  }
}

}  // namespace scenes::vp
