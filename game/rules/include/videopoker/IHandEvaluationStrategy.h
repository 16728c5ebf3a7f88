// The interface of a hand-pattern test, and the base every pattern derives from.
//
// A pattern class answers one question, "do these cards form my pattern?", through IsHand. Each
// class also carries the WinningHand it stands for (kWinningHand) and a Matches(features, cards)
// that tests precomputed HandFeatures, so a rule list counts a hand once and tries every pattern on
// the same counts. IsHand is Matches on freshly counted cards: the two always agree.
#pragma once

#include <string>

#include "videopoker/Card.h"
#include "videopoker/HandFeatures.h"

namespace videopoker {

class IHandEvaluationStrategy {
 public:
  virtual ~IHandEvaluationStrategy() = default;
  // True when the cards form the pattern. May set the pattern's own fields that describe the match;
  // those are meaningful only right after a call that returned true.
  virtual bool IsHand(Hand cards) = 0;
  // A readable name of the pattern, built from those fields where it varies (diagnostics).
  virtual std::string GetHandName() const = 0;
};

template <class Derived>
class HandStrategy : public IHandEvaluationStrategy {
 public:
  bool IsHand(Hand cards) final { return static_cast<Derived*>(this)->Matches(HandFeatures(cards), cards); }
};

}  // namespace videopoker
