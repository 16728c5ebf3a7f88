// The machine's deck as a component of "GameManager": the four controllers share it. Its cards
// carry the face sprite ids "card/<rank><suit>" ("card/AS", "card/TD").
#pragma once

#include <memory>

#include "engine/Component.h"
#include "videopoker/Deck.h"

namespace videopoker {

class DeckComponent : public engine::Component {
 public:
  DeckComponent();
  const char* TypeName() const override { return "Deck"; }
  // A deck is never copied: a copy of the object gets a fresh deck in the same setup.
  std::unique_ptr<engine::Component> Clone() const override;

  Deck deck;
};

}  // namespace videopoker
