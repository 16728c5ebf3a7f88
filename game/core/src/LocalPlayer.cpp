// The profile's keys live in two tables: kSaved (every written key, in write order, with its
// encoding and default) and kLoadOrder (the order in which a load reads them). The encoding
// follows the field's type: 32-bit ints are native store ints; 64-bit ints, floats, booleans
// and date-times are text; strings are plain text.
#include "core/LocalPlayer.h"

#include <chrono>
#include <pugixml.hpp>
#include <span>
#include <system_error>
#include <variant>

#include "core/DateTimeText.h"
#include "core/ValueText.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace core {
namespace {

using engine::PlayerPrefs;
using LP = LocalPlayer;

// How a key's default is made when the store lacks it, and the one key whose write is fixed.
enum class Rule { None, GuestName, DayAgo, HalfDayAgo, YesterdayMidnight, WriteFalse };

// A pointer to member lets a table row name a field without an instance. A field of a new type
// needs its own alternative in Ref, and matching branches in ParseText and Write unless an
// existing Cell value type covers it.
template <class T>
using Field = T LP::*;
using Ref = std::variant<Field<std::int32_t>, Field<SavingInt>, Field<std::int64_t>, Field<NonNegative<std::int64_t>>,
                         Field<NonNegative<float>>, Field<bool>, Field<std::string>, Field<BoolText>,
                         Field<engine::WallTime>>;

// Ties one store key to one profile field. Load and Save both work from this row, so a key is read
// and written with the same encoding.
struct Slot {
  const char* key;
  Ref ref;
  // This goes through the same parser as stored text. When it is left empty, a string starts empty
  // and a number starts at 0; dates ignore it and use the rule.
  const char* def = "";  // the default as stored text
  Rule rule = Rule::None;
};

// Plain access to each kind of field; loading never triggers a saving setter.
template <class T>
struct Cell {
  using Value = T;
  // The primary template serves plain fields, whose stored value type is the field type itself.
  static Value Get(const T& f) { return f; }
  static void Set(T& f, Value v) { f = std::move(v); }
};
// A normal assignment to a SavingInt saves the whole profile. During a load that would write
// fields not yet read over their stored values, so Set goes through SetWithoutSaving.
template <>
struct Cell<SavingInt> {
  using Value = std::int32_t;
  static Value Get(const SavingInt& f) { return f.get(); }
  static void Set(SavingInt& f, Value v) { f.SetWithoutSaving(v); }
};
// Reads and writes use the bare number T, so the wrapper shares the encoding of a plain field; the
// loaded number is assigned to the wrapper as a whole.
template <class T>
struct Cell<NonNegative<T>> {
  using Value = T;
  static Value Get(const NonNegative<T>& f) { return f.get(); }
  static void Set(NonNegative<T>& f, Value v) { f = v; }
};
// The value type is a string, so the stored text is kept letter for letter and is not run through
// ParseBool. "False" and "false" each survive a load and save unchanged.
template <>
struct Cell<BoolText> {
  using Value = std::string;
  static Value Get(const BoolText& f) { return f.text; }
  static void Set(BoolText& f, Value v) { f.text = std::move(v); }
};

// clang-format off
const Slot kSaved[] = {
    {"SelectedTheme", &LP::SelectedTheme, "3"},
    {"countOfplayedGamesHand1", &LP::CountOfplayedGamesHand1, "0"},
    {"countOfplayedGamesHand2", &LP::CountOfplayedGamesHand2, "0"},
    {"countOfplayedGamesHand3", &LP::CountOfplayedGamesHand3, "0"},
    {"percentage1", &LP::Percentage1, "0"},
    {"percentage2", &LP::Percentage2, "0"},
    {"percentage3", &LP::Percentage3, "0"},
    {"totalPercentage", &LP::TotalPercentage, "0"},
    {"_name", &LP::name, "", Rule::GuestName},
    {"_emailid", &LP::emailID},
    {"_serverID", &LP::serverID},
    {"_lastBouns", &LP::lastBounsTime, "", Rule::DayAgo},
    {"_facebookID", &LP::GmailID},
    {"_fbLoginState", &LP::isLoggedIn, "False"},
    {"_level", &LP::level, "0"},
    {"_balance", &LP::balance, "50000"},
    {"_tournmentwin", &LP::TournmentWinAmount, "0"},
    {"_tournmentstatValue", &LP::TournmentStatBalance, "0"},
    {"_levelProgres", &LP::levelProgress, "0"},
    {"_mystrytime", &LP::MystryTime, "", Rule::HalfDayAgo},
    {"_playeronserver", &LP::PlayerFBonServer, "false"},
    {"_totalbets", &LP::TotalBetAmount, "0"},
    {"_sounds", &LP::isSoundEnabled, "true"},
    {"_firstTime", &LP::_firstTime, "true", Rule::WriteFalse},
    {"_notifications", &LP::isNotificationsEnabled, "true"},
    {"firstcouchcase", &LP::isfirsttimecouchcase, "true"},
    {"mystrycreate", &LP::mystrycreated, "true"},
    {"mystryonsceneload", &LP::MystryOnSceneload, "true"},
    {"_language", &LP::Languageindex, "0"},
    {"_ismusicenabled", &LP::isMusicEnabled, "true"},
    {"_willnotRate", &LP::WillNotRateApp, "False"},
    {"_dailybettask1", &LP::Dailybetamount, "0"},
    {"_dailywintask1", &LP::Dailywinamount, "0"},
    {"_dailybetspottask3", &LP::Dailybetspotvalue, "false"},
    {"_dailybetunlocktask4", &LP::Dailyunlocktask, "false"},
    {"dailyaskgiftcount", &LP::DailyAskGiftCount, "0"},
    {"dailysendgiftcount", &LP::DailySendGiftCount, "0"},
    {"_dailyroundtask2", &LP::DailyRoundtask, "false"},
    {"_task1completed", &LP::Task1Completed, "false"},
    {"_task2completed", &LP::Task2Completed, "false"},
    {"_task3completed", &LP::Task3Completed, "false"},
    {"_task4completed", &LP::Task4Completed, "false"},
    {"_dailytasktime", &LP::DailyTasktime, "", Rule::YesterdayMidnight},
    {"_activetask1", &LP::Activetask1, "0"},
    {"_activetask2", &LP::Activetask2, "0"},
    {"_activetask3", &LP::Activetask3, "0"},
    {"_activetask4", &LP::Activetask4, "0"},
    {"_collectedtask1", &LP::CollectedTask1, "false"},
    {"_collectedtask2", &LP::CollectedTask2, "false"},
    {"_collectedtask3", &LP::CollectedTask3, "false"},
    {"_collectedtask4", &LP::CollectedTask4, "false"},
    {"_previoustask4complete", &LP::PreviousTask4Complete, "false"},
    {"_previoustask4number", &LP::PreviousTask4Number, "9"},
    {"_dailytaskreward1", &LP::DailyTaskReward1Value, "0"},
    {"_dailytaskreward2", &LP::DailyTaskReward2Value, "0"},
    {"_dailytaskreward3", &LP::DailyTaskReward3Value, "0"},
    {"_dailytaskreward4", &LP::DailyTaskReward4Value, "0"},
    {"_dailytasktime", &LP::DailyTasktime, "", Rule::YesterdayMidnight},  // written twice
    {"_dailtask1", &LP::DailTask1},
    {"_dailtask2", &LP::DailTask2},
    {"_dailtask3", &LP::DailTask3},
    {"_dailtask4", &LP::DailTask4},
    {"_playerstats", &LP::PlayerStats},
    {"_spinwheeltime", &LP::SpinWheelTime, "", Rule::YesterdayMidnight},
    {"_gameplayerofflineno", &LP::GamePlayedOffline, "0"},
    {"_gameplayedofflinelocal", &LP::GamePlayedOfflineLocal, "0"},
    {"_wins", &LP::WinsCount, "0"},
    {"_winslocal", &LP::WinsCountLocal, "0"},
    {"_ddnq", &LP::DDNQCount, "0"},
    {"_foldcount", &LP::FoldCount, "0"},
    {"_foldcountlocal", &LP::FoldLocalCount, "0"},
    {"_bonusplay", &LP::BonusPlayCount, "0"},
    {"_bonuscount", &LP::BonusCount, "0"},
    {"_bonusplaylocal", &LP::BonusPlayLocalCount, "0"},
    {"_bonusfold", &LP::BonusFoldCount, "0"},
    {"_bonusfoldlocal", &LP::BonusFoldLocalCount, "0"},
    {"_losecount", &LP::LoseCount, "0"},
    {"_losecountlocal", &LP::LoseCountLocal, "0"},
    {"_tablespunlock", &LP::TableSPUnlockNO, "1"},
    {"_firstflush", &LP::FirstFlush, "false"},
    {"_firststraightflush", &LP::FirstStraightFlush, "false"},
    {"_firststraight", &LP::FirstStraight, "false"},
    {"_firstthreekind", &LP::FirstThreeKind, "false"},
    {"onMysteryCount", &LP::MysteryCount, "0"},
    {"_pushlocal", &LP::PushCountLocal, "0"},
    {"_rewarddata", &LP::RewardData},
    {"_rewardsatus", &LP::RewardDataStatus},
    {"_rewardprevious", &LP::RewardDataPevious},
    {"_rewardcompletedno", &LP::_rewardcompletedno, "0"},
    {"_avatarindex", &LP::AvatarIndex, "-1"},
    {"reviewCheck", &LP::ReviewCheck, "false"},
    {"profileUrl", &LP::ProfileUrl},
    {"reviewValue", &LP::ReviewValue, "6"},
};

// Read at load, never written.
const Slot kReadOnly[] = {
    {"_logincount", &LP::LoginCount, "0"},
};

// The order of a load's first pass; the keys read after the old-file import follow.
const char* const kLoadOrder[] = {
    "SelectedTheme", "countOfplayedGamesHand1", "countOfplayedGamesHand2", "countOfplayedGamesHand3",
    "percentage1", "percentage2", "percentage3", "totalPercentage", "_serverID", "_facebookID", "_level",
    "_balance", "_totalbets", "_levelProgres", "_fbLoginState", "_name", "_lastBouns", "_mystrytime",
    "_playeronserver", "mystrycreate", "mystryonsceneload", "_emailid", "_language", "_dailybettask1",
    "_dailywintask1", "_dailyroundtask2", "_dailybetspottask3", "_dailybetunlocktask4", "dailysendgiftcount",
    "dailyaskgiftcount", "_task1completed", "_task2completed", "_task3completed", "_task4completed",
    "_dailytasktime", "_activetask1", "_activetask2", "_activetask3", "_activetask4", "_collectedtask1",
    "_collectedtask2", "_collectedtask3", "_collectedtask4", "_previoustask4complete", "_previoustask4number",
    "_dailytaskreward1", "_dailytaskreward2", "_dailytaskreward3", "_dailytaskreward4", "_spinwheeltime",
    "_sounds", "_ismusicenabled", "_firstTime", "_notifications", "firstcouchcase", "_willnotRate",
    "_playerstats", "_gameplayerofflineno", "_gameplayedofflinelocal", "_wins", "_winslocal", "_losecount",
    "_losecountlocal", "_ddnq", "_foldcount", "_foldcountlocal", "_bonusplay", "_bonuscount", "_bonusplaylocal",
    "_bonusfold", "_bonusfoldlocal", "_logincount", "_tablespunlock", "_firstflush", "_firststraightflush",
    "_firststraight", "_firstthreekind", "_rewarddata", "_rewardsatus", "_rewardprevious", "_rewardcompletedno",
    "onMysteryCount", "_pushlocal", "_dailtask1", "_dailtask2", "_dailtask3", "_dailtask4", "_avatarindex",
};
// Each name here and in kLoadOrder must have a row in kSaved or kReadOnly, because LoadKeys
// dereferences the lookup without a test.
const char* const kLoadAfterImport[] = {"reviewCheck", "profileUrl", "reviewValue"};
// clang-format on

std::filesystem::path& LegacyRoot() {
  // Built on first use and handed out by reference, so SetLegacyPrefsRoot can replace it in place
  // for later imports.
  static std::filesystem::path root = "/data/data/";
  return root;
}

// Empty until SetOnNotificationsOff fills it, so the caller tests it before the call; calling an
// empty std::function throws.
std::function<void()>& NotificationsOffAction() {
  static std::function<void()> action;
  return action;
}

// Searches the written keys first, then the read-only ones, and returns the first match.
// "_dailytasktime" has two rows with the same field and rule, so it does not matter that the
// second is not reached. An unknown key gives nullptr.
const Slot* FindSlot(std::string_view key) {
  for (std::span<const Slot> table : {std::span<const Slot>(kSaved), std::span<const Slot>(kReadOnly)})
    for (const Slot& slot : table)
      if (key == slot.key) return &slot;
  return nullptr;
}

// For a local time of 15:00 on the 10th, DayAgo gives 15:00 on the 9th, HalfDayAgo gives 03:00 on
// the 10th and YesterdayMidnight gives 00:00 on the 9th.
engine::WallTime DefaultDate(Rule rule) {
  using namespace std::chrono;
  // The clock is read once, so the midnight and the offsets are all taken from the same instant.
  const auto now = engine::Time::Now();
  switch (rule) {
    case Rule::DayAgo: return now - hours(24);
    case Rule::HalfDayAgo: return now - hours(12);
    case Rule::YesterdayMidnight:
      return DateTimeText::LocalMidnight(now, engine::Time::UtcOffsetMinutes()) - hours(24);
    // A date row without a date rule starts at the current time.
    default: return now;
  }
}

// Gives an empty optional when the text is unreadable. The final branch takes every type not named
// above it as a date-time; strings do not come here because DefaultOf and Read handle them first.
template <class V>
std::optional<V> ParseText(std::string_view text) {
  if constexpr (std::is_same_v<V, std::int32_t>) return ValueText::ParseInt32(text);
  else if constexpr (std::is_same_v<V, std::int64_t>) return ValueText::ParseInt64(text);
  else if constexpr (std::is_same_v<V, float>) return ValueText::ParseFloat(text);
  else if constexpr (std::is_same_v<V, bool>) return ValueText::ParseBool(text);
  else return DateTimeText::Parse(text);
}

// Builds the value for a key that is missing or unreadable, choosing by value type first and by
// the row's rule second.
template <class V>
V DefaultOf(const Slot& slot) {
  if constexpr (std::is_same_v<V, engine::WallTime>) return DefaultDate(slot.rule);
  else if constexpr (std::is_same_v<V, std::string>) {
    // The number is drawn anew on each call, so the name only becomes lasting once a save has
    // written it.
    if (slot.rule == Rule::GuestName) return "Guest" + std::to_string(engine::Random::Range(1000, 10000));
    return slot.def;
  } else {
    // A default that does not parse falls back to the type's zero value: "50000" gives 50000,
    // while "" gives 0 or false.
    return ParseText<V>(slot.def).value_or(V{});
  }
}

// Fetches one value in the encoding Write uses for the same type. The two must change together, or
// saved profiles stop loading.
template <class V>
V Read(const Slot& slot) {
  if constexpr (std::is_same_v<V, std::int32_t>) {
    // The default is worked out before the call, whether or not the key exists; "3" is passed as
    // the integer 3.
    return PlayerPrefs::GetInt(slot.key, DefaultOf<V>(slot));
  } else {
    // Testing for the key separates a missing value from a stored empty string: the first takes
    // the default, the second stays empty.
    if (!PlayerPrefs::HasKey(slot.key)) return DefaultOf<V>(slot);
    std::string text = PlayerPrefs::GetString(slot.key);
    if constexpr (std::is_same_v<V, std::string>) {
      return text;
    } else {
      // Unreadable text is left in the store at this point; only the value in memory takes the
      // default.
      if (auto value = ParseText<V>(text)) return *value;
      engine::Log::Warn("Profile key \"" + std::string(slot.key) + "\" holds \"" + text +
                        "\", which is not readable; its default is used and the next save repairs it");
      return DefaultOf<V>(slot);
    }
  }
}

// The type is given explicitly by Save, so a wrapper field is written as its bare value, for
// example a SavingInt as a native int.
template <class V>
void Write(const Slot& slot, const V& value) {
  if constexpr (std::is_same_v<V, std::int32_t>) PlayerPrefs::SetInt(slot.key, value);
  else if constexpr (std::is_same_v<V, std::int64_t>) PlayerPrefs::SetString(slot.key, std::to_string(value));
  else if constexpr (std::is_same_v<V, float>) PlayerPrefs::SetString(slot.key, ValueText::FormatFloat(value));
  else if constexpr (std::is_same_v<V, bool>)
    PlayerPrefs::SetString(slot.key, ValueText::FormatBool(slot.rule == Rule::WriteFalse ? false : value));
  else if constexpr (std::is_same_v<V, std::string>) PlayerPrefs::SetString(slot.key, value);
  else PlayerPrefs::SetString(slot.key, DateTimeText::Format(value));
}

// The kind of field a member pointer names.
template <class M>
struct FieldOf;
// Matches a pointer to a LocalPlayer member and extracts the member's type, from which CellFor
// picks the right Cell.
template <class T>
struct FieldOf<T LP::*> {
  using Type = T;
};
template <class M>
using CellFor = Cell<typename FieldOf<M>::Type>;

// The variant's active alternative fixes the field type at compile time inside the lambda; that
// selects the Cell, and its Value selects the decoding in Read.
void Load(LP& profile, const Slot& slot) {
  std::visit(
      [&](auto field) {
        using C = CellFor<decltype(field)>;
        C::Set(profile.*field, Read<typename C::Value>(slot));
      },
      slot.ref);
}

// The mirror of Load: the Cell unwraps the field and Write encodes the bare value. It takes the
// profile as const, so saving cannot change a field.
void Save(const LP& profile, const Slot& slot) {
  std::visit(
      [&](auto field) {
        using C = CellFor<decltype(field)>;
        Write<typename C::Value>(slot, C::Get(profile.*field));
      },
      slot.ref);
}

// Reads strictly in the order given. A key without a slot would dereference a null pointer here.
void LoadKeys(LP& profile, std::span<const char* const> keys) {
  for (const char* key : keys) Load(profile, *FindSlot(key));
}

// Overwrites the value just loaded from the store with the old app's number. Text that is not a
// 64-bit whole number leaves the field as it was.
void ApplyLegacyEntry(LP& profile, std::string_view entryName, std::string_view text) {
  auto value = ValueText::ParseInt64(text);
  if (!value) {
    engine::Log::Warn("Old preference entry \"" + std::string(entryName) + "\" is not a whole number (\"" +
                      std::string(text) + "\"); it is not imported");
    return;
  }
  // Every name other than "BALANCE" lands in the level. This relies on the caller passing only
  // "BALANCE" and "currentlevel"; a further name needs its own branch.
  if (entryName == "BALANCE") profile.balance = *value;
  else profile.level = *value;
}

}  // namespace

