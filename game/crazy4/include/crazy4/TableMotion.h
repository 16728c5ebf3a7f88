// The table's flying chips and cards and the dealer's card flips. Each is a routine that only
// moves pictures: chips between the rack, the bet spots and the dealer's stack, cards from the
// deck to their slots and back to the stack. The table owns one and starts its routines on
// its own object, so they stop with the table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace crazy4 {

class TableMotion {
 public:
  // Scene references, found by the table.
  engine::GameObject* chipsAnimationLayer = nullptr;
  engine::GameObject* movingChipTemplate = nullptr;
  engine::GameObject* movingCardTemplate = nullptr;
  engine::GameObject* BetsRootParent = nullptr;
  engine::GameObject* stackImage = nullptr;
  engine::GameObject* CardImage = nullptr;
  engine::GameObject* ControlButtons = nullptr;
  std::array<std::string, 4> tableChipsTypes;  // chip picture of each rack index
  std::vector<std::string> TableCards;         // 52 faces by picture number, the back at 52

  static constexpr int kCardBack = 52;
  // Flight speed in reference units per second; one unit is 1/180 of the screen's width.
  static constexpr float kSpeed = 400;

  // A chip of rack index `selectedChip` flies from its rack button to `target`, which shows on
  // arrival; the control button at child index 2 of ControlButtons then unlocks.
  engine::Routine PlaceChipAtLine(engine::GameObject* target, std::int32_t selectedChip);
  // `start` hides at once and a chip flies from it back to its rack button.
  engine::Routine ChipTowardsBottom(engine::GameObject* start, std::int32_t selectedChip);
  // `start` hides at once and a chip flies from it to the dealer's stack.
  engine::Routine ChipTowardsStack(engine::GameObject* start, std::int32_t selectedChip);
  // A chip flies from the dealer's stack to `start`.
  engine::Routine ChipfromStack(engine::GameObject* start, std::int32_t selectedChip);
  // A card flies from the deck to `target`, which shows face `cardposition` when `type` is true,
  // else the back.
  engine::Routine DealCardsAtPoistions(std::int32_t cardposition, engine::GameObject* target, bool type);
  // `target` hides at once and a card flies from it to the dealer's stack.
  engine::Routine ClearCardsAtPoistions(std::int32_t cardposition, engine::GameObject* target, bool type);
  // The card image `child` turns over and shows face `cardIndex` after half a second.
  engine::Routine FlipCards(engine::GameObject* child, std::int32_t cardIndex);
  // Moves `piece` from `from` to `to` in a straight line; the flight takes about
  // distance-in-units / (kSpeed x speedFactor) seconds. Stops early if the piece is destroyed.
  static engine::Routine MoveAnimation(engine::GameObject* piece, engine::Vec2 from, engine::Vec2 to,
                                       float speedFactor);

  // Ends every flight in the air: the pieces go and no arrival shows anything, so chips taken
  // back while flying never land as chips with no bet. The locked control button unlocks, as
  // no landing is awaited any more.
  void CancelFlights();

  // The picture a moving chip of rack index `selectedChip` shows (index 3 for anything above 2).
  const std::string& ChipSprite(std::int32_t selectedChip) const;
  const std::string& CardSprite(std::int32_t cardposition) const;

 private:
  engine::GameObject* RackButton(std::int32_t selectedChip) const;
  engine::GameObject& NewChip(std::int32_t selectedChip) const;
  engine::GameObject& NewCard() const;
  engine::Routine Fly(engine::GameObject& piece, engine::GameObject* from, engine::GameObject* to, float speedFactor);
  void UnlockControl() const;

  std::uint32_t flights_ = 0;  // raised by CancelFlights; a flight of an older value has no arrival
};

}  // namespace crazy4
