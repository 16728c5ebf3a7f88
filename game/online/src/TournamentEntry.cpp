// Entering the tournament mode: the open round first, the history caught up, then the stack,
// then the choice.
#include "online/TournamentEntry.h"

#include "core/CommonExtensions.h"
#include "core/TournamentAsk.h"
#include "engine/Text.h"
#include "online/CoreWebAPI.h"
#include "online/ServerTournamentDesk.h"
#include "platform/HubFx.h"

namespace online {

// Takes the player from the tournament button to either an unfinished round or the choice panel.
// Play checks the connection and the desk, then starts Enter, which asks the server step by step
// and ends in openRound, the choice panel or Refuse. The entering_ flag spans those waits, so
// further taps are ignored until Enter succeeds or Refuse clears it. Playing mode is switched on
// only after the server steps succeed, and Refuse and CloseChoice switch it off.
void TournamentEntry::Play() {
  if (entering_) return;
  platform::HubFx::Click();
  if (notice != nullptr) notice->SetActive(false);
  if (!CoreWebAPI::CheckInternet() || core::TournamentDesk::Current() == nullptr) {
    Refuse(core::kTournamentNeedsServer);
    return;
  }
  entering_ = true;
  StartCoroutine(Enter());
}

engine::Routine TournamentEntry::Enter() {
  core::TournamentReply open;
  co_await core::TournamentDesk::Current()->OpenRound(&open);
  // No record with an empty refusal means that no round is open: ServerTournamentDesk::OpenRound
  // clears the refusal on a 404. Only a lost answer or a real refusal stops the entry.
  if (!open.answered || (!open.record && !open.refusal.empty())) {
    Refuse(open.answered ? open.refusal : core::kTournamentNeedsServer);
    co_return;
  }
  co_await ServerTournamentDesk::CatchUp();
  // With an open round the standings are skipped, since the desk has already taken the stack from
  // that round's record.
  if (!open.record) {
    ServerReply<TournamentRanking> standing;
    co_await CoreWebAPI::Get().TournamentStandings(&standing);
    if (!standing.record) {
      Refuse(standing.answered ? standing.refusal : core::kTournamentNeedsServer);
      co_return;
    }
    // A rank of 0 or below counts as not yet ranked, and such a player starts with kEntryStack.
    core::TournamentDesk::SetStack(standing.record->rank > 0 ? standing.record->stack : kEntryStack);
  }
  entering_ = false;
  core::TournamentDesk::SetPlaying(true);
  if (open.record) {
    // The open round replaces the choice panel, even when no openRound callback is set.
    if (openRound) openRound(*open.record);
    co_return;
  }
  if (choice == nullptr) co_return;
  if (auto* line = choice->FindChild("Board/Stack"))
    if (auto* text = line->GetComponent<engine::Text>())
      text->text = "Your tournament stack: $" + core::CommonExtensions::ToKMBT(core::TournamentDesk::Stack());
  choice->SetActive(true);
}

void TournamentEntry::Refuse(const std::string& why) {
  // Reset before the notice check, so the player can try again even where the layout has no
  // notice.
  entering_ = false;
  core::TournamentDesk::SetPlaying(false);
  if (notice == nullptr) return;
  if (auto* line = notice->FindChild("Text"))
    if (auto* text = line->GetComponent<engine::Text>()) text->text = why;
  notice->SetActive(true);
  StartCoroutine(HideNoticeLater());
}

engine::Routine TournamentEntry::HideNoticeLater() {
  co_await engine::WaitForSeconds{kNoticeSeconds};
  if (notice != nullptr) notice->SetActive(false);
}

void TournamentEntry::CloseChoice() {
  platform::HubFx::Click();
  core::TournamentDesk::SetPlaying(false);
  if (choice != nullptr) choice->SetActive(false);
}

}  // namespace online