// Plain-looking assignment has a side effect: it writes the entire profile, not just this number.
// Before a load has begun, SaveLocalPlayer returns early and only the memory changes.
SavingInt& SavingInt::operator=(std::int32_t value) {
  value_ = value;
  owner_->SaveLocalPlayer();
  return *this;
}

// The one live profile, created on the first call. Getting it does not load it; LoadLocalPlayer
// has to be called for the stored values.
LocalPlayer& LocalPlayer::Get() {
  static LocalPlayer live;
  return live;
}

// Runs in a fixed order: first pass, notifications action, import on a first run, late keys, then
// the first save. The import must follow the first pass, which would otherwise overwrite the
// imported balance and level with store defaults.
void LocalPlayer::LoadLocalPlayer() {
  // Set before anything else because SaveLocalPlayer does nothing while it is false, including the
  // save at the end of a first run.
  isInitialized = true;
  LoadKeys(*this, kLoadOrder);
  if (!isNotificationsEnabled && NotificationsOffAction()) NotificationsOffAction()();
  // On a store without "_firstTime" the default "true" makes this a first run. Any completed save
  // stores false, so later loads skip the import.
  const bool firstRun = _firstTime;
  if (firstRun) ReadAndroidSharedPreferences(kLegacyPackage, kLegacyPrefsName);
  LoadKeys(*this, kLoadAfterImport);
  // The first run saves at once (marking "_firstTime" done), so the imported values and the
  // new guest name survive even if the app is killed before its next save.
  if (firstRun) SaveLocalPlayer();
}

