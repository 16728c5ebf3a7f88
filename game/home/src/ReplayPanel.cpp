// The steps of a recorded round and the panel that walks through them.
#include "home/ReplayPanel.h"

#include <algorithm>

#include "core/CommonExtensions.h"
#include "core/RoundHistory.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "home/RoundViews.h"
#include "home/SessionReview.h"
#include "platform/HubFx.h"
#include "rules/MachineDeal.h"

namespace home {


namespace {

// Only a Verified outcome is painted in the first colour. A round still waiting for its seed gets
// the second one, just like a refused round.
constexpr engine::Color kVerified = engine::Color::Rgb(0x7fd6a0);
constexpr engine::Color kRefused = engine::Color::Rgb(0xff8a7a);

// "K♦ 10♣": the rank and the suit's sign, as the cards show them.
std::string CardsText(const std::vector<rules::Card>& cards) {
  // The order follows the suit numbers: 0 clubs, 1 diamonds, 2 hearts, 3 spades. Reordering the
  // signs would name the wrong cards in the hold texts.
  static constexpr const char* kSigns[] = {"\u2663", "\u2666", "\u2665", "\u2660"};
  std::string text;
  for (const auto& card : cards) {
    // CardText puts the rank first, and its one-letter "T" is written out as "10" for the reader.
    std::string rank = rules::CardText(card).substr(0, 1);
    text += (text.empty() ? "" : " ") + (rank == "T" ? std::string("10") : rank) + kSigns[card.suit & 3];
  }
  // An empty hold still has to read as a sentence: "You held nothing."
  return text.empty() ? "nothing" : text;
}

// Picks cards by position, in the order the slots are listed: slots {0, 3} of a five-card hand
// give its first and fourth cards. A slot below 0 or past the end is skipped.
std::vector<rules::Card> Slots(const std::vector<rules::Card>& cards, const std::vector<int>& slots) {
  std::vector<rules::Card> kept;
  for (int slot : slots)
    if (slot >= 0 && static_cast<std::size_t>(slot) < cards.size())
      kept.push_back(cards[static_cast<std::size_t>(slot)]);
  return kept;
}

// One bit per held slot: slots {0, 2} give 1 + 4 = 5. Order and repeats make no difference, so two
// holds are equal exactly when their masks are, and the replayed draw takes the same form.
std::uint8_t Mask(const std::vector<int>& slots) {
  std::uint8_t mask = 0;
  for (int slot : slots)
    if (slot >= 0 && slot < 5) mask = static_cast<std::uint8_t>(mask | (1u << slot));
  return mask;
}

// Completes both "You chose to ..." and the coach's line, so the player's choice and the advice
// share one wording: 0 is "fold", 3 is "play 3x".
std::string PlayName(int play) {
  return play == 0 ? "fold" : "play " + std::to_string(play) + "x";
}

// The stage indexes hands and pays alike. A stage the record lacks reads "Nothing" and names no
// pay instead of reading past the end.
std::string PayOf(const rules::RoundRecord& r, std::size_t stage) {
  std::string hand = HandTitle(stage < r.hands.size() ? std::string_view(r.hands[stage]) : std::string_view());
  std::int64_t pay = stage < r.pays.size() ? r.pays[stage] : 0;
  return hand + (pay > 0 ? ", pays " + AmountText(r, pay) : "");
}

// The coach's line and what the player's choice cost, in coins at the stake played.
std::string CoachLine(const rules::RoundRecord& r, const std::string& best) {
  if (!r.coach.present) return "The coach has no advice for this round.";
  auto round = ReviewRoundOf(r);
  auto cost = coach::Subtract(round.bestCredit, round.chosenCredit);
  // The cost is the best credit less the chosen one: 12 against 9.5 costs 2.5 coins. When Subtract
  // yields no value the cost counts as 0, and a cost of 0 or less is worded as agreement.
  double coins = cost ? cost->ToDouble() : 0;
  if (coins <= 0) return "The coach agrees: " + best + ".";
  return "The coach: " + best + ". Your choice cost " + SessionReview::SignedCoins(coins, false) + " on average.";
}

// coachHeld is no parameter and stays empty here. StepsOf sets it afterwards on the one step that
// shows the coach's marks.
ReplayStep MakeStep(std::string caption, std::vector<rules::Card> upper, std::vector<rules::Card> lower,
                    std::vector<int> held, std::string upperLabel, std::string lowerLabel, std::string detail) {
  ReplayStep step;
  step.caption = std::move(caption);
  step.upper = std::move(upper);
  step.lower = std::move(lower);
  step.held = std::move(held);
  step.upperLabel = std::move(upperLabel);
  step.lowerLabel = std::move(lowerLabel);
  step.detail = std::move(detail);
  return step;
}

// A missing object or text component is passed over, so a layout lacking one label still shows the
// rest.
void SetText(engine::GameObject* root, const std::string& path, const std::string& text) {
  if (auto* o = root ? root->FindChild(path) : nullptr)
    if (auto* t = o->GetComponent<engine::Text>()) t->text = text;
}

}  // namespace

// Builds the whole walk in advance, as plain data. A table round gives five steps: Bets, Cards,
// Decision, Dealer and Settlement. A machine round gives Deal, Hold, Draw and Result, with Draw
// Blue before Result when that stage was dealt.
std::vector<ReplayStep> ReplayPanel::StepsOf(const rules::RoundRecord& r) {
  std::vector<ReplayStep> steps;
  // Binds the record, so a tournament round's amounts read as chips and the others as dollars
  // throughout the steps.
  const auto amount = [&r](std::int64_t value) { return AmountText(r, value); };
  std::string result = "Won " + amount(r.win) + (r.IsTournament() ? "; tournament stack " : "; balance ") +
                       amount(r.balanceBefore) + " to " + amount(r.balanceAfter) + ".";
  if (r.IsTable()) {
    // The deal is one list: the player's five cards first, then the dealer's. The min guards a
    // shorter list: with three cards dealt the player gets all three and the dealer none.
    std::vector<rules::Card> player(r.dealt.begin(), r.dealt.begin() + std::min<std::size_t>(5, r.dealt.size()));
    std::vector<rules::Card> dealer(r.dealt.begin() + static_cast<std::ptrdiff_t>(player.size()), r.dealt.end());
    std::string bets = "Ante " + amount(r.bets.ante) + ", Super Bonus " + amount(r.bets.superBonus) +
                       (r.bets.queensUp > 0 ? ", Queens Up " + amount(r.bets.queensUp) : "");
    steps.push_back(MakeStep("Bets", {}, {}, {}, "", "", bets + "."));
    steps.push_back(
        MakeStep("Cards", player, {}, {}, "Your cards", "", "Your hand: " + (r.hands.empty() ? "" : r.hands[0]) + "."));
    steps.push_back(MakeStep("Decision", player, {}, {}, "Your cards", "",
                             "You chose to " + PlayName(r.decision) +
                                 (r.decision > 0 ? " (" + amount(r.bets.play) + ")" : "") + ".\n" +
                                 CoachLine(r, PlayName(r.coach.bestPlay))));
    // In a table round hands[0] is the player's hand and hands[1] the dealer's. In a machine round
    // the same list is indexed by paying stage.
    steps.push_back(MakeStep("Dealer", player, dealer, {}, "Your cards", "Dealer",
                             "Dealer: " + (r.hands.size() > 1 ? r.hands[1] : std::string()) + "."));
    steps.push_back(MakeStep("Settlement", player, dealer, {}, "Your cards", "Dealer",
                             "Ante and Play " + amount(r.credits.main) + ", Super Bonus " + amount(r.credits.superBonus) +
                                 ", Queens Up " + amount(r.credits.queensUp) + ".\n" + result));
    return steps;
  }
  // This game also pays on the deal, which shifts its stages: 0 is the deal, 1 the draw, 2 Draw
  // Blue. In the other machine games the draw is stage 0, hence the choice of index in the Draw
  // step.
  bool twa = r.game == "twa";
  std::int64_t total = Staked(r);
  steps.push_back(MakeStep("Deal", r.dealt, {}, {}, "Dealt", "",
                           "Bet " + amount(total) + (twa ? ".\nDeal stage: " + PayOf(r, 0) + "." : ".")));
  // May stay empty, because CoachLine returns before using it when the record has no advice.
  std::string best = r.coach.present ? "hold " + CardsText(Slots(r.dealt, r.coach.bestHolds)) : "";
  ReplayStep hold = MakeStep("Hold", r.dealt, {}, r.holds, "Dealt", "",
                             "You held " + CardsText(Slots(r.dealt, r.holds)) + ".\n" + CoachLine(r, best));
  if (r.coach.present) hold.coachHeld = r.coach.bestHolds;
  steps.push_back(hold);
  // The final cards keep the player's hold marks, so the reader can tell the kept cards from the
  // drawn ones.
  ReplayStep draw = MakeStep("Draw", r.final, {}, r.holds, "Drawn", "", PayOf(r, twa ? 1 : 0) + ".");
  // Masks are compared, not the lists, so the same slots in another order count as the same hold.
  // The coach's row is added only when the two holds differ.
  if (r.coach.present && Mask(r.coach.bestHolds) != Mask(r.holds)) {
    if (r.stacked) {
      draw.detail += "\nThe deal was stacked: its stream does not give the coach's draw.";
    } else {
      // The same stream, the coach's hold: what that draw would have brought.
      auto coachRound = rules::ReplayMachineRound(r.key, Mask(r.coach.bestHolds));
      draw.lower.assign(coachRound.final.begin(), coachRound.final.end());
      draw.lowerLabel = "Coach's hold";
    }
  }
  steps.push_back(draw);
  // Without blue cards the step is left out, and the Result step below then has an empty lower row
  // with no label.
  if (twa && !r.blue.empty())
    steps.push_back(MakeStep("Draw Blue", r.blue, {}, {}, "Draw Blue", "", PayOf(r, 2) + "."));
  // A single paying stage was already described by the Draw step, so the closing step carries just
  // the win and the balance.
  if (!twa) {
    steps.push_back(MakeStep("Result", r.final, {}, {}, "Final", "", result));
    return steps;
  }
  // Three stages pay: each is named, and the seven of Draw Blue shown under the five drawn.
  steps.push_back(MakeStep("Result", r.final, r.blue, {}, "Final", r.blue.empty() ? "" : "Draw Blue",
                           "Deal: " + PayOf(r, 0) + "; Draw: " + PayOf(r, 1) + ".\nDraw Blue: " + PayOf(r, 2) + ". " +
                               result));
  return steps;
}

// The panel is looked up once. If it is missing, Display does nothing and Hide merely clears the
// flag.
void ReplayPanel::Awake() {
  panel = gameObject().FindChild("ReplayPanel");
}

bool ReplayPanel::DisplayRound(std::int64_t id) {
  // Page lists the records below the given id, newest first, so id + 1 with a limit of 1 asks for
  // this very round. If the round is not kept, an older one can come back instead, which is why
  // the id is compared afterwards.
  auto found = core::RoundHistory::Shared().Page(id + 1, 1);
  if (found.empty() || found[0].id != id) return false;
  Display(found[0]);
  return true;
}

void ReplayPanel::Display(const rules::RoundRecord& record) {
  if (!panel) return;
  // A copy is kept, since Verify and the buttons need the round long after the caller's reference
  // may be gone. The steps must be built before ShowStep, which returns at once when there are
  // none.
  record_ = record;
  steps_ = StepsOf(record);
  SetText(panel, "Board/Heading", (record.IsTournament() ? "Tournament round: " : "") + GameTitle(record) + ", " +
                                      ShortTime(record.time));
  // A tournament round is checked, not reviewed: its stack is not the device's balance.
  if (auto* review = panel->FindChild("Board/review")) review->SetActive(!record.IsTournament());
  if (auto* verify = panel->FindChild("Board/verify")) verify->SetActive(record.IsTournament());
  isActive = true;
  panel->SetActive(true);
  ShowStep(0);
}

// record_ and steps_ are left as they are: the report button hides the panel first and reads
// record_ afterwards.
void ReplayPanel::Hide() {
  isActive = false;
  if (panel) panel->SetActive(false);
}

void ReplayPanel::ShowStep(int index) {
  if (steps_.empty()) return;
  // Clamping lets the buttons pass step_ - 1 or step_ + 1 unchecked: with five steps, -1 becomes 0
  // and 5 becomes 4.
  step_ = std::clamp(index, 0, static_cast<int>(steps_.size()) - 1);
  const ReplayStep& s = steps_[static_cast<std::size_t>(step_)];
  SetText(panel, "Board/Step",
          "Step " + std::to_string(step_ + 1) + " of " + std::to_string(steps_.size()) + ": " + s.caption);
  SetText(panel, "Board/Detail", s.detail);
  // Clears a verdict left by Verify and brings the detail text back, so moving to another step
  // never leaves the old verdict covering it.
  ShowVerdict("", false);
  // Both rows reuse the same card objects for every step, so each call sets every card it finds
  // either way: with five cards, Card0 to Card4 are shown and any further ones hidden.
  auto fillRow = [&](const std::string& row, const std::vector<rules::Card>& cards, const std::vector<int>& held,
                     const std::vector<int>& coachHeld, const std::string& label) {
    SetText(panel, "Board/" + row + "/Label", label);
    for (int i = 0; i < kRowCards; ++i) {
      auto* card = panel->FindChild("Board/" + row + "/Card" + std::to_string(i));
      if (!card) continue;
      bool shown = static_cast<std::size_t>(i) < cards.size();
      card->SetActive(shown);
      if (!shown) continue;
      if (auto* image = card->GetComponent<engine::Image>())
        image->sprite = "card/" + rules::CardText(cards[static_cast<std::size_t>(i)]);
      // Marks are switched off as well as on. Otherwise a mark from the Hold step would linger on
      // steps that have none.
      if (auto* mark = card->FindChild("Held")) mark->SetActive(std::find(held.begin(), held.end(), i) != held.end());
      if (auto* mark = card->FindChild("Coach"))
        mark->SetActive(std::find(coachHeld.begin(), coachHeld.end(), i) != coachHeld.end());
    }
  };
  fillRow("Upper", s.upper, s.held, s.coachHeld, s.upperLabel);
  // The lower row holds the dealer's cards, the coach's draw or Draw Blue, and never carries hold
  // marks.
  fillRow("Lower", s.lower, {}, {}, s.lowerLabel);
  if (auto* prev = panel->FindChild("Board/prev")) prev->SetActive(step_ > 0);
  if (auto* next = panel->FindChild("Board/next")) next->SetActive(step_ + 1 < static_cast<int>(steps_.size()));
}

void ReplayPanel::Verify() {
  // The history may have learnt the round's server seed since the replay opened.
  auto kept = core::RoundHistory::Shared().Page(record_.id + 1, 1);
  // The newer copy replaces the old one, so a report sent afterwards carries it too. If the
  // history no longer returns this id, the copy taken by Display is checked instead. The steps are
  // not rebuilt.
  if (!kept.empty() && kept[0].id == record_.id) record_ = kept[0];
  const TournamentVerdict verdict = VerdictOf(record_);
  ShowVerdict(verdict.text, verdict.outcome == rules::TournamentOutcome::Verified);
}

// Verdict and Detail take turns: an empty text shows Detail and hides Verdict, any other text does
// the opposite. Both switches must depend on the same condition.
void ReplayPanel::ShowVerdict(const std::string& text, bool verified) {
  SetText(panel, "Board/Verdict", text);
  if (auto* verdict = panel->FindChild("Board/Verdict")) {
    verdict->SetActive(!text.empty());
    if (auto* words = verdict->GetComponent<engine::Text>()) words->color = verified ? kVerified : kRefused;
  }
  if (auto* detail = panel->FindChild("Board/Detail")) detail->SetActive(text.empty());
}

// Each branch repeats its own condition, so a click on a button that does not apply, or whose
// callback was never set, only plays the sound.
void ReplayPanel::OnUIButtonClick(const std::string& btnName) {
  platform::HubFx::Click();
  if (btnName == "prev")
    ShowStep(step_ - 1);
  else if (btnName == "next")
    ShowStep(step_ + 1);
  else if (btnName == "back")
    Hide();
  else if (btnName == "report" && report) {
    Hide();
    report(rules::RoundRecordLine(record_),
           GameTitle(record_) + ", " + ShortTime(record_.time) + ", " + ResultTitle(record_));
  } else if (btnName == "verify" && record_.IsTournament()) {
    Verify();
  } else if (btnName == "review" && openReview) {
    // The session comes oldest first, so the numbers given below count from its start: the first
    // round is "Round 1".
    auto session = SessionOf(core::RoundHistory::Shared(), record_.id);
    std::vector<ReviewEntry> entries;
    for (std::size_t i = 0; i < session.size(); ++i)
      entries.push_back(ReviewEntryOf(session[i], static_cast<int>(i) + 1));
    Hide();
    openReview(SessionHeading(session), std::move(entries));
  }
}

}  // namespace home
