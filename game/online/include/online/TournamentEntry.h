// The tournament mode's way in, from PLAY on the rank panel's tournament tab. PLAY asks the game
// server for a round left open (which takes the player straight back to its game, to finish it)
// and for the player's stack, then turns the mode on and shows the choice of the machines and
// the table. Without the server it says the tournament needs it and the mode stays off. The mode
// ends when the choice is closed or the player is back at the hub.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "records/TournamentRound.h"

namespace online {

class TournamentEntry : public engine::BehaviourOf<TournamentEntry> {
 public:
  // What a player's first round of the week enters with, shown until the server says otherwise.
  static constexpr std::int64_t kEntryStack = 50'000;
  // How long the line of a failed entry stays.
  static constexpr float kNoticeSeconds = 4;

  const char* TypeName() const override { return "TournamentEntry"; }

  engine::GameObject* choice = nullptr;  // the choice of games; its text "Board/Stack" shows the stack
  engine::GameObject* notice = nullptr;  // the tab's line (its text "Text") that says why PLAY failed
  // Opens the game of a round the server left open (the machine or the table), in the mode.
  std::function<void(const TournamentRoundAnswer& open)> openRound;

  void Play();
  // The choice closed without a game: the mode ends.
  void CloseChoice();

 private:
  engine::Routine Enter();
  void Refuse(const std::string& why);
  engine::Routine HideNoticeLater();
  bool entering_ = false;
};

}  // namespace online
