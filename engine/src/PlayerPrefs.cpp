// The static preference calls, answered by the engine context's one store.
#include "engine/PlayerPrefs.h"

#include "PreferenceStore.h"
#include "engine/Engine.h"

namespace engine {
namespace {
// Gives static access to the preferences by forwarding each call to the engine's store. Reads,
// writes and Save go through Ready(), which falls back to memory if nothing was opened, while the
// calls that open or close the store reach it directly. Changes stay in memory until Save or Close
// flushes them.
PreferenceStore& Store() { return Engine::Get().preferences(); }
}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& file) {
  return Store().Open(file);
}
void PlayerPrefs::OpenInMemory() {
  Store().OpenInMemory();
}
void PlayerPrefs::Close() {
  Store().Close();
}

// A key that holds a string gives the default, just like a missing key; nothing is converted.
std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  const PreferenceStore::Value* value = Store().Ready().Find(key);
  const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr;
  return number ? *number : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
  Store().Ready().Set(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const PreferenceStore::Value* value = Store().Ready().Find(key);
  const auto* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().Ready().Set(key, std::string(value));
}

// True for a value of either type, so GetInt may still return its default for such a key.
bool PlayerPrefs::HasKey(std::string_view key) {
  return Store().Ready().Find(key) != nullptr;
}
void PlayerPrefs::DeleteKey(std::string_view key) {
  Store().Ready().Delete(key);
}
void PlayerPrefs::DeleteAll() {
  Store().Ready().DeleteAll();
}
bool PlayerPrefs::Save() {
  return Store().Ready().Save();
}

}  // namespace engine
