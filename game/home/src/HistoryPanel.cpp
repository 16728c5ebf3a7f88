// The history list: a pool of rows placed at their rounds' heights in one tall content, bound
// again only when the first round in view changes.
#include "home/HistoryPanel.h"

#include <algorithm>
#include <cmath>

#include "core/RoundHistory.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "home/RoundViews.h"
#include "platform/HubFx.h"

namespace home {


namespace {

// A missing child, or one without a Text component, is passed over, so a row layout may leave out
// a field without stopping the rest of the binding.
void SetText(engine::GameObject& row, const char* child, const std::string& text) {
  if (auto* o = row.FindChild(child))
    if (auto* t = o->GetComponent<engine::Text>()) t->text = text;
}

// RowAt drops pages until fewer than this are held before it reads another, so the panel keeps at
// most four pages of rows however long the history is.
constexpr int kPagesKept = 4;

}  // namespace

// Row objects are collected once, and their number stays the size of the pool. boundIds_ gets the
// same length here because Bind indexes both with the same slot.
void HistoryPanel::Awake() {
  source = HistorySource(core::RoundHistory::Shared());
  panel = gameObject().FindChild("HistoryPanel");
  if (!panel) return;
  if (auto* o = panel->FindChild("Board/List")) list = o->GetComponent<engine::ScrollView>();
  if (auto* content = list ? list->content() : nullptr)
    for (int i = 0;; ++i) {
      // Rows must be named Row0, Row1 and so on without a gap: with Row0, Row1 and Row3 present
      // the search ends at Row2 and Row3 is never used.
      auto* row = content->FindChild("Row" + std::to_string(i));
      if (!row) break;
      rows.push_back(row);
    }
  boundIds_.assign(rows.size(), 0);
}

// Starts from a fresh count and no cached pages, so rounds recorded since the last showing appear
// and the list opens at its top.
void HistoryPanel::Display() {
  if (!panel || !list) return;
  isActive = true;
  pages_.clear();
  count_ = source.count ? std::max(0, source.count()) : 0;
  if (auto* content = list->content()) {
    // The content is as tall as the whole history although only the pooled rows exist, so
    // scrolling covers every round.
    content->transform.size.y = static_cast<float>(count_) * kRowHeight;
    content->transform.position.y = 0;
  }
  if (auto* empty = panel->FindChild("Board/Empty")) empty->SetActive(count_ == 0);
  first_ = -1;
  panel->SetActive(true);
  Bind(0);
}

// Dropping the pages frees their rows; the next Display reads them anew.
void HistoryPanel::Hide() {
  isActive = false;
  pages_.clear();
  if (panel) panel->SetActive(false);
}

void HistoryPanel::Update() {
  if (!isActive || !list || !list->content()) return;
  float scrolled = -list->content()->transform.position.y;
  // Content moves to negative y as the list scrolls down. At a position of minus two and a half
  // row heights the floor is 2, so the third round, partly scrolled off, takes the first slot.
  int first = static_cast<int>(std::floor(scrolled / kRowHeight));
  if (first != first_) Bind(first);
}

// Finds a row through its page, reading the page from the source on first use. The pointer leads
// into that page, and a later call may drop it, so Bind finishes with one row before asking for
// the next. An index outside the list, or an unset page source, gives null.
const HistoryRow* HistoryPanel::RowAt(int index) {
  if (index < 0 || index >= count_ || !source.page) return nullptr;
  int number = index / kPageSize;
  auto found = pages_.find(number);
  if (found == pages_.end()) {
    // Keep the pages nearest the view; the rest are read again when scrolled back to.
    while (static_cast<int>(pages_.size()) >= kPagesKept) {
      // Distance is counted in page numbers from the page wanted now: with pages 0 to 3 held and
      // page 4 asked for, page 0 is four away and goes first.
      auto farthest = std::max_element(pages_.begin(), pages_.end(), [number](const auto& a, const auto& b) {
        return std::abs(a.first - number) < std::abs(b.first - number);
      });
      pages_.erase(farthest);
    }
    found = pages_.emplace(number, source.page(number * kPageSize, kPageSize)).first;
  }
  std::size_t at = static_cast<std::size_t>(index - number * kPageSize);
  // The source may return fewer rows than a full page, as at the end of the history, so a place
  // past them counts as no row.
  return at < found->second.size() ? &found->second[at] : nullptr;
}

// Slot k shows round first_ + k. Slots past the last round are hidden, and the clamp keeps the
// first index from going below zero when the list is pulled past its top.
void HistoryPanel::Bind(int first) {
  first_ = std::max(0, first);
  for (std::size_t slot = 0; slot < rows.size(); ++slot) {
    int index = first_ + static_cast<int>(slot);
    const HistoryRow* row = RowAt(index);
    auto& object = *rows[slot];
    // Written before the empty-slot exit, so a slot without a row holds 0 instead of the id of the
    // round it showed before.
    boundIds_[slot] = row ? row->id : 0;
    object.SetActive(row != nullptr);
    if (!row) continue;
    // The height follows the round's index in the history, not the slot, so a reused row lands
    // exactly where its round belongs in the tall content.
    object.transform.position.y = static_cast<float>(index) * kRowHeight;
    SetText(object, "Time", row->time);
    SetText(object, "Game", row->game);
    SetText(object, "Hand", row->hand);
    SetText(object, "Stake", row->stake);
    SetText(object, "Win", row->win);
    if (auto* mark = object.FindChild("Mark")) mark->SetActive(row->costly);
    if (auto* tag = object.FindChild("Tournament")) tag->SetActive(row->tournament);
    // A tagged row's game name moves up to leave the tag its line.
    if (auto* game = object.FindChild("Game")) game->transform.position.y = row->tournament ? -kTagLift : 0;
  }
}

std::int64_t HistoryPanel::BoundId(int slot) const {
  return slot >= 0 && static_cast<std::size_t>(slot) < boundIds_.size() ? boundIds_[static_cast<std::size_t>(slot)] : 0;
}

// An id of 0 means the slot holds no round, and such a tap makes no click and opens nothing.
void HistoryPanel::OnRowClick(int slot) {
  std::int64_t id = BoundId(slot);
  if (id == 0) return;
  platform::HubFx::Click();
  if (openReplay) openReplay(id);
}

}  // namespace home
