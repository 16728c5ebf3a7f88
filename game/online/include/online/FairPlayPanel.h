// The fair-play panel, opened from the rank panel's tournament tab: what the server has
// committed to before it deals the player's tournament rounds (the SHA-256 of its active and of
// its next seed), the player's own seed with a field to change it, how many rounds the pair has
// dealt, and the seed revealed by the last change, with what it was committed as. Changing the
// seed reveals the active one; the server refuses while a round is open, and the panel shows
// its reason. The device checks a revealed seed itself: its SHA-256 must be the commitment
// shown for it (after a change made here, the one this panel showed). Without the server it
// says that it needs it.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/InputField.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "online/ServerReply.h"
#include "records/TournamentSeedAnswer.h"

namespace online {

class FairPlayPanel : public engine::BehaviourOf<FairPlayPanel> {
 public:
  static constexpr const char* kNeedsServer =
      "Fair play is checked with the game server. Connect to the internet and open this again.";
  static constexpr const char* kAsking = "Asking the game server...";
  static constexpr const char* kChanged = "Your seed is changed. The server's old seed is revealed below.";
  static constexpr const char* kChecked = "Checked on this device: its SHA-256 is the commitment shown before.";
  static constexpr const char* kCheckFailed =
      "Warning: this device finds that its SHA-256 is not the commitment shown before.";
  static constexpr const char* kNothingRevealed =
      "Nothing revealed yet. When you change your seed, the server shows here the seed it dealt with.";

  const char* TypeName() const override { return "FairPlayPanel"; }
  void Awake() override;

  // Shows the panel and asks the server for the seeds.
  void Display();
  void Hide();
  // Changes to the seed typed in the field (empty: the server picks one).
  void OnChangeSeedClick();

 private:
  engine::Routine Load();
  engine::Routine Rotate(std::string clientSeed);
  // Shows what a request ended with; `changed` after a rotation the server accepted.
  void Apply(const ServerReply<TournamentSeedAnswer>& reply, bool changed);
  // `committed`: the commitment the revealed seed must hash to.
  void ShowSeeds(const TournamentSeedAnswer& seeds, std::string committed);
  void SetNotice(std::string text, bool trouble);
  void SetBusy(bool busy);

  engine::GameObject* details_ = nullptr;  // everything below the notice, hidden until seeds arrive
  engine::Text *notice_ = nullptr, *activeCommitment_ = nullptr, *nextCommitment_ = nullptr, *nonce_ = nullptr,
               *revealedSeed_ = nullptr, *revealedCommitment_ = nullptr, *revealedUse_ = nullptr,
               *revealedCheck_ = nullptr;
  engine::GameObject *revealed_ = nullptr, *nothingRevealed_ = nullptr, *changeButton_ = nullptr;
  engine::InputField* clientSeed_ = nullptr;
  std::string shownCommitment_;  // the active commitment on screen, which a change here reveals
};

}  // namespace online
