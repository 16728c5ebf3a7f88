// This device's secrets for the game server: the player's token handed out at registration or
// sign-in, the install's random device id and the growing number of its syncs. Kept in one
// file of the data folder that only the user can read; the token is never logged or shown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace online {

class DeviceCredentials {
 public:
  DeviceCredentials() = delete;

  // Reads `file` (an empty path keeps everything in memory). A missing or unreadable file
  // starts afresh with a new device id.
  static void Open(std::filesystem::path file);
  static const std::string& Token();
  // Stores the token at once; an empty token forgets it.
  static void SetToken(std::string token);
  // "Bearer <token>", or empty without a token.
  static std::string Authorization();
  // Made once per install: 32 hex digits.
  static const std::string& Device();
  // The next sync's number, one above the last; stored before it is used.
  static std::int64_t NextSyncSeq();
  // The server has taken sync `sequence` (and so every change up to it); stored at once.
  static void Acknowledge(std::int64_t sequence);
  // A sync was numbered and the server has not taken it or any later one: a change that
  // never arrived (the game ended in flight, or no network).
  static bool HasUnsentSync();
  // Forgets everything and removes the file (account deletion); a new device id follows.
  static void Clear();
};

}  // namespace online
