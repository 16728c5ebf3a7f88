// The do-nothing services the table uses until the app installs real ones.
#include "crazy4/TableLinks.h"

namespace crazy4 {
namespace {
TableLinks*& Installed() {
  static TableLinks* links = nullptr;
  return links;
}
}  // namespace

engine::Routine TableLinks::RequestForInterstistialAd(float /*delay*/) { co_return; }
engine::Routine TableLinks::TexttoSpeech(std::string /*speechtext*/) { co_return; }
engine::Routine TableLinks::UpdateUserSeesion() { co_return; }

TableLinks& TableLinks::Get() {
  static TableLinks fallback;
  return Installed() ? *Installed() : fallback;
}

void TableLinks::Set(TableLinks* links) { Installed() = links; }

}  // namespace crazy4
