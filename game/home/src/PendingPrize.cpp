// The waiting prize is one store entry beside the profile; the profile save flushes both at
// once, so the store never holds a prize both waiting and credited.
#include "home/PendingPrize.h"

#include <string>

#include "core/LocalPlayer.h"
#include "core/ValueText.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "home/Saving.h"

namespace home {

const PendingPrize& PendingPrize::Wheel() {
  static constexpr PendingPrize wheel("_wheelprizewaiting");
  return wheel;
}

const PendingPrize& PendingPrize::Bonus() {
  static constexpr PendingPrize bonus("_bonusprizewaiting");
  return bonus;
}

void PendingPrize::Decide(std::int64_t amount) const {
  engine::PlayerPrefs::SetString(key_, std::to_string(amount));
  SaveProfileNow();
}

std::int64_t PendingPrize::Credit() const {
  if (!engine::PlayerPrefs::HasKey(key_)) return 0;
  const std::string stored = engine::PlayerPrefs::GetString(key_);
  const std::int64_t amount = core::ValueText::ParseInt64(stored).value_or(0);
  if (amount < 0 || stored != std::to_string(amount))
    engine::Log::Warn(std::string("The waiting prize under ") + key_ + " is not an amount (" + stored + "); it is dropped");
  engine::PlayerPrefs::DeleteKey(key_);
  if (amount > 0) core::LocalPlayer::Get().balance += amount;
  SaveProfileNow();
  return amount > 0 ? amount : 0;
}

}  // namespace home
