// Filling the review from exact session figures; the chart gets the three cumulative lines.
#include "home/SessionReview.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "core/RoundHistory.h"
#include "core/ValueText.h"
#include "engine/Button.h"
#include "engine/Chart.h"
#include "engine/ChartGeometry.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "home/RoundViews.h"
#include "platform/HubFx.h"

namespace home {


namespace {

constexpr std::string_view kReviewedKey = "ReviewedRound";

// The newest round reviewed or seen at the hub; none before the profile's first hub.
std::optional<std::int64_t> ReviewedUpTo() {
  return core::ValueText::ParseInt64(engine::PlayerPrefs::GetString(kReviewedKey));
}

// Saved at once, so the mark survives even if the game closes straight after.
void SetReviewedUpTo(std::int64_t id) {
  engine::PlayerPrefs::SetString(kReviewedKey, std::to_string(id));
  engine::PlayerPrefs::Save();
}

const engine::Color kCoinsColour = engine::Color::Rgb(0xffd54a);
const engine::Color kChosenColour = engine::Color::Rgb(0x60a5fa);
const engine::Color kBestColour = engine::Color::Rgb(0x4ade80);

std::string Percent(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", value);
  return text;
}

}  // namespace

std::string SessionReview::SignedCoins(double coins, bool withPlus) {
  double amount = std::abs(coins);
  if (amount >= 1) {  // "$242K", not "$242.29K"; "$817", not "$817.3": a figure to read at a glance
    // The unit keeps three significant digits: 242290 has a logarithm between 5 and 6, so the unit
    // is 10^3 and the amount becomes 242000. For 12.34 the unit is 0.1, giving 12.3. Amounts below
    // 1 skip this, which also keeps zero away from the logarithm.
    const double unit = std::pow(10.0, std::floor(std::log10(amount)) - 2);
    amount = std::round(amount / unit) * unit;
  }
  std::string magnitude = engine::ShortNumber(amount);
  // Checked after shortening, so an amount too small to show never reads "-$0" or "+$0".
  if (magnitude == "0") return "$0";
  return std::string(coins < 0 ? "-" : (withPlus ? "+" : "")) + "$" + magnitude;
}

// Looks up the parts once. Absent ones are passed over, and without the panel Display later
// refuses to show anything.
void SessionReview::Awake() {
  panel = gameObject().FindChild("SessionReviewPanel");
  if (!panel) return;
  if (auto* o = panel->FindChild("Board/Heading")) heading = o->GetComponent<engine::Text>();
  for (int i = 0; i < 5; ++i)
    if (auto* o = panel->FindChild("Board/Value" + std::to_string(i)))
      values.push_back(o->GetComponent<engine::Text>());
  if (auto* o = panel->FindChild("Board/Chart")) chart = o->GetComponent<engine::Chart>();
  for (int i = 0; i < 3; ++i)
    if (auto* o = panel->FindChild("Board/Costly" + std::to_string(i))) costly.push_back(o);
}

void SessionReview::Start() {
  const auto& history = core::RoundHistory::Shared();
  auto newest = history.Page(0, 1);
  std::int64_t newestId = newest.empty() ? 0 : newest[0].id;
  const std::optional<std::int64_t> reviewed = ReviewedUpTo();
  // An empty mark never equals an id, so a profile's first hub goes on to store one, even 0 for an
  // empty history.
  if (reviewed == newestId) return;
  // Stored before anything is shown, so the same rounds are not offered again at the next hub,
  // whatever Display returns.
  SetReviewedUpTo(newestId);
  // The profile's first hub, or a history started afresh: nothing to review yet.
  if (!reviewed || newestId < *reviewed) return;
  // Takes only the run at the seat last played. With the mark at 40 and a session of rounds 30 to
  // 45, rounds 41 to 45 remain and are numbered from 1.
  auto session = SessionOf(history, newestId);
  // Tournament rounds are not reviewed: their balances are the tournament stack, not the device's.
  std::erase_if(session, [upTo = *reviewed](const rules::RoundRecord& r) { return r.id <= upTo || r.IsTournament(); });
  std::vector<ReviewEntry> entries;
  for (std::size_t i = 0; i < session.size(); ++i)
    entries.push_back(ReviewEntryOf(session[i], static_cast<int>(i) + 1));
  // If the filter left no rounds, Display finds nothing to review and the panel stays as it was.
  Display(SessionHeading(session), std::move(entries));
}

bool SessionReview::Display(const std::string& headingText, std::vector<ReviewEntry> entries) {
  std::vector<coach::ReviewRound> rounds;
  rounds.reserve(entries.size());
  // Rounds keep the order of the entries, because the review names a decision by its round index
  // and that index is later used on entries_.
  for (const auto& e : entries) rounds.push_back(e.round);
  auto reviewed = coach::ReviewSession(rounds);
  // The checks come before the first change, so a refused call leaves the review already shown,
  // and its entries, intact.
  if (!reviewed || reviewed->rounds == 0 || !panel) return false;
  entries_ = std::move(entries);
  shown_ = std::move(*reviewed);
  const auto& f = shown_;
  if (heading) heading->text = headingText;
  // The order matches Value0 to Value4: rounds, coins won, share of the best play, luck, mistakes.
  // Mistakes are a cost and get no plus sign.
  const std::string shownValues[] = {std::to_string(f.rounds), SignedCoins(static_cast<double>(f.coinsWon), true),
                                     Percent(f.achievedPercent) + " of the best play's",
                                     SignedCoins(f.luck.ToDouble(), true), SignedCoins(f.mistakes.ToDouble(), false)};
  for (std::size_t i = 0; i < values.size() && i < 5; ++i)
    if (values[i]) values[i]->text = shownValues[i];
  if (chart) {
    chart->series = {{"Coins", kCoinsColour, f.coinsLine},
                     {"Your play", kChosenColour, f.chosenLine},
                     {"Best play", kBestColour, f.bestLine}};
  }
  // Costly rows fill from the top. With two costly decisions and three rows, the third is hidden.
  for (std::size_t i = 0; i < costly.size(); ++i) {
    bool shown = i < f.costliest.size();
    costly[i]->SetActive(shown);
    if (!shown) continue;
    const auto& decision = f.costliest[i];
    if (auto* label = costly[i]->FindChild("Label"))
      if (auto* text = label->GetComponent<engine::Text>())
        text->text = entries_[decision.round].label + "   cost " + SignedCoins(decision.cost.ToDouble(), false);
  }
  if (auto* none = panel->FindChild("Board/NoMistakes")) none->SetActive(f.costliest.empty());
  isActive = true;
  panel->SetActive(true);
  return true;
}

void SessionReview::Hide() {
  isActive = false;
  if (panel) panel->SetActive(false);
}

// The row leads to a decision, the decision to an entry and the entry to the stored round's id. A
// row without a decision is ignored, without even the click sound.
void SessionReview::OnCostlyClick(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= shown_.costliest.size()) return;
  platform::HubFx::Click();
  std::int64_t id = entries_[shown_.costliest[static_cast<std::size_t>(index)].round].recordId;
  if (openReplay) openReplay(id);
}

}  // namespace home
