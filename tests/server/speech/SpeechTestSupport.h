// Shared by the speech tests: an MP3 check, a fresh self-signed pair made by the project's
// own script, and frames run while HTTP transfers take the real time they need.
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/Engine.h"

extern char** environ;

namespace speechtest {

// A first MPEG-1/2 layer III frame header, after an optional ID3 tag.
inline bool LooksLikeMp3(const std::string& bytes) {
  size_t at = 0;
  if (bytes.rfind("ID3", 0) == 0 && bytes.size() > 10)
    at = 10 + ((bytes[6] & 0x7f) << 21 | (bytes[7] & 0x7f) << 14 | (bytes[8] & 0x7f) << 7 | (bytes[9] & 0x7f));
  if (bytes.size() < at + 4) return false;
  auto b0 = static_cast<unsigned char>(bytes[at]), b1 = static_cast<unsigned char>(bytes[at + 1]);
  return b0 == 0xff && (b1 & 0xe0) == 0xe0 && ((b1 >> 1) & 0x3) == 0x1;
}

// Runs scripts/make-dev-cert into `dir`; true when the pair is there.
inline bool MakeDevCert(const std::filesystem::path& dir) {
  std::string script = PELMORA_MAKE_DEV_CERT, target = dir.string();
  char* argv[] = {script.data(), target.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::exists(dir / "dev-cert.pem");
}

// Frames until `done`, false after a minute of real time. The game's clock stands still in
// them, so none of the game's time limits runs out however slow the machine is: a test moves
// the game's time itself where a limit is what it checks.
inline bool RunUntil(const std::function<bool()>& done) {
  using Clock = std::chrono::steady_clock;
  auto end = Clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine::Engine::Get().Frame(0);
  }
  return true;
}

}  // namespace speechtest
