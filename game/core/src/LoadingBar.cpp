// The bar is the Image on the same object.
#include "core/LoadingBar.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Time.h"

namespace core {

void LoadingBar::Start() {
  elapsed_ = 0;
  Show();
}

void LoadingBar::Update() {
  elapsed_ += engine::Time::unscaledDeltaTime();
  Show();
}

void LoadingBar::Show() {
  if (auto* bar = gameObject().GetComponent<engine::Image>())
    bar->fillAmount = duration > 0 ? std::clamp(elapsed_ / duration, 0.f, 1.f) : 1.f;
}

}  // namespace core
