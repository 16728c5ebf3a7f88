// The count-up of a won round's credit and the banner of a big hand.
#include "videopoker/WinCelebration.h"

#include <cmath>

#include "core/CommonExtensions.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace videopoker {

// Counts a won credit up on screen and, for a big hand, pulses a banner meanwhile. Play starts the
// CountUp coroutine and keeps its handle in running; it calls Stop first, so two counts never
// write the same text. The hand list here supplies the flag for the larger show, and missing
// labels or banner are skipped.
bool WinCelebration::IsBigHand(WinningHand hand) {
  switch (hand) {
    case WinningHand::FourDeuces:
    case WinningHand::WildRoyalFlush:
    case WinningHand::StraightFlushDeuce:
    case WinningHand::FiveOfAKind:
    case WinningHand::FourOfAKindDeuce:
    case WinningHand::RoyalFlush:
    case WinningHand::StraightFlush:
    case WinningHand::FourAcesWithAny234:
    case WinningHand::Four2s3s4swithAce234:
    case WinningHand::FourAces:
    case WinningHand::Four2s3s4s:
    case WinningHand::Four5sThroughKs:
    case WinningHand::FourOfAKind:
    case WinningHand::FourAcesThree234:
    case WinningHand::Four234ThreeA234:
    case WinningHand::SevenCardStraightFlush:
    case WinningHand::FourOfAKindThreeOfAKind:
    case WinningHand::StraightFlushwithSevenCards:
      return true;
    default:
      return false;
  }
}

void WinCelebration::Play(std::int64_t credited, bool big) {
  Stop();
  // Stop has already run, so a round without credit still ends an earlier celebration.
  if (credited <= 0) return;
  running = StartCoroutine(CountUp(credited, big));
}

void WinCelebration::Stop() {
  StopCoroutine(running);
  running = {};
  // A stopped count never reaches its own hiding line, so the banner is hidden here.
  if (banner != nullptr) banner->SetActive(false);
}

void WinCelebration::Show(std::int64_t amount, bool big) {
  const std::string figure = core::CommonExtensions::ToKMBT(amount);
  if (totalWinText != nullptr) totalWinText->text = "Total Win: " + figure;
  if (big && bannerAmount != nullptr) bannerAmount->text = "+" + figure;
}

engine::Routine WinCelebration::CountUp(std::int64_t credited, bool big) {
  if (big && banner != nullptr) banner->SetActive(true);
  const float seconds = big ? kBigCountSeconds : kCountSeconds;
  for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::deltaTime()) {
    const float t = elapsed / seconds;
    // Halfway through, t is 0.5 and eased is 0.75, so a credit of 200 already shows 150.
    const double eased = 1 - (1 - t) * (1 - t);  // quick at first, slowing to the figure
    Show(static_cast<std::int64_t>(std::floor(static_cast<double>(credited) * eased)), big);
    if (big && banner != nullptr) banner->transform.scale = engine::Vec2{1, 1} * (1 + 0.06f * std::sin(elapsed * 9));
    co_await engine::NextFrame{};
  }
  // The loop ends without showing the full amount, so the exact credit is set here.
  Show(credited, big);
  if (!big || banner == nullptr) co_return;
  banner->transform.scale = {1, 1};
  co_await engine::WaitForSeconds{kBigHoldSeconds};
  banner->SetActive(false);
}

}  // namespace videopoker
