// The reward holder writes its records into the profile before saving it; without a holder
// (a scene opened on its own) the profile alone is saved.
#include "home/Saving.h"

#include "core/GameRewards.h"
#include "core/LocalPlayer.h"

namespace home {

void SaveProfileNow() {
  if (core::GameRewards::instance) core::GameRewards::instance->SaveRewardData();
  else core::LocalPlayer::Get().SaveLocalPlayer();
}

}  // namespace home
