// The fair-play panel: asks the server for the player's tournament seeds when shown, and
// rotates them with the seed typed in its field; each answer's revealed seed goes to the round
// history. Texts are found by name under the panel.
#include "online/FairPlayPanel.h"

#include "core/RoundHistory.h"
#include "engine/Button.h"
#include "online/CoreWebAPI.h"
#include "platform/HubFx.h"
#include "rules/SeedCommitment.h"
#include "SceneRefs.h"

namespace online {
namespace {

using detail::SetText;
using detail::Show;

constexpr engine::Color kTrouble = engine::Color::Rgb(0xff8a7a);
constexpr engine::Color kPlain = engine::Color::Rgb(0xfff4d6);
constexpr engine::Color kGood = engine::Color::Rgb(0x7fd6a0);

// Whether `seedHex` is a seed whose SHA-256 is `commitment`.
bool HashesTo(const std::string& seedHex, const std::string& commitment) {
  // Text that yields no seed, or an empty commitment, counts as a mismatch. The hash is computed
  // here on the device rather than taken from the server's word.
  auto seed = rules::SeedFromHex(seedHex);
  return seed && !commitment.empty() && rules::SeedCommitment(*seed) == commitment;
}

}  // namespace

// These names must match the objects in the scene; renaming one there breaks the lookup here.
void FairPlayPanel::Awake() {
  auto& root = gameObject();
  auto text = [&root](std::string_view name) { return detail::ComponentNamed<engine::Text>(root, name); };
  details_ = detail::FindDeep(root, "Details");
  notice_ = text("Notice");
  activeCommitment_ = text("ActiveCommitment");
  nextCommitment_ = text("NextCommitment");
  nonce_ = text("Nonce");
  revealed_ = detail::FindDeep(root, "Revealed");
  revealedSeed_ = text("RevealedSeed");
  revealedCommitment_ = text("RevealedCommitment");
  revealedUse_ = text("RevealedUse");
  revealedCheck_ = text("RevealedCheck");
  nothingRevealed_ = detail::FindDeep(root, "NothingRevealed");
  changeButton_ = detail::FindDeep(root, "change");
  clientSeed_ = detail::ComponentNamed<engine::InputField>(root, "ClientSeed");
}

// The details stay hidden until an answer arrives, so seeds from an earlier showing do not pass
// for current ones. SetBusy(false) makes the change button usable whatever state the last showing
// left it in.
void FairPlayPanel::Display() {
  platform::HubFx::Click();
  gameObject().SetActive(true);
  Show(details_, false);
  SetBusy(false);
  if (!CoreWebAPI::CheckInternet()) {
    SetNotice(kNeedsServer, true);
    return;
  }
  SetNotice(kAsking, false);
  StartCoroutine(Load());
}

void FairPlayPanel::Hide() {
  platform::HubFx::Click();
  gameObject().SetActive(false);
}

void FairPlayPanel::OnChangeSeedClick() {
  platform::HubFx::Click();
  if (!CoreWebAPI::CheckInternet()) {
    SetNotice(kNeedsServer, true);
    return;
  }
  // Disabled before the request starts, so a second click cannot begin another rotation while this
  // one waits.
  SetBusy(true);
  StartCoroutine(Rotate(clientSeed_ ? clientSeed_->text() : std::string()));
}

engine::Routine FairPlayPanel::Load() {
  // Lives in this coroutine's frame, so the pointer given to TournamentSeed stays valid across the
  // wait.
  ServerReply<TournamentSeedAnswer> reply;
  co_await CoreWebAPI::Get().TournamentSeed(&reply);
  Apply(reply, false);
}

engine::Routine FairPlayPanel::Rotate(std::string clientSeed) {
  ServerReply<TournamentSeedAnswer> reply;
  co_await CoreWebAPI::Get().RotateTournamentSeed(std::move(clientSeed), &reply);
  // Released before the reply is looked at, so the button comes back after a refusal or a lost
  // connection too.
  SetBusy(false);
  Apply(reply, true);
}

// A reply has three outcomes: no answer, an answer without a record (the server's refusal is
// shown), or a record. Only the last touches the seeds on screen, the round history and
// shownCommitment_.
void FairPlayPanel::Apply(const ServerReply<TournamentSeedAnswer>& reply, bool changed) {
  if (!reply.answered) {
    SetNotice(kNeedsServer, true);
    return;
  }
  if (!reply.record) {
    SetNotice(reply.refusal, true);  // what was shown, and the typed seed, stay
    return;
  }
  const auto& seeds = *reply.record;
  // The history keeps a revealed seed that hashes to its commitment, for the rounds it dealt.
  if (!seeds.revealedSeed.empty())
    core::RoundHistory::Shared().KeepRevealedSeed(seeds.revealedCommitment, seeds.revealedSeed);
  // After a change made here the revealed seed must be the one this panel showed committed.
  ShowSeeds(seeds, changed && !shownCommitment_.empty() ? shownCommitment_ : seeds.revealedCommitment);
  SetNotice(changed ? kChanged : "", false);
}

// The committed text is taken by value because Apply may pass shownCommitment_, which is
// overwritten below before the check uses it. Say the panel showed commitment A as active: after a
// rotation the revealed seed must hash to A, while shownCommitment_ already holds the new active
// one for the next rotation.
void FairPlayPanel::ShowSeeds(const TournamentSeedAnswer& seeds, std::string committed) {
  Show(details_, true);
  shownCommitment_ = seeds.activeCommitment;
  SetText(activeCommitment_, seeds.activeCommitment);
  SetText(nextCommitment_, seeds.nextCommitment);
  if (clientSeed_) clientSeed_->SetText(seeds.clientSeed);
  SetText(nonce_, "Rounds dealt with these seeds: " + std::to_string(seeds.nonce) +
                      ". Each round's number (its nonce, from 0) goes into its deal.");
  const bool revealed = !seeds.revealedSeed.empty();
  Show(revealed_, revealed);
  Show(nothingRevealed_, !revealed);
  if (!revealed) return;
  SetText(revealedSeed_, seeds.revealedSeed);
  SetText(revealedCommitment_, "It was committed as: " + seeds.revealedCommitment);
  // After a rotation, the seed must match the commitment shown earlier, and the server must name
  // that same commitment. After a plain load, committed is the server's own revealedCommitment, so
  // only the hash decides.
  const bool checked = HashesTo(seeds.revealedSeed, committed) && committed == seeds.revealedCommitment;
  SetText(revealedCheck_, checked ? kChecked : kCheckFailed);
  if (revealedCheck_) revealedCheck_->color = checked ? kGood : kTrouble;
  const std::string use = "Used with your seed \"" + seeds.revealedClientSeed + "\"";
  // Rounds count from 0, so 5 rounds read as "rounds 0 to 4". Zero has its own wording, as the
  // subtraction would give -1.
  SetText(revealedUse_, seeds.revealedRounds == 0
                            ? use + ": no round was dealt with it."
                            : use + " for rounds 0 to " + std::to_string(seeds.revealedRounds - 1) + ".");
}

// An empty text hides the notice object altogether. The emptiness test has to come before the
// move, which leaves text without a dependable value.
void FairPlayPanel::SetNotice(std::string text, bool trouble) {
  if (!notice_) return;
  notice_->color = trouble ? kTrouble : kPlain;
  Show(&notice_->gameObject(), !text.empty());
  notice_->text = std::move(text);
}

// Does nothing when the change object or its Button is missing.
void FairPlayPanel::SetBusy(bool busy) {
  if (auto* button = changeButton_ ? changeButton_->GetComponent<engine::Button>() : nullptr)
    button->interactable = !busy;
}

}  // namespace online
