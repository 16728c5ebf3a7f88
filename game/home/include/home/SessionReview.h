// The session review: after a session at a machine or the table (and for any past session from
// the history), the rounds played, coins won or lost, the expected return achieved as a share
// of the best play's, luck and the cost of mistakes in coins at the stakes played, the three
// costliest decisions (each opens its replay) and a chart of three cumulative lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "coach/SessionFigures.h"
#include "engine/Behaviour.h"

namespace engine {
class Chart;
class Text;
}  // namespace engine

namespace home {

// One reviewed round: which record it is, how the costliest list names it, and its coins.
struct ReviewEntry {
  std::int64_t recordId = 0;
  std::string label;  // "Round 12: Jacks or Better"
  coach::ReviewRound round;
};

class SessionReview : public engine::BehaviourOf<SessionReview> {
 public:
  static SessionReview* instance;  // the live hub's review, set at Awake

  engine::GameObject* panel = nullptr;  // "SessionReviewPanel"
  engine::Text* heading = nullptr;      // "Board/Heading": what was played, and when
  std::vector<engine::Text*> values;    // "Board/Value0".."Value4": rounds, won, return, luck, mistakes
  engine::Chart* chart = nullptr;
  std::vector<engine::GameObject*> costly;  // "Costly0".."Costly2": buttons with a "Label" child
  bool isActive = false;
  // Opens the replay of a record; set by the history panel.
  std::function<void(std::int64_t recordId)> openReplay;

  const char* TypeName() const override { return "SessionReview"; }
  void Awake() override;
  // Back at the hub after rounds at a machine or the table: their review. The newest round
  // reviewed or seen at the hub is kept with the profile, so rounds played before the game was
  // quit at a machine or the table are reviewed at the next start.
  void Start() override;
  void OnDestroy() override;

  // Shows the review of `entries` (oldest first) under `heading`. Returns false, showing
  // nothing, when there is no round.
  bool Display(const std::string& headingText, std::vector<ReviewEntry> entries);
  void Hide();
  // A tap on the costliest decision `index` (0..2).
  void OnCostlyClick(int index);

  const coach::SessionFigures& Figures() const { return shown_; }

  // Coins in the short form with a sign and at most three significant digits: "+$340", "-$1.5K",
  // "+$242K", "$817", "$0.43"; "$0" when it rounds to nothing.
  static std::string SignedCoins(double coins, bool withPlus);

 private:
  std::vector<ReviewEntry> entries_;
  coach::SessionFigures shown_;
};

}  // namespace home
