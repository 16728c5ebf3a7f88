/*
 * Keeps one installed PlatformLinks that Get returns; Set swaps it, and null brings back the
 * default, whose speech call does nothing.
 */
#include "videopoker/PlatformLinks.h"

namespace videopoker {

namespace {
PlatformLinks defaultLinks;
PlatformLinks* installed = &defaultLinks;
}  // namespace

engine::Routine PlatformLinks::TexttoSpeech(std::string /*speechtext*/) { co_return; }

PlatformLinks& PlatformLinks::Get() { return *installed; }

// Only the pointer is kept, so the object passed in must outlive its use.
void PlatformLinks::Set(PlatformLinks* links) { installed = links != nullptr ? links : &defaultLinks; }

}  // namespace videopoker