// Rewrites every row of kSaved and then flushes the store once.
void LocalPlayer::SaveLocalPlayer() {
  // Before a load the fields do not yet hold the stored profile, and writing them would replace
  // it.
  if (!isInitialized) return;
  for (const Slot& slot : kSaved) Save(*this, slot);
  if (!PlayerPrefs::Save()) engine::Log::Warn("The profile store could not be written; it is retried at the next save");
}

// Looks for root/package/shared_prefs/name.xml and takes at most the balance and level from it. A
// missing file is an ordinary case and returns without a warning.
void LocalPlayer::ReadAndroidSharedPreferences(std::string_view packageName, std::string_view xmlDataName) {
  std::filesystem::path file =
      LegacyRoot() / std::string(packageName) / "shared_prefs" / (std::string(xmlDataName) + ".xml");
  // With an error code the file test reports a failure as false instead of throwing, so an
  // unreadable folder counts as no file.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return;
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_file(file.c_str());
  if (!parsed) {
    engine::Log::Warn("Old preference file " + file.string() + " is not readable XML (" + parsed.description() +
                      "); nothing is imported from it");
    return;
  }
  // Android writes these files as a map element with children such as <int name="BALANCE"
  // value="5000"/>. The root's own name is not checked.
  for (pugi::xml_node entry : document.document_element().children()) {
    if (entry.type() != pugi::node_element) continue;
    pugi::xml_attribute entryName = entry.attribute("name");
    pugi::xml_attribute value = entry.attribute("value");
    // Android keeps string entries as element text without a value attribute, so they are passed
    // over here.
    if (!entryName || !value) continue;
    std::string_view key = entryName.value();
    if (key == "BALANCE" || key == "currentlevel") ApplyLegacyEntry(*this, key, value.value());
  }
}

