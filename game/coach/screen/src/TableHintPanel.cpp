// The table's hint panel and costly-decision warning.
#include "coachscreen/TableHintPanel.h"

#include <cmath>
#include <cstdio>
#include <optional>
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

// The plus flag writes the sign on gains too: 0.5 becomes "+0.500" and -1 becomes "-1.000".
std::string ValueText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.3f", value);
  return text;
}

// A missing parent, child or label is skipped silently. The path may be nested, as in
// "Board/Anyway/Label".
void SetText(engine::GameObject* parent, const char* path, const std::string& text) {
  auto* object = parent ? parent->FindChild(path) : nullptr;
  if (auto* label = object ? object->GetComponent<engine::Text>() : nullptr) label->text = text;
}

// The decisions the table takes now: it refuses a Play bet the balance cannot cover.
struct TableOffer {
  bool play1 = true;
  bool play3 = true;  // the balance covers 3x the Ante; the hand must allow it too

  // Play 3X needs both the balance and a value in the advice. Callers test this before ValueOf, so
  // an absent 3X value isn't read for a choice that is not on offer.
  bool Takes(TableChoice choice, const TableAdvice& advice) const {
    switch (choice) {
      case TableChoice::Fold: return true;
      case TableChoice::Play1: return play1;
      case TableChoice::Play3: return play3 && advice.play3.has_value();
    }
    return false;
  }
};

TableOffer OfferAt(const crazy4::OfflineTable& table) {
  return {table.CoversPlay(1), table.CoversPlay(3)};
}

// The order decides ties: the comparisons below are strict, so the earlier entry wins.
constexpr TableChoice kChoices[] = {TableChoice::Fold, TableChoice::Play1, TableChoice::Play3};

// The best of the choices the table takes now, in the order of `TableAdvice::Best`.
TableChoice BestOf(const TableAdvice& advice, const TableOffer& offer) {
  // Fold is a sound starting point because it is always taken. If Play 1X is worth exactly as much
  // as folding, the answer stays Fold.
  TableChoice best = TableChoice::Fold;
  for (TableChoice c : kChoices)
    if (offer.Takes(c, advice) && advice.ValueOf(c) > advice.ValueOf(best)) best = c;
  return best;
}

// The runner-up of the choices on offer, for the hint's comparison; none when only one is.
std::optional<TableChoice> RunnerUp(const TableAdvice& advice, const TableOffer& offer) {
  const TableChoice best = BestOf(advice, offer);
  std::optional<TableChoice> second;
  for (TableChoice c : kChoices) {
    if (c == best || !offer.Takes(c, advice)) continue;
    // The first choice that qualifies is taken whatever its value; later ones must beat it. With
    // Fold as the only choice on offer, nothing qualifies and the result is empty.
    if (!second || advice.ValueOf(c) > advice.ValueOf(*second)) second = c;
  }
  return second;
}

void FillRow(engine::GameObject& panel, const char* row, const char* name, const TableAdvice& advice,
             const TableOffer& offer, TableChoice choice) {
  auto* object = panel.FindChild(row);
  if (!object) return;
  const bool offered = offer.Takes(choice, advice);
  const bool best = offered && BestOf(advice, offer) == choice;
  // Separates the two reasons for a refused row: a 3X without a value in the advice reads "not
  // offered", while a choice the hand allows but the balance can't cover reads "no balance".
  const bool allowed = choice != TableChoice::Play3 || advice.play3.has_value();
  SetText(object, "Name", name);
  SetText(object, "Value", offered ? ValueText(advice.ValueOf(choice)) : allowed ? "no balance" : "not offered");
  if (auto* mark = object->FindChild("Best")) mark->SetActive(best);
  if (auto* image = object->GetComponent<engine::Image>())
    image->color = best ? engine::Color::Rgb(0xffd54a, 0.35f) : engine::Color::Rgb(0x000000, 0.25f);
}


// The table coach's values as the round record keeps them: to 12 decimals.
rules::Fraction RecordedValue(double value) {
  // A value of 0.25 is passed on as 250000000000 over this scale. The scaled number must fit 64
  // bits, which limits values to about 9.2 million either way.
  constexpr std::int64_t kScale = 1'000'000'000'000;
  return {std::llround(value * static_cast<double>(kScale)), kScale};
}

// Gives the Play bet as a multiple of the Ante, with 0 for Fold, the same numbering the round
// judge receives as its decision.
int PlayOf(TableChoice choice) { return choice == TableChoice::Play3 ? 3 : choice == TableChoice::Play1 ? 1 : 0; }

}  // namespace

const char* TableHintPanel::PlainRule() {
  return "Play 1X with ace high or better, play 3X whenever the table offers it (a pair of aces "
         "or better), and fold king high or less.";
}

void TableHintPanel::Start() {
  if (auto* table = Table()) {
    table->SetRoundJudge([this, alive = gameObject().AliveToken()](int decision) -> std::optional<rules::CoachVerdict> {
      // The table may still hold this callback after the panel is destroyed, so the token is
      // tested before anything touches this. Outside a decision there is no verdict, and AdviceNow
      // would lack its five cards.
      if (alive.expired() || !AtDecision()) return std::nullopt;
      const TableAdvice advice = AdviceNow();
      const TableChoice best = BestOf(advice, OfferAt(*Table()));
      const TableChoice chosen = decision == 3 ? TableChoice::Play3 : decision == 1 ? TableChoice::Play1 : TableChoice::Fold;
      rules::CoachVerdict verdict;
      verdict.present = true;
      verdict.bestPlay = PlayOf(best);
      verdict.bestValue = RecordedValue(advice.ValueOf(best));
      verdict.chosenValue = RecordedValue(advice.ValueOf(chosen));
      return verdict;
    });
    table->SetDecisionReview(
        [this, alive = gameObject().AliveToken()](const std::string& decision, std::function<void()> make) {
          // With the panel gone the decision still has to happen, so it is made directly instead
          // of being dropped.
          if (alive.expired()) return make();
          Review(decision, std::move(make));
        });
  }
  if (panel) panel->SetActive(false);
  if (warning) warning->SetActive(false);
}

