// The tournament stack's plate: a rounded purple plate, its caption in the upper third and the
// amount below it.
#include "scenes/TournamentPlate.h"

#include "engine/Image.h"

namespace scenes {

engine::GameObject& AddTournamentPlate(const LayoutKit& kit, engine::GameObject& parent, const char* name, float x,
                                       float y, float w, float h) {
  auto& plate = kit.AddImage(parent, name, x, y, w, h, "", kTournamentPurple);
  plate.GetComponent<engine::Image>()->cornerRadius = 14;
  kit.AddText(plate, "Caption", 8, 4, w - 16, h * 0.34f, "TOURNAMENT STACK", h * 0.26f, kGold);
  kit.AddText(plate, "Stack", 8, h * 0.34f, w - 16, h * 0.62f, "$0", h * 0.5f, kGold);
  plate.SetActive(false);
  return plate;
}

}  // namespace scenes
