// Raw-socket HTTP for tests where the exact bytes on the wire matter: framing, slow senders.
#pragma once

#include <string>

namespace servertest {

// A connected loopback socket, or -1; `from` picks the local address (any 127.x.y.z).
int ConnectLoopback(int port, const std::string& from = "127.0.0.1");
// Sends all of `bytes`; false when the server closed or reset before taking them all.
bool SendAll(int fd, const std::string& bytes);
// Sends `request` as is and returns everything the server answers until it closes or pauses.
std::string RawExchange(int port, const std::string& request, const std::string& from = "127.0.0.1");
// The status of the first answer in `answer`, or 0 when there is none.
int FirstStatus(const std::string& answer);
// How many answers `answer` holds.
int CountAnswers(const std::string& answer);

}  // namespace servertest
