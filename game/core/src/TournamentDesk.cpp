// The installed tournament desk and the tournament mode's process-wide state.
#include "core/TournamentDesk.h"

namespace core {

namespace {
TournamentDesk* installed = nullptr;
bool playing = false;
std::int64_t stack = -1;
}  // namespace

TournamentDesk* TournamentDesk::Current() { return installed; }
void TournamentDesk::Install(TournamentDesk* desk) { installed = desk; }
bool TournamentDesk::Playing() { return playing; }
void TournamentDesk::SetPlaying(bool on) { playing = on; }
std::int64_t TournamentDesk::Stack() { return stack; }
void TournamentDesk::SetStack(std::int64_t value) { stack = value; }

}  // namespace core
