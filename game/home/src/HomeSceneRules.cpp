// Showing and hiding the rules pages.
#include "home/HomeSceneRules.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "platform/HubFx.h"

namespace home {

// Collects numbered pairs of pages and tabs, then shows one page at a time and gives its tab the
// chosen face. Display starts at page 0.
void HomeSceneRules::Awake() {
  panel = gameObject().FindChild("RulesPanel");
  for (int i = 0;; ++i) {
    auto* pageObject = panel ? panel->FindChild("Board/Pages/Page" + std::to_string(i)) : nullptr;
    auto* tab = panel ? panel->FindChild("Board/Tabs/Tab" + std::to_string(i)) : nullptr;
    // Stops at the first number that lacks a page or a tab, so both lists have equal length and
    // ShowPage can use one index for both. With Page0, Page1 and Page3, just the first two are
    // found.
    if (!pageObject || !tab) break;
    pages.push_back(pageObject);
    tabs.push_back(tab);
  }
}

void HomeSceneRules::Display() {
  isActive = true;
  if (panel) panel->SetActive(true);
  ShowPage(0);
}

void HomeSceneRules::Hide() {
  isActive = false;
  if (panel) panel->SetActive(false);
}

void HomeSceneRules::OnUIButtonClick(const std::string& btnName) {
  if (btnName != "back") return;
  platform::HubFx::Click();
  Hide();
}

void HomeSceneRules::ShowPage(int index) {
  if (index < 0 || index >= static_cast<int>(pages.size())) return;
  // Choosing the page already shown makes no sound.
  if (index != page) platform::HubFx::Click();
  page = index;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    pages[i]->SetActive(static_cast<int>(i) == index);
    if (auto* face = tabs[i]->GetComponent<engine::Image>())
      face->sprite = static_cast<int>(i) == index ? chosenTabSprite : tabSprite;
  }
}

}  // namespace home
