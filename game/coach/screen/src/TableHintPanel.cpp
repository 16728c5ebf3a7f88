// The table's hint panel and costly-decision warning.
#include "coachscreen/TableHintPanel.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "coachscreen/CoachSettings.h"
#include "core/CommonExtensions.h"
#include "crazy4/OfflinePokerBetStruct.h"
#include "crazy4/OfflineTable.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace coach {
namespace {

const char* NameOf(TableChoice choice) {
  switch (choice) {
    case TableChoice::Fold: return "FOLD";
    case TableChoice::Play1: return "PLAY 1X";
    case TableChoice::Play3: return "PLAY 3X";
  }
  return "";
}

std::string ValueText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.3f", value);
  return text;
}

void SetText(engine::GameObject* parent, const char* path, const std::string& text) {
  auto* object = parent ? parent->FindChild(path) : nullptr;
  if (auto* label = object ? object->GetComponent<engine::Text>() : nullptr) label->text = text;
}

// The runner-up of the choices on offer, for the hint's comparison.
TableChoice RunnerUp(const TableAdvice& advice) {
  const TableChoice best = advice.Best();
  TableChoice second = best == TableChoice::Fold ? TableChoice::Play1 : TableChoice::Fold;
  for (TableChoice c : {TableChoice::Fold, TableChoice::Play1, TableChoice::Play3}) {
    if (c == best || (c == TableChoice::Play3 && !advice.play3)) continue;
    if (advice.ValueOf(c) > advice.ValueOf(second)) second = c;
  }
  return second;
}

}  // namespace

const char* TableHintPanel::PlainRule() {
  return "Play 1X with ace high or better, play 3X whenever the table offers it (a pair of aces "
         "or better), and fold king high or less.";
}

void TableHintPanel::Start() {
  if (auto* table = Table()) {
    table->reviewDecision = [this, alive = gameObject().AliveToken()](const std::string& decision,
                                                                       std::function<void()> make) {
      if (alive.expired()) return make();
      Review(decision, std::move(make));
    };
  }
  if (panel) panel->SetActive(false);
  if (warning) warning->SetActive(false);
}

void TableHintPanel::Update() {
  const bool deciding = AtDecision();
  if (hintButton) hintButton->SetActive(deciding && !(warning && warning->activeSelf()));
  if (!deciding) {
    HideHint();
    if (warning && warning->activeSelf()) OnChangeClick();
  }
}

crazy4::OfflineTable* TableHintPanel::Table() const { return crazy4::OfflineTable::instance; }

bool TableHintPanel::AtDecision() const {
  const auto* table = Table();
  if (!table || table->ante || table->isFold || table->AllCards.size() != 10 || !table->ControlButtons) return false;
  const auto* play = table->ControlButtons->FindChild("bet1");
  return play && play->activeInHierarchy();
}

TableAdvice TableHintPanel::AdviceNow() const {
  const auto* table = Table();
  TableHand hand{};
  for (int i = 0; i < 5; ++i) hand[i] = table->AllCards[i].PictureNumber();  // the player's five
  const auto ante = static_cast<double>(table->tableBets.ValueOf(crazy4::kAnteBox));
  const auto queens = static_cast<double>(table->tableBets.ValueOf(crazy4::kQueensUp));
  return TableCoach::Instance().Advise(hand, ante > 0 ? queens / ante : 0.0);
}

void TableHintPanel::FillRow(const char* row, const char* name, const TableAdvice& advice, TableChoice choice) {
  auto* object = panel->FindChild(row);
  if (!object) return;
  const bool offered = choice != TableChoice::Play3 || advice.play3.has_value();
  const bool best = offered && advice.Best() == choice;
  SetText(object, "Name", name);
  SetText(object, "Value", offered ? ValueText(advice.ValueOf(choice)) : "not offered");
  if (auto* mark = object->FindChild("Best")) mark->SetActive(best);
  if (auto* image = object->GetComponent<engine::Image>())
    image->color = best ? engine::Color::Rgb(0xffd54a, 0.35f) : engine::Color::Rgb(0x000000, 0.25f);
}

void TableHintPanel::OnHintClick() {
  if (!panel || !AtDecision()) return;
  const TableAdvice advice = AdviceNow();
  FillRow("Fold", "FOLD", advice, TableChoice::Fold);
  FillRow("Play1", "PLAY 1X", advice, TableChoice::Play1);
  FillRow("Play3", "PLAY 3X", advice, TableChoice::Play3);
  const TableChoice best = advice.Best(), second = RunnerUp(advice);
  SetText(panel, "Reason",
          std::string(NameOf(best)) + ": " + ValueText(advice.ValueOf(best)) + " per Ante against " +
              ValueText(advice.ValueOf(second)) + " for " + NameOf(second) + ".\n" + PlainRule());
  panel->SetActive(true);
}

void TableHintPanel::HideHint() {
  if (panel && panel->activeSelf()) panel->SetActive(false);
}

void TableHintPanel::Review(const std::string& decision, std::function<void()> make) {
  const TableChoice chosen = decision == "Fold" ? TableChoice::Fold
                             : decision == "bet3" ? TableChoice::Play3
                                                  : TableChoice::Play1;
  if (!warning || !CoachSettings::WarningsOn() || !AtDecision()) return make();
  const TableAdvice advice = AdviceNow();
  if (advice.ValueOf(advice.Best()) - advice.ValueOf(chosen) <= kNoticeableLoss) return make();
  pending = std::move(make);
  HideHint();
  ShowWarning(chosen, advice);
}

void TableHintPanel::ShowWarning(TableChoice chosen, const TableAdvice& advice) {
  const TableChoice best = advice.Best();
  const double loss = advice.ValueOf(best) - advice.ValueOf(chosen);
  const std::int64_t ante = Table()->tableBets.ValueOf(crazy4::kAnteBox);
  const auto coins = static_cast<std::int64_t>(std::llround(loss * static_cast<double>(ante)));
  const std::string cost = coins < 1 ? "less than $1" : "about $" + core::CommonExtensions::ToKMBT(coins);
  SetText(warning, "Board/Message",
          std::string(NameOf(chosen)) + " returns " + ValueText(advice.ValueOf(chosen)) + " per Ante; " +
              NameOf(best) + " returns " + ValueText(advice.ValueOf(best)) + ".\nThis costs " + cost +
              " on average at your Ante of $" + core::CommonExtensions::ToKMBT(ante) + ".");
  SetText(warning, "Board/Anyway/Label", std::string(NameOf(chosen)) + " ANYWAY");
  warning->SetActive(true);
}

void TableHintPanel::OnAnywayClick() {
  if (warning) warning->SetActive(false);
  auto make = std::move(pending);
  pending = {};
  if (make && AtDecision()) make();
}

void TableHintPanel::OnChangeClick() {
  if (warning) warning->SetActive(false);
  pending = {};
}

}  // namespace coach
