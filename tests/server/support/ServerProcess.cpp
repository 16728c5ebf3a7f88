// Spawning the server with fork and exec, reading its port from a pipe.
#include "ServerProcess.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace servertest {

// Starts the real server as a child process and learns its port from the first line the child
// prints into a pipe. Start forks and executes the binary, then reads until a newline, end of file
// or timeout; a missing address ends in Kill. Stop and Kill share Signal, which also reaps the
// child and clears the pid that the memory readings use. The free functions around it make temp
// folders and certificates and poll for conditions.
RefusingPort::RefusingPort() {
  socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The port in the address is still zero, so bind takes a free one and getsockname reads back
  // which; if either fails, port_ stays 0.
  if (socket_ >= 0 && bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() {
  if (socket_ >= 0) close(socket_);
}

std::string ServerBinary() { return PELMORA_SERVER_BIN; }

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pelmora-server-test.XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so it needs the string's own buffer.
  char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

void RemoveTree(const std::string& path) {
  std::error_code ignored;
  if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

bool MakeDevCert(const std::string& dir) {
  pid_t pid = fork();
  if (pid == 0) {
    execl(PELMORA_MAKE_DEV_CERT, PELMORA_MAKE_DEV_CERT, dir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::exists(dir + "/dev-cert.pem");
}

namespace {

// A "Name: N kB" line of /proc/PID/status, in bytes; 0 when there is none.
long StatusBytes(pid_t pid, const std::string& name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // strtol skips the padding and stops at the unit: "VmRSS:   2048 kB" gives 2048 * 1024 =
    // 2097152.
    if (line.rfind(name + ":", 0) == 0) return std::strtol(line.c_str() + name.size() + 1, nullptr, 10) * 1024;
  }
  return 0;
}

}  // namespace

long ServerProcess::ResidentBytes() const { return StatusBytes(pid_, "VmRSS"); }

long ServerProcess::PeakResidentBytes() const { return StatusBytes(pid_, "VmHWM"); }

bool ServerProcess::Start(const std::vector<std::string>& arguments) {
  int output[2];
  if (pipe(output) != 0) return false;
  std::vector<std::string> all = {ServerBinary(), "--listen", "127.0.0.1", "--port", "0"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  pid_ = fork();
  if (pid_ == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    close(output[1]);
    std::vector<char*> argv;
    for (auto& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // While the parent held this write end, a child that exits early would not bring end of file,
  // and the loop below would sit out its timeout.
  close(output[1]);
  // The first line is "pelmora-server listening on 127.0.0.1:PORT (http)".
  std::string line;
  pollfd watch{output[0], POLLIN, 0};
  // Generous, for a loaded machine: a server that fails exits, and the read below ends at once.
  while (line.find('\n') == std::string::npos && poll(&watch, 1, 60'000) > 0) {
    char buffer[256];
    ssize_t got = read(output[0], buffer, sizeof buffer);
    if (got <= 0) break;
    line.append(buffer, static_cast<size_t>(got));
  }
  close(output[0]);
  size_t colon = line.find("127.0.0.1:");
  if (colon == std::string::npos) {
    Kill();
    return false;
  }
  port_ = std::atoi(line.c_str() + colon + 10);
  return port_ > 0;
}

bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void ServerProcess::Signal(int signal) {
  // Makes a repeated stop, as from the destructor after Kill, do nothing; kill with -1 would
  // signal every process this user may signal.
  if (pid_ <= 0) return;
  kill(pid_, signal);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

void ServerProcess::Stop() { Signal(SIGTERM); }
void ServerProcess::Kill() { Signal(SIGKILL); }

}  // namespace servertest
