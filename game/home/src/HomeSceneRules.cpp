// Showing and hiding the rules page.
#include "home/HomeSceneRules.h"

#include "engine/GameObject.h"
#include "home/HubFx.h"

namespace home {

void HomeSceneRules::Display() {
  isActive = true;
  if (panel) panel->SetActive(true);
}

void HomeSceneRules::Hide() {
  isActive = false;
  if (panel) panel->SetActive(false);
}

void HomeSceneRules::OnUIButtonClick(const std::string& btnName) {
  if (btnName != "back") return;
  HubFx::Click();
  Hide();
}

}  // namespace home
