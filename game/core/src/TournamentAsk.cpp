// The resend loop of a tournament request.
#include "core/TournamentAsk.h"

namespace core {

// Finishes only once a reply is answered. waiting(true) is called after the first miss and
// waiting(false) at the end; an immediate answer calls neither.
engine::Routine AskUntilAnswered(TournamentCall call, TournamentReply* reply, std::function<void(bool)> waiting) {
  bool waited = false;
  for (;;) {
    *reply = {};
    co_await call(reply);
    if (reply->answered) break;
    if (!waited && waiting) waiting(true);
    waited = true;
    co_await engine::WaitForSeconds{kTournamentResendSeconds};
  }
  if (waited && waiting) waiting(false);
}

}  // namespace core
