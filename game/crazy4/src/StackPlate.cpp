// The tournament plate's amount.
#include "StackPlate.h"

#include "core/CommonExtensions.h"
#include "engine/Text.h"

namespace crazy4 {

// Writes a stack into the plate's "Amount" child; visibility is switched first, so a plate without
// that child still shows or hides.
void ShowStackPlate(engine::GameObject* plate, bool shown, std::int64_t stack) {
  if (!plate) return;
  plate->SetActive(shown);
  engine::GameObject* amount = plate->FindChild("Amount");
  if (auto* text = amount ? amount->GetComponent<engine::Text>() : nullptr)
    text->text = stack < 0 ? "$--" : "$" + core::CommonExtensions::ToMBT(stack);
}

}  // namespace crazy4
