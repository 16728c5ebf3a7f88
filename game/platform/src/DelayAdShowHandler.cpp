// The interstitial pacing timer, which outlives scene changes.
#include "platform/DelayAdShowHandler.h"

#include "core/GameVar.h"
#include "engine/Time.h"
#include "platform/CoreAdmob.h"

namespace platform {

void DelayAdShowHandler::Awake() {
  Instance = this;
  engine::GameObject* root = &gameObject();
  while (root->parent()) root = root->parent();
  engine::GameObject::DontDestroyOnLoad(root);
}

void DelayAdShowHandler::Update() {
  timer += engine::Time::deltaTime();
  if (timer >= 360) {
    core::GameVar::canShowAd = true;
    timer = 0;
    requestedThisRound_ = false;
  } else if (requestAd) {
    if (CoreAdmob::instance) CoreAdmob::instance->RequestInterstitial();
    requestAd = false;
  } else if (timer > 260 && timer < 261 && !requestedThisRound_) {
    // A frame longer than one second can skip this window; the next interstitial is then
    // loaded by the show that finds none ready.
    requestAd = true;
    requestedThisRound_ = true;
  }
}

void DelayAdShowHandler::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace platform