void TableHintPanel::Update() {
  const bool deciding = AtDecision();
  // The hint can't be asked for while the warning is open.
  if (hintButton) hintButton->SetActive(deciding && !(warning && warning->activeSelf()));
  if (!deciding) {
    HideHint();
    // The decision ended with the warning still up, so the held-back action is discarded along
    // with it.
    if (warning && warning->activeSelf()) OnChangeClick();
  }
}

crazy4::OfflineTable* TableHintPanel::Table() const { return table; }

// Guards AdviceNow and OfferAt, which use the table unchecked: it must exist and show at least
// five cards. The visible "bet1" button is the final sign that the player can choose.
bool TableHintPanel::AtDecision() const {
  const auto* table = Table();
  if (!table || table->BettingPhase() || table->Folded() || table->Cards().size() < 5 || !table->Controls()) return false;
  const auto* play = table->Controls()->FindChild("bet1");
  return play && play->activeInHierarchy();
}

// Call only while AtDecision() is true; neither the table nor the card count is tested here.
TableAdvice TableHintPanel::AdviceNow() const {
  const auto* table = Table();
  TableHand hand{};
  for (int i = 0; i < 5; ++i) hand[i] = table->Cards()[i].PictureNumber();  // the player's five
  const auto ante = static_cast<double>(table->Bets().ValueOf(crazy4::kAnteBox));
  const auto queens = static_cast<double>(table->Bets().ValueOf(crazy4::kQueensUp));
  // The side bet goes in as a share of the Ante: 50 on an Ante of 100 gives 0.5. A zero Ante gives
  // 0 instead of a division by zero.
  return TableCoach::Instance().Advise(hand, ante > 0 ? queens / ante : 0.0);
}

void TableHintPanel::OnHintClick() {
  if (!panel || !AtDecision()) return;
  const TableAdvice advice = AdviceNow();
  // One offer serves the rows, the best choice and the runner-up, so they all agree on what the
  // balance covers.
  const TableOffer offer = OfferAt(*Table());
  FillRow(*panel, "Fold", "FOLD", advice, offer, TableChoice::Fold);
  FillRow(*panel, "Play1", "PLAY 1X", advice, offer, TableChoice::Play1);
  FillRow(*panel, "Play3", "PLAY 3X", advice, offer, TableChoice::Play3);
  const TableChoice best = BestOf(advice, offer);
  const std::optional<TableChoice> second = RunnerUp(advice, offer);
  const std::string why = second ? std::string(NameOf(best)) + ": " + ValueText(advice.ValueOf(best)) +
                                       " per Ante against " + ValueText(advice.ValueOf(*second)) + " for " +
                                       NameOf(*second) + "."
                                 : std::string(NameOf(best)) + " is the only decision your balance allows.";
  SetText(panel, "Reason", why + "\n" + PlainRule());
  panel->SetActive(true);
}

void TableHintPanel::HideHint() {
  if (panel && panel->activeSelf()) panel->SetActive(false);
}

// Each path either calls make at once or stores it in pending for the warning's buttons to run or
// drop.
void TableHintPanel::Review(const std::string& decision, std::function<void()> make) {
  // Any text other than "Fold" and "bet3" is treated as Play 1X.
  const TableChoice chosen = decision == "Fold" ? TableChoice::Fold
                             : decision == "bet3" ? TableChoice::Play3
                                                  : TableChoice::Play1;
  if (!warning || !CoachSettings::WarningsOn() || !AtDecision()) return make();
  const TableAdvice advice = AdviceNow();
  const TableOffer offer = OfferAt(*Table());
  // A choice the table refuses gets the table's own answer, not the coach's.
  if (!offer.Takes(chosen, advice)) return make();
  const TableChoice best = BestOf(advice, offer);
  // Only a loss above the threshold warns; one exactly equal to it goes through.
  if (advice.ValueOf(best) - advice.ValueOf(chosen) <= kNoticeableLoss) return make();
  // Stored before the warning opens, so its Anyway button has an action to run.
  pending = std::move(make);
  HideHint();
  ShowWarning(chosen, best, advice);
}

// Needs a non-null warning, which Review has checked. Only the chosen and best decisions are
// compared.
void TableHintPanel::ShowWarning(TableChoice chosen, TableChoice best, const TableAdvice& advice) {
  const double loss = advice.ValueOf(best) - advice.ValueOf(chosen);
  const std::int64_t ante = Table()->Bets().ValueOf(crazy4::kAnteBox);
  // Values are per Ante: a loss of 0.03 at an Ante of 500 is 15. A loss of 0.02 at an Ante of 10
  // is 0.2, rounds to 0 and is worded "less than $1".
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
  // Taken out and cleared before it runs, so if the action leads to another review, the new
  // pending action isn't wiped afterwards.
  auto make = std::move(pending);
  pending = {};
  // The decision may have lapsed since the warning opened, in which case the action is dropped.
  if (make && AtDecision()) make();
}

void TableHintPanel::OnChangeClick() {
  if (warning) warning->SetActive(false);
  // Dropping the action leaves the decision unmade, so the player can choose again.
  pending = {};
}

}  // namespace coach