// The index replaces the progress and is not added to it: 40 followed by a call with 30 leaves 30.
// Level-up is judged on the progress left by the previous call, so a call with 100 triggers
// nothing until the next one.
void LocalPlayer::AppendProgress(std::int32_t chipIndex, const std::function<void()>& OnLevelUp) {
  if (levelProgress >= 100.f) {
    // Cleared before the callback, which therefore sees an empty bar; the new value is set after
    // it returns.
    levelProgress = 0.f;
    if (OnLevelUp) OnLevelUp();
  }
  levelProgress = static_cast<float>(chipIndex);
}

// Returns true only when a level was actually completed. Progress beyond 100 is dropped, not
// carried over: 120 also ends at 0.
bool LocalPlayer::CompleteFullLevel() {
  if (levelProgress < 100.f) return false;
  EnterNextLevel();
  levelProgress = 0.f;
  return true;
}

// The level is raised before the counters are cleared, because each counter assignment saves the
// profile and so stores the new level with it.
void LocalPlayer::EnterNextLevel() {
  level += 1;
  ResetLevelCounts();
}

// Assigning through the pointer uses SavingInt's operator=, so on a loaded profile each counter
// cleared here causes a full save.
void LocalPlayer::ResetLevelCounts() {
  for (SavingInt* counter : {&CountOfplayedGamesHand1, &CountOfplayedGamesHand2, &CountOfplayedGamesHand3,
                             &Percentage1, &Percentage2, &Percentage3, &TotalPercentage})
    *counter = 0;
}

// Takes effect for imports that start afterwards, so it has to be called before the first
// LoadLocalPlayer.
void LocalPlayer::SetLegacyPrefsRoot(std::filesystem::path root) { LegacyRoot() = std::move(root); }
const std::filesystem::path& LocalPlayer::LegacyPrefsRoot() { return LegacyRoot(); }
void LocalPlayer::SetOnNotificationsOff(std::function<void()> action) { NotificationsOffAction() = std::move(action); }

// Assigns into the existing static object, so references obtained from Get() earlier still refer
// to the live profile.
void LocalPlayer::ResetToUnloaded() { Get() = LocalPlayer(); }

}  // namespace core
