// A recorded round replayed step by step: at the machines the deal, the holds (beside the
// coach's), the draw with what the coach's hold would have drawn from the same stream, Draw Blue
// and the result; at the table the bets, the cards, the decision (beside the coach's), the
// dealer and the settlement. "Report this hand" hands the round to the feedback chat; "Review
// session" opens the review of the session the round was played in; a tournament round has
// "Verify" instead, which checks the round on the device once its server seed is revealed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "rules/RoundRecord.h"

namespace engine {
class Text;
}  // namespace engine

namespace home {

struct ReplayStep {
  std::string caption;                 // "Draw"
  std::vector<rules::Card> upper;      // the first row of cards
  std::vector<rules::Card> lower;      // the second row (the dealer's, Draw Blue's, the coach's draw)
  std::vector<int> held;               // slots of the upper row marked HELD
  std::string upperLabel, lowerLabel;  // what each row is
  std::string detail;                  // lines under the cards
  std::vector<int> coachHeld;          // slots of the upper row marked COACH (the coach's hold)
};

struct ReviewEntry;

class ReplayPanel : public engine::BehaviourOf<ReplayPanel> {
 public:
  static constexpr int kRowCards = 7;

  engine::GameObject* panel = nullptr;  // "ReplayPanel"
  // Opens the feedback chat with the round attached: its record's JSON line and a caption.
  std::function<void(std::string record, std::string caption)> report;
  // Shows the review of the round's session: its heading and one entry per round.
  std::function<void(std::string heading, std::vector<ReviewEntry> entries)> openReview;
  bool isActive = false;

  const char* TypeName() const override { return "ReplayPanel"; }
  void Awake() override;

  // Shows the round kept under `id`; false (nothing shown) when it is not kept.
  bool DisplayRound(std::int64_t id);
  void Display(const rules::RoundRecord& record);
  void Hide();
  // "prev", "next", "report", "review", "verify", "back".
  void OnUIButtonClick(const std::string& btnName);

  int StepIndex() const { return step_; }
  const std::vector<ReplayStep>& Steps() const { return steps_; }
  const rules::RoundRecord& Round() const { return record_; }

  // The steps of a round, as the panel shows them.
  static std::vector<ReplayStep> StepsOf(const rules::RoundRecord& record);

 private:
  void ShowStep(int index);
  void Verify();
  // Shows VERIFY's answer in place of the step's lines; "" hides it.
  void ShowVerdict(const std::string& text, bool verified);

  rules::RoundRecord record_;
  std::vector<ReplayStep> steps_;
  int step_ = 0;
};

}  // namespace home
