// One bet on one spot of the table, and the table's bets keyed by spot name in the order the
// spots were first bet on this round (the level progress walks them in that order).
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Text;
}

namespace crazy4 {

// The spot keys: the dictionary keys of the bets and the object names of the tappable spots.
inline constexpr std::string_view kAnteBox = "AnteBox";
inline constexpr std::string_view kSuperBox = "SuperBox";
inline constexpr std::string_view kQueensUp = "QueensUp";
inline constexpr std::string_view kPlayBox = "PlayBox";

struct OfflinePokerBetStruct {
  using ChipList = std::vector<std::int32_t>;

  std::string name;
  std::int64_t betValue = 0;
  engine::Text* lineText = nullptr;
  // Rack index of every chip placed, in placing order. Shared: the Play bet and the copies kept
  // for Rebet point at the same list as the Ante bet they came from.
  std::shared_ptr<ChipList> lineChip = std::make_shared<ChipList>();

  // A new record with the same fields and the same chip list object (not a copy of it).
  OfflinePokerBetStruct Clone() const { return *this; }
};

// A small insertion-ordered dictionary from spot key to bet.
class TableBets {
 public:
  using Entry = std::pair<std::string, OfflinePokerBetStruct>;

  bool Contains(std::string_view key) const { return Lookup(key) != nullptr; }
  OfflinePokerBetStruct* Find(std::string_view key) { return const_cast<OfflinePokerBetStruct*>(Lookup(key)); }
  const OfflinePokerBetStruct* Find(std::string_view key) const { return Lookup(key); }
  // The bet on `key`, 0 when the spot holds none.
  std::int64_t ValueOf(std::string_view key) const {
    const auto* bet = Lookup(key);
    return bet ? bet->betValue : 0;
  }
  // Stores `bet` under `key`: replaces a record in place, or appends a new one.
  void Set(std::string_view key, OfflinePokerBetStruct bet) {
    if (auto* existing = Find(key)) *existing = std::move(bet);
    else entries_.emplace_back(std::string(key), std::move(bet));
  }
  // For DeepCopyDic.
  void emplace(const std::string& key, OfflinePokerBetStruct bet) { Set(key, std::move(bet)); }
  void Remove(std::string_view key) {
    std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; });
  }
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  const OfflinePokerBetStruct* Lookup(std::string_view key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& entry) { return entry.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
  }
  std::vector<Entry> entries_;
};

}  // namespace crazy4
