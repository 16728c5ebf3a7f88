// The persistent key-value preference store: 32-bit integers and strings under text keys,
// held in memory and flushed to an SQLite file in one transaction per Save().
//
// Use it from the main thread only. Ints and strings are distinct kinds: GetInt on a key that
// holds a string answers the default, and the other way round. A store file that is not a
// database or is damaged is moved aside and a fresh store starts, so the game always starts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
 public:
  // Opens (or creates) the store file and loads every value. A damaged file is renamed to
  // "<file>.damaged-<n>" with a warning and a fresh store begins. Answers false only when no
  // file could be used at all; the store then lives in memory for this run.
  static bool Open(const std::filesystem::path& file);
  // A store that is never written anywhere (tests).
  static void OpenInMemory();
  // Flushes pending changes and closes the store.
  static void Close();

  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static void SetInt(std::string_view key, std::int32_t value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the keys changed since the last flush, and the deletions, in one transaction.
  // Answers false when the write failed; the changes stay pending for the next Save().
  static bool Save();
};

}  // namespace engine
