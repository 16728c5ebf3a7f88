// The coach at the table. At the decision, "TableHint" shows what folding, playing 1× and
// playing 3× are worth over every dealer hand, per unit of Ante, with the best marked; while
// the coach's warnings are on, a decision that costs noticeably more than the best first asks
// "Fold anyway" (or "Play anyway") or "Change decision". Only the decisions the balance covers
// are weighed. The values are those of an unbiased deal.
#pragma once

#include <functional>
#include <string>

#include "coach/TableCoach.h"
#include "engine/Behaviour.h"

namespace crazy4 {
class OfflineTable;
}

namespace coach {

class TableHintPanel : public engine::BehaviourOf<TableHintPanel> {
 public:
  // A decision giving away more than this share of the Ante on average is a mistake.
  static constexpr double kNoticeableLoss = 0.02;

  // --- scene references, set by the layout ---
  engine::GameObject* hintButton = nullptr;  // "TableHint"
  engine::GameObject* panel = nullptr;       // rows "Fold", "Play1", "Play3" with "Value" and "Best"
  engine::GameObject* warning = nullptr;     // a modal: "Board/Message", "Board/Anyway", "Board/Change"
  crazy4::OfflineTable* table = nullptr;     // the scene's table; null, the coach stays silent

  const char* TypeName() const override { return "TableHintPanel"; }
  void Start() override;
  void Update() override;

  void OnHintClick();
  void HideHint();
  void OnAnywayClick();
  void OnChangeClick();

  // The plain rule nearest the exact play, in players' words.
  static const char* PlainRule();

 private:
  crazy4::OfflineTable* Table() const;
  bool AtDecision() const;
  TableAdvice AdviceNow() const;
  void Review(const std::string& decision, std::function<void()> make);
  void ShowWarning(TableChoice chosen, TableChoice best, const TableAdvice& advice);

  std::function<void()> pending;
};

}  // namespace coach
