// The listening socket queues a burst of connecting players instead of refusing their
// handshakes: its backlog, as the kernel reports it, is far above the library's default of 5.
#include <cstdio>
#include <sstream>

#include "LiveTest.h"

namespace servertest {
namespace {

// The backlog of the socket listening on `port`, from `ss`; -1 when it cannot be read.
int ListenBacklog(int port) {
  std::string command = "ss -ltnH 'sport = :" + std::to_string(port) + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char line[512] = {};
  bool read = fgets(line, sizeof line, pipe) != nullptr;
  pclose(pipe);
  if (!read) return -1;
  std::istringstream fields(line);  // State Recv-Q Send-Q ...; Send-Q is the backlog
  std::string state;
  int queued = 0, backlog = -1;
  fields >> state >> queued >> backlog;
  return state == "LISTEN" ? backlog : -1;
}

TEST_P(LiveTest, TheListeningQueueHoldsABurstOfConnections) {
  int backlog = ListenBacklog(server_.Port());
  ASSERT_NE(backlog, -1) << "ss could not report the listening socket";
  EXPECT_GE(backlog, 128);
}

}  // namespace
}  // namespace servertest
