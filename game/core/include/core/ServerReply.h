// How a request on the player's own data ended, for screens that tell the player why: the
// expected record, the server's refusal in its own words, or no answer at all.
#pragma once

#include <optional>
#include <string>

namespace core {

template <class R>
struct ServerReply {
  bool answered = false;    // false: no connection, nothing came back
  std::optional<R> record;  // a success that is the expected record
  std::string refusal;      // the server's message when it refused (or a note when the answer made no sense)
};

}  // namespace core
