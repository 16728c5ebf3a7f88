// The credentials file: one JSON object {"device","sequence","acknowledged","token"} (a file
// written before "acknowledged" existed reads it as 0), replaced whole through a
// temporary file created with owner-only permissions, so no other user can read the token.
#include "online/DeviceCredentials.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/JsonRecord.h"
#include "engine/Log.h"

namespace online {
namespace {

// Fields() ties each JSON key to its member for both reading and writing. Renaming a key would
// lose that value from files already on players' devices.
struct Stored {
  std::string device;
  std::int64_t sequence = 0;
  std::int64_t acknowledged = 0;  // the last sync the server took
  std::string token;
  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("device", &Stored::device), engine::json::Field("sequence", &Stored::sequence),
                      engine::json::Field("acknowledged", &Stored::acknowledged),
                      engine::json::Field("token", &Stored::token)};
  }
};

struct State {
  std::filesystem::path file;
  Stored stored;
};

// Built on first use, so the functions below work even before Open; with an empty file path the
// credentials live in memory only.
State& Current() {
  static State state;
  return state;
}

// Four 32-bit draws give 32 hex characters. The zero padding keeps the length fixed (0x1a2b
// becomes "00001a2b"), and the ninth char of part holds the terminator.
std::string NewDeviceId() {
  std::random_device source;
  std::ostringstream hex;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(source()));
    hex << part;
  }
  return hex.str();
}

// One write may take only part of the text: if 60 of 100 bytes go out, the next call starts at
// offset 60.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The new content goes to a .tmp file beside the real one and is renamed over it, so a failed
// write leaves the old file intact. Failures are logged and the state in memory stays in use.
void Persist() {
  auto& state = Current();
  if (state.file.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(state.file.parent_path(), ignored);
  auto temporary = state.file;
  temporary += ".tmp";
  // The mode given to open counts only when the file is created; the fchmod that follows also
  // narrows a .tmp left over from an earlier run.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    engine::Log::Warn("Cannot write the device credentials in " + state.file.parent_path().string() +
                      "; they last for this run only");
    return;
  }
  ::fchmod(fd, S_IRUSR | S_IWUSR);
  // fsync comes before the rename, so a crash cannot leave the real name pointing at content that
  // never reached the disk.
  bool ok = WriteAll(fd, engine::json::Write(state.stored)) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || std::rename(temporary.c_str(), state.file.c_str()) != 0) {
    std::filesystem::remove(temporary, ignored);
    engine::Log::Warn("Cannot write the device credentials file " + state.file.string() +
                      "; check the data folder's free space and permissions");
  }
}

// The counters belong to the device id, so a new id starts them at 0. The token is left alone
// because SetToken stores it before calling here.
void EnsureDevice() {
  auto& stored = Current().stored;
  if (!stored.device.empty()) return;
  stored.device = NewDeviceId();
  stored.sequence = 0;
  stored.acknowledged = 0;
  Persist();
}

}  // namespace

// A missing or unreadable file leaves the empty defaults, and EnsureDevice then creates an id and
// writes a fresh file in its place.
void DeviceCredentials::Open(std::filesystem::path file) {
  auto& state = Current();
  state.file = std::move(file);
  state.stored = {};
  if (!state.file.empty()) {
    std::ifstream in(state.file, std::ios::binary);
    if (in) {
      std::stringstream text;
      text << in.rdbuf();
      std::string error;
      if (auto read = engine::json::Read<Stored>(text.str(), &error)) state.stored = *read;
      else engine::Log::Warn("The device credentials file is unreadable (" + error + "); this device starts afresh");
    }
  }
  EnsureDevice();
}

const std::string& DeviceCredentials::Token() { return Current().stored.token; }

void DeviceCredentials::SetToken(std::string token) {
  Current().stored.token = std::move(token);
  EnsureDevice();
  Persist();
}

std::string DeviceCredentials::Authorization() {
  const auto& token = Token();
  return token.empty() ? std::string() : "Bearer " + token;
}

const std::string& DeviceCredentials::Device() {
  EnsureDevice();
  return Current().stored.device;
}

// The raised number is saved before it is handed out, so the next run counts on from it and still
// sees the sync as owed. With 4 acknowledged, it returns 5 and HasUnsentSync is true until 5 or a
// later number is acknowledged.
std::int64_t DeviceCredentials::NextSyncSeq() {
  EnsureDevice();
  auto& stored = Current().stored;
  ++stored.sequence;
  Persist();
  return stored.sequence;
}

// Answers can arrive out of order. If sync 6 is taken first, the later answer to 5 changes
// nothing, and 6 also settles a lost 5.
void DeviceCredentials::Acknowledge(std::int64_t sequence) {
  auto& stored = Current().stored;
  if (sequence <= stored.acknowledged) return;
  stored.acknowledged = sequence;
  Persist();
}

bool DeviceCredentials::HasUnsentSync() {
  const auto& stored = Current().stored;
  return stored.sequence > stored.acknowledged;
}

// The path is kept, so the next call that needs a device id creates a new one and writes the file
// again.
void DeviceCredentials::Clear() {
  auto& state = Current();
  state.stored = {};
  if (!state.file.empty()) {
    std::error_code ignored;
    std::filesystem::remove(state.file, ignored);
  }
}

}  // namespace online
