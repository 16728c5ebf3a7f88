// The round history of the hub: every recorded round, newest first (time, game, hand, stake,
// win, and a mark where the player's choice cost at least 1% of the bet; a TOURNAMENT tag on the
// rounds the game server dealt). The list keeps a small
// pool of row objects and binds them to the rounds in view as it scrolls, reading the rounds a
// page at a time, so ten thousand rounds open and scroll as lightly as ten. A row opens the
// round's replay.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace home {

// One row as the list shows it.
struct HistoryRow {
  std::int64_t id = 0;
  std::string time;   // "03 Jan 20:14"
  std::string game;   // "Jacks or Better", "Crazy 4 Poker #3"
  std::string hand;   // the named hand, or the table's result
  std::string stake;  // "$25"
  std::string win;    // "$125", or "-" for nothing; a tournament round's in chips, "125 chips"
  bool costly = false;
  bool tournament = false;  // dealt by the game server in the tournament: tagged, its amounts chips
};

// Where the rows come from: the round store, newest first.
struct HistoryRows {
  std::function<int()> count;
  std::function<std::vector<HistoryRow>(int offset, int limit)> page;
};

class HistoryPanel : public engine::BehaviourOf<HistoryPanel> {
 public:
  static constexpr float kRowHeight = 86;
  static constexpr int kPageSize = 64;
  static constexpr float kTagLift = 16;  // how far a tournament row's game name sits above the middle


  engine::GameObject* panel = nullptr;    // "HistoryPanel"
  engine::ScrollView* list = nullptr;     // "Board/List", its "Content" as tall as every row
  std::vector<engine::GameObject*> rows;  // "Content/Row0".. the pool, bound to rounds in view
  HistoryRows source;
  // Opens the replay of a round, by its record id.
  std::function<void(std::int64_t id)> openReplay;
  bool isActive = false;

  const char* TypeName() const override { return "HistoryPanel"; }
  void Awake() override;
  void Update() override;

  void Display();
  void Hide();
  // A tap on pool row `slot`.
  void OnRowClick(int slot);

  int RowCount() const { return count_; }
  // The id bound to pool row `slot`, or 0.
  std::int64_t BoundId(int slot) const;

 private:
  // Binds the pool to the rounds from `first` on.
  void Bind(int first);
  const HistoryRow* RowAt(int index);

  int count_ = 0;
  int first_ = -1;  // the round bound to the first pool row
  std::vector<std::int64_t> boundIds_;
  std::map<int, std::vector<HistoryRow>> pages_;  // by page number; a few kept around the view
};

}  // namespace home
