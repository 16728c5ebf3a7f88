// Flights of chips and cards across the table, and the dealer's card flips.
#include "crazy4/TableMotion.h"

#include <algorithm>
#include <memory>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Time.h"

namespace crazy4 {
namespace {

// Runs the table's flights as coroutines: each clones a template into chipsAnimationLayer, moves
// the clone through Fly and MoveAnimation, and then destroys it. The counter flights_ marks
// cancellation: CancelFlights raises it, and PlaceChipAtLine and DealCardsAtPoistions compare it
// after their flight so that a cancelled one does not reveal its target. Alive tokens tell a
// resumed coroutine whether an object it waited on still exists.
constexpr float kReferenceWidth = 1920;
// Screen units per reference width, as the speed is measured.
constexpr float kUnitsPerWidth = 180;
constexpr float kChipLifetime = 2;

void Show(engine::GameObject* object, bool visible) {
  if (object) object->SetActive(visible);
}

}  // namespace

// Values 0 to 2 pick their own entry and anything else, such as -1 or 7, picks entry 3, so
// tableChipsTypes needs at least four entries.
const std::string& TableMotion::ChipSprite(std::int32_t selectedChip) const {
  return tableChipsTypes[static_cast<std::size_t>(selectedChip >= 0 && selectedChip <= 2 ? selectedChip : 3)];
}

// The result is a reference, so an index out of range answers with a static empty string that
// outlives the call.
const std::string& TableMotion::CardSprite(std::int32_t cardposition) const {
  static const std::string none;
  if (cardposition < 0 || static_cast<std::size_t>(cardposition) >= TableCards.size()) return none;
  return TableCards[static_cast<std::size_t>(cardposition)];
}

// The second limit covers a rack with fewer than four buttons: chip 3 on a rack of two gives child
// 1.
engine::GameObject* TableMotion::RackButton(std::int32_t selectedChip) const {
  if (!BetsRootParent || BetsRootParent->childCount() == 0) return nullptr;
  auto index = static_cast<std::size_t>(std::clamp<std::int32_t>(selectedChip, 0, 3));
  return BetsRootParent->GetChild(std::min(index, BetsRootParent->childCount() - 1));
}

engine::GameObject& TableMotion::NewChip(std::int32_t selectedChip) const {
  auto& chip = engine::GameObject::Instantiate(*movingChipTemplate, chipsAnimationLayer);
  chip.SetActive(true);
  if (auto* image = chip.GetComponent<engine::Image>()) {
    image->sprite = ChipSprite(selectedChip);
    image->color = engine::Color::White();
  }
  // A chip never outlives its flight by long, even if something stops the flight.
  engine::GameObject::Destroy(&chip, kChipLifetime);
  return chip;
}

engine::GameObject& TableMotion::NewCard() const {
  auto& card = engine::GameObject::Instantiate(*movingCardTemplate, chipsAnimationLayer);
  card.SetActive(true);
  if (auto* image = card.GetComponent<engine::Image>()) image->sprite = CardSprite(kCardBack);
  return card;
}

// With either end missing it finishes at once without moving the piece, and the caller carries on
// as if the flight had landed.
engine::Routine TableMotion::Fly(engine::GameObject& piece, engine::GameObject* from, engine::GameObject* to,
                                 float speedFactor) {
  if (from && to) co_await MoveAnimation(&piece, from->WorldPosition(), to->WorldPosition(), speedFactor);
}

void TableMotion::UnlockControl() const {
  if (ControlButtons && ControlButtons->childCount() > 2)
    if (auto* button = ControlButtons->GetChild(2)->GetComponent<engine::Button>()) button->interactable = true;
}

void TableMotion::CancelFlights() {
  // Destroying a piece does not end the coroutine waiting on it, so the changed number is what
  // tells it to stop when it resumes.
  ++flights_;
  for (std::size_t i = 0; chipsAnimationLayer && i < chipsAnimationLayer->childCount(); ++i)
    engine::GameObject::Destroy(chipsAnimationLayer->GetChild(i));
  // A cancelled PlaceChipAtLine returns before its own unlock, so the control is released here.
  UnlockControl();
}

engine::Routine TableMotion::PlaceChipAtLine(engine::GameObject* target, std::int32_t selectedChip) {
  auto& chip = NewChip(selectedChip);
  // Taken before the wait, since the target may be destroyed during the flight. A null target gets
  // an empty token, which counts as expired.
  auto alive = target ? target->AliveToken() : std::weak_ptr<void>();
  const std::uint32_t flight = flights_;
  co_await Fly(chip, RackButton(selectedChip), target, 1);
  // The chip needs no Destroy on this path: CancelFlights has taken it, or the timed Destroy set
  // in NewChip will.
  if (alive.expired() || flight != flights_) co_return;
  Show(target, true);
  UnlockControl();
  engine::GameObject::Destroy(&chip);
}

engine::Routine TableMotion::ChipTowardsBottom(engine::GameObject* start, std::int32_t selectedChip) {
  auto& chip = NewChip(selectedChip);
  Show(start, false);
  co_await Fly(chip, start, RackButton(selectedChip), 0.9f);
  engine::GameObject::Destroy(&chip);
}

engine::Routine TableMotion::ChipTowardsStack(engine::GameObject* start, std::int32_t selectedChip) {
  auto& chip = NewChip(selectedChip);
  Show(start, false);
  co_await Fly(chip, start, stackImage, 1);
  engine::GameObject::Destroy(&chip);
}

engine::Routine TableMotion::ChipfromStack(engine::GameObject* start, std::int32_t selectedChip) {
  auto& chip = NewChip(selectedChip);
  co_await Fly(chip, stackImage, start, 0.9f);
  engine::GameObject::Destroy(&chip);
}

engine::Routine TableMotion::DealCardsAtPoistions(std::int32_t cardposition, engine::GameObject* target, bool type) {
  auto& card = NewCard();
  auto alive = target ? target->AliveToken() : std::weak_ptr<void>();
  const std::uint32_t flight = flights_;
  co_await Fly(card, CardImage, target, 1.5f);
  // Tested before anything else because CancelFlights has already destroyed the card. A lost
  // target alone does not return here, since cards have no timed Destroy and this one must still
  // be removed below.
  if (flight != flights_) co_return;
  if (!alive.expired()) {
    Show(target, true);
    if (auto* image = target->GetComponent<engine::Image>()) {
      // A false type deals the card face down.
      image->sprite = CardSprite(type ? cardposition : kCardBack);
      image->color = engine::Color::White();
    }
  }
  engine::GameObject::Destroy(&card);
}

engine::Routine TableMotion::ClearCardsAtPoistions(std::int32_t /*cardposition*/, engine::GameObject* target,
                                                   bool /*type*/) {
  auto& card = NewCard();
  Show(target, false);
  co_await Fly(card, target, stackImage, 1.5f);
  engine::GameObject::Destroy(&card);
}

engine::Routine TableMotion::FlipCards(engine::GameObject* child, std::int32_t cardIndex) {
  if (!child) co_return;
  auto alive = child->AliveToken();
  // The card turns edge-on over the half second, then shows its face square again.
  constexpr float kTurn = 0.5f;
  for (float i = kTurn; i >= 0; i -= engine::Time::deltaTime()) {
    // The angle grows from 0 to 90 degrees as i falls from 0.5 to 0; at i = 0.25 it is 45.
    child->transform.rotationY = 90 * (1 - i / kTurn);
    co_await engine::NextFrame{};
    // The card may be destroyed while waiting for the next frame, so the token is checked before
    // child is touched again.
    if (alive.expired()) co_return;
  }
  child->transform.rotationY = 0;
  if (auto* image = child->GetComponent<engine::Image>()) image->sprite = CardSprite(cardIndex);
}

engine::Routine TableMotion::MoveAnimation(engine::GameObject* piece, engine::Vec2 from, engine::Vec2 to,
                                           float speedFactor) {
  if (!piece) co_return;
  auto alive = piece->AliveToken();
  piece->SetWorldPosition(from);
  // Scales the distance to the units of kSpeed: 960 becomes 960 * 180 / 1920 = 90. The flight time
  // is about d / (speedFactor * kSpeed), so a factor of 1.5 takes two thirds of the time.
  const float d = (to - from).Length() * kUnitsPerWidth / kReferenceWidth;
  float t = 0;
  // The token comes first because the next test reads the piece. The flight ends within one unit
  // of the goal, and d > 0 keeps a zero distance from reaching the division below.
  while (!alive.expired() && (piece->WorldPosition() - to).Length() > 1 && d > 0) {
    // Clamping t stops a long frame from carrying the piece past the goal; at 1 it lands on it and
    // the loop ends.
    piece->SetWorldPosition(from + (to - from) * engine::Clamp01(t));
    t += speedFactor * engine::Time::deltaTime() * kSpeed / d;
    co_await engine::WaitForSeconds{0.01f};
  }
}

}  // namespace crazy4
