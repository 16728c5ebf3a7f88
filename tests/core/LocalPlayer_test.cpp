// The player profile: defaults, encodings, the save guard, clamping and saving setters, the
// one-time import of the old preference file, recovery from damaged values, and profiles of
// their own beside the live one.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "ProfileFixture.h"
#include "core/DateTimeText.h"
#include "engine/Time.h"

namespace {

using core::LocalPlayer;
using engine::PlayerPrefs;
using namespace std::chrono;

// The import takes BALANCE and currentlevel, matched by exact case. The lower-case balance of 7
// and the entry without a name are there to be ignored: the tests expect 250000 and 12. The text
// begins right after the opening parenthesis because an XML declaration must be the very first
// thing in a document.
const char* kLegacyXml = R"(<?xml version='1.0' encoding='utf-8' standalone='yes' ?>
<map>
    <int name="BALANCE" value="250000" />
    <string name="playerName">Ann</string>
    <int name="currentlevel" value="12" />
    <int name="balance" value="7" />
    <int value="99" />
</map>
)";

TEST_F(ProfileTest, FreshInstallTakesEveryDefault) {
  LocalPlayer::Get().LoadLocalPlayer();
  EXPECT_EQ(LocalPlayer::Get().balance, 50000);
  EXPECT_EQ(LocalPlayer::Get().level, 0);
  EXPECT_EQ(LocalPlayer::Get().levelProgress, 0.f);
  EXPECT_EQ(LocalPlayer::Get().SelectedTheme, 3);
  EXPECT_TRUE(LocalPlayer::Get().isSoundEnabled);
  EXPECT_TRUE(LocalPlayer::Get().isMusicEnabled);
  EXPECT_TRUE(LocalPlayer::Get().isNotificationsEnabled);
  EXPECT_FALSE(LocalPlayer::Get().isLoggedIn);
  EXPECT_FALSE(LocalPlayer::Get().PlayerFBonServer);
  EXPECT_EQ(LocalPlayer::Get().AvatarIndex, -1);
  EXPECT_EQ(LocalPlayer::Get().ReviewValue, 6);
  EXPECT_EQ(LocalPlayer::Get().TableSPUnlockNO, 1);
  EXPECT_EQ(LocalPlayer::Get().PreviousTask4Number, 9);
  EXPECT_TRUE(LocalPlayer::Get().serverID.empty());
  // Only the shape can be checked: four digits with no leading zero, so a number from 1000 to
  // 9999. The last check of this test ties the stored name to the one in memory.
  EXPECT_TRUE(std::regex_match(LocalPlayer::Get().name, std::regex("Guest[1-9][0-9]{3}"))) << LocalPlayer::Get().name;
  // The first run is saved at once and marked done.
  EXPECT_EQ(PlayerPrefs::GetString("_firstTime"), "False");
  EXPECT_EQ(PlayerPrefs::GetString("_balance"), "50000");
  EXPECT_EQ(PlayerPrefs::GetString("_name"), LocalPlayer::Get().name);
}

TEST_F(ProfileTest, LaterRunsKeepTheGuestName) {
  LocalPlayer::Get().LoadLocalPlayer();
  const std::string first = LocalPlayer::Get().name;
  for (int run = 0; run < 5; ++run) {
    Relaunch();
    // A newly drawn guest name would also match the pattern of the fresh install test, so only
    // equality with the first name shows that the stored one is reused.
    EXPECT_EQ(LocalPlayer::Get().name, first);
  }
}

TEST_F(ProfileTest, SaveWritesEachEncoding) {
  // The clock must be set before the load, because the default times are worked out from it. 17:00
  // UTC with an offset of 60 minutes is 18:00 local time on 23 December.
  engine::Engine::Get().clock().SetNow(sys_days{2026y / 12 / 23} + hours(17), 60);
  LocalPlayer::Get().LoadLocalPlayer();
  LocalPlayer::Get().levelProgress = 45.5f;
  LocalPlayer::Get().isLoggedIn = true;
  LocalPlayer::Get().SaveLocalPlayer();
  EXPECT_EQ(PlayerPrefs::GetString("_balance"), "50000");
  EXPECT_EQ(PlayerPrefs::GetString("_level"), "0");
  // These two keys hold real integers, while the others read here hold text. The default of -9
  // differs from both expected values, so a missing key can't pass as a stored one.
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedTheme", -9), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("_avatarindex", -9), -1);
  EXPECT_EQ(PlayerPrefs::GetString("_levelProgres"), "45.5");
  EXPECT_EQ(PlayerPrefs::GetString("_sounds"), "True");
  EXPECT_EQ(PlayerPrefs::GetString("_fbLoginState"), "True");
  EXPECT_EQ(PlayerPrefs::GetString("_willnotRate"), "False");
  EXPECT_EQ(PlayerPrefs::GetString("_firstTime"), "False");
  // The defaults follow from 18:00 local: the bonus time is 24 hours back, the mystery time 12
  // hours back at 06:00, and the task and wheel times are midnight at the start of the previous
  // day. Each is written as local time with its offset.
  EXPECT_EQ(PlayerPrefs::GetString("_lastBouns"), "2026-12-22T18:00:00+01:00");
  EXPECT_EQ(PlayerPrefs::GetString("_mystrytime"), "2026-12-23T06:00:00+01:00");
  EXPECT_EQ(PlayerPrefs::GetString("_dailytasktime"), "2026-12-22T00:00:00+01:00");
  EXPECT_EQ(PlayerPrefs::GetString("_spinwheeltime"), "2026-12-22T00:00:00+01:00");
  EXPECT_EQ(PlayerPrefs::GetString("_tournmentwin"), "0");
  EXPECT_FALSE(PlayerPrefs::HasKey("_logincount"));
}

// The guard has to cover both ways of saving: the explicit call and the save that a saving cell
// starts by itself. Without it, a profile still holding unloaded values would overwrite the stored
// one.
TEST_F(ProfileTest, SaveBeforeAnyLoadWritesNothing) {
  LocalPlayer::Get().balance = 123;
  LocalPlayer::Get().SaveLocalPlayer();
  LocalPlayer::Get().SelectedTheme = 2;  // a saving setter, still before the load
  for (const char* key : {"_balance", "SelectedTheme", "_name", "_firstTime", "reviewValue", "_dailytasktime"})
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(ProfileTest, SaveAndReloadKeepEveryField) {
  engine::Engine::Get().clock().SetNow(sys_days{2026y / 5 / 1} + hours(9), 0);
  LocalPlayer::Get().LoadLocalPlayer();
  // The default would be 24 hours before now, 30 April at 09:00. Choosing 08:15 makes a silent
  // fall back to the default visible after the reload.
  const auto bonusTime = sys_days{2026y / 4 / 30} + hours(8) + minutes(15);
  // Nine billion doesn't fit in 32 bits, so a narrower step anywhere between the setter, the text
  // and the parser would show.
  LocalPlayer::Get().balance = 9'000'000'000;
  LocalPlayer::Get().level = 42;
  // 12.25 has an exact binary form, which lets the reloaded float be compared with plain equality.
  LocalPlayer::Get().levelProgress = 12.25f;
  LocalPlayer::Get().name = "Guest57";
  LocalPlayer::Get().serverID = "57";
  LocalPlayer::Get().GmailID = "acct";
  LocalPlayer::Get().emailID = "a@b.c";
  LocalPlayer::Get().lastBounsTime = bonusTime;
  LocalPlayer::Get().isSoundEnabled = false;
  LocalPlayer::Get().isMusicEnabled = false;
  LocalPlayer::Get().Languageindex = 2;
  LocalPlayer::Get().Activetask3 = 4;
  LocalPlayer::Get().DailyTaskReward4Value = 777;
  LocalPlayer::Get().CollectedTask2 = true;
  LocalPlayer::Get().WinsCount = 31;
  LocalPlayer::Get().PushCountLocal = 3;
  LocalPlayer::Get().MysteryCount = 20;
  LocalPlayer::Get().BonusCount = 10;
  LocalPlayer::Get().FirstThreeKind = true;
  LocalPlayer::Get().RewardData = R"({"Bet":5})";
  LocalPlayer::Get().PlayerStats = R"({"TRoundNo":3})";
  LocalPlayer::Get().DailTask4 = "x";
  LocalPlayer::Get().AvatarIndex = -2;
  LocalPlayer::Get().ReviewCheck = true;
  LocalPlayer::Get().ProfileUrl = "http://pic";
  LocalPlayer::Get().ReviewValue = 9;
  LocalPlayer::Get().TournmentWinAmount = 500;
  // Changes the cell without starting a save of the whole profile; the explicit save on the next
  // line is what stores the 70.
  LocalPlayer::Get().Percentage2.SetWithoutSaving(70);
  LocalPlayer::Get().SaveLocalPlayer();

  // Memory is forgotten here, so what the checks below read comes from the store or from a
  // default. That is why the values set above differ from the fresh install defaults.
  Relaunch();
  EXPECT_EQ(LocalPlayer::Get().balance, 9'000'000'000);
  EXPECT_EQ(LocalPlayer::Get().level, 42);
  EXPECT_EQ(LocalPlayer::Get().levelProgress, 12.25f);
  EXPECT_EQ(LocalPlayer::Get().name, "Guest57");
  EXPECT_EQ(LocalPlayer::Get().serverID, "57");
  EXPECT_EQ(LocalPlayer::Get().GmailID, "acct");
  EXPECT_EQ(LocalPlayer::Get().emailID, "a@b.c");
  EXPECT_EQ(LocalPlayer::Get().lastBounsTime, bonusTime);
  EXPECT_FALSE(LocalPlayer::Get().isSoundEnabled);
  EXPECT_FALSE(LocalPlayer::Get().isMusicEnabled);
  EXPECT_EQ(LocalPlayer::Get().Languageindex, 2);
  EXPECT_EQ(LocalPlayer::Get().Activetask3, 4);
  EXPECT_EQ(LocalPlayer::Get().DailyTaskReward4Value, 777);
  EXPECT_TRUE(LocalPlayer::Get().CollectedTask2);
  EXPECT_EQ(LocalPlayer::Get().WinsCount, 31);
  EXPECT_EQ(LocalPlayer::Get().PushCountLocal, 3);
  EXPECT_EQ(LocalPlayer::Get().MysteryCount, 20);
  EXPECT_EQ(LocalPlayer::Get().BonusCount, 10);
  EXPECT_TRUE(LocalPlayer::Get().FirstThreeKind);
  EXPECT_EQ(LocalPlayer::Get().RewardData, R"({"Bet":5})");
  EXPECT_EQ(LocalPlayer::Get().PlayerStats, R"({"TRoundNo":3})");
  EXPECT_EQ(LocalPlayer::Get().DailTask4, "x");
  EXPECT_EQ(LocalPlayer::Get().AvatarIndex, -2);
  EXPECT_TRUE(LocalPlayer::Get().ReviewCheck);
  EXPECT_EQ(LocalPlayer::Get().ProfileUrl, "http://pic");
  EXPECT_EQ(LocalPlayer::Get().ReviewValue, 9);
  EXPECT_EQ(LocalPlayer::Get().Percentage2, 70);
  // Written but never read back: the tournament amount starts from zero each run.
  EXPECT_EQ(PlayerPrefs::GetString("_tournmentwin"), "500");
  EXPECT_EQ(LocalPlayer::Get().TournmentWinAmount, 0);
}

TEST_F(ProfileTest, LoginCountIsReadButNeverWritten) {
  PlayerPrefs::SetString("_logincount", "7");
  LocalPlayer::Get().LoadLocalPlayer();
  EXPECT_EQ(LocalPlayer::Get().LoginCount, 7);
  LocalPlayer::Get().LoginCount = 9;
  LocalPlayer::Get().SaveLocalPlayer();
  // Memory holds 9 by now, but the save leaves this key as it was planted before the load.
  EXPECT_EQ(PlayerPrefs::GetString("_logincount"), "7");
}

TEST_F(ProfileTest, SettersClampAndSave) {
  LocalPlayer::Get().LoadLocalPlayer();
  LocalPlayer::Get().balance = -5;
  EXPECT_EQ(LocalPlayer::Get().balance, 0);
  LocalPlayer::Get().level = -1;
  EXPECT_EQ(LocalPlayer::Get().level, 0);
  LocalPlayer::Get().levelProgress = -0.5f;
  EXPECT_EQ(LocalPlayer::Get().levelProgress, 0.f);
  LocalPlayer::Get().TournmentWinAmount = -3;
  EXPECT_EQ(LocalPlayer::Get().TournmentWinAmount, 0);

  LocalPlayer::Get().balance = 100;
  // 100 - 250 would be -150, so the compound operator has to clamp as plain assignment does.
  LocalPlayer::Get().balance -= 250;
  EXPECT_EQ(LocalPlayer::Get().balance, 0);
  // One below the largest 64-bit value: adding 10 would overflow a signed integer, which is
  // undefined behaviour in C++, so the addition has to stop at the maximum.
  LocalPlayer::Get().balance = std::numeric_limits<std::int64_t>::max() - 1;
  LocalPlayer::Get().balance += 10;
  EXPECT_EQ(LocalPlayer::Get().balance, std::numeric_limits<std::int64_t>::max());

  // Balance clamps but does not save. The assignments above changed memory only, and the store
  // catches up when a saving cell is set.
  EXPECT_EQ(PlayerPrefs::GetString("_balance"), "50000");  // as the first run saved it
  LocalPlayer::Get().CountOfplayedGamesHand2 = 4;          // saves the whole profile
  EXPECT_EQ(PlayerPrefs::GetInt("countOfplayedGamesHand2"), 4);
  EXPECT_EQ(PlayerPrefs::GetString("_balance"), std::to_string(std::numeric_limits<std::int64_t>::max()));
}

TEST_F(ProfileTest, AProfileOfItsOwnLoadsAndSavesBesideTheLiveOne) {
  LocalPlayer& live = LocalPlayer::Get();
  live.LoadLocalPlayer();
  // Leaving 777 unsaved makes memory and store differ, so the 50000 that the second profile loads
  // can only have come from the store.
  live.balance = 777;  // not saved

  LocalPlayer restored;
  restored.LoadLocalPlayer();
  EXPECT_EQ(restored.balance, 50000);
  EXPECT_EQ(restored.name, live.name);
  EXPECT_EQ(live.balance, 777);

  restored.level = 5;
  restored.SaveLocalPlayer();
  EXPECT_EQ(PlayerPrefs::GetString("_level"), "5");
  // Both profiles share one store, and a save writes the saving object's own fields. The restored
  // profile therefore writes its 50000, not the live 777, and the live object notices nothing.
  EXPECT_EQ(PlayerPrefs::GetString("_balance"), "50000");
  EXPECT_EQ(live.level, 0);
  EXPECT_EQ(live.balance, 777);
}

// A saving cell has to save the profile it sits in. If copying carried over a link to the source,
// setting the copy's theme would store the live balance of 1000 instead of the copy's 2000.
// Construction and assignment are separate paths, so both are tried.
TEST_F(ProfileTest, ACopysSavingCellsSaveTheCopy) {
  LocalPlayer& live = LocalPlayer::Get();
  live.LoadLocalPlayer();
  live.balance = 1000;
  LocalPlayer constructed(live);
  // Declared first and assigned on the next line so that copy assignment runs; an initializer here
  // would call the copy constructor again.
  LocalPlayer assigned;
  assigned = live;
  for (LocalPlayer* copy : {&constructed, &assigned}) {
    copy->balance = 2000;
    copy->SelectedTheme = 1;  // saves the copy
    EXPECT_EQ(PlayerPrefs::GetString("_balance"), "2000");
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedTheme"), 1);
    EXPECT_EQ(live.SelectedTheme, 3);

    // On the second pass the cell already holds 9, yet the live balance is still expected back in
    // the store, so setting an equal value must save too. Both copies were made before the first
    // pass, which is why their own Percentage1 stays 0.
    live.Percentage1 = 9;  // saves the live profile
    EXPECT_EQ(PlayerPrefs::GetString("_balance"), "1000");
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedTheme"), 3);
    EXPECT_EQ(copy->Percentage1, 0);
  }
}

TEST_F(ProfileTest, BooleanTextIsReadInAnyCase) {
  PlayerPrefs::SetString("_playeronserver", "TRUE");
  PlayerPrefs::SetString("_sounds", "fAlSe");
  PlayerPrefs::SetString("_fbLoginState", "true");
  LocalPlayer::Get().LoadLocalPlayer();
  EXPECT_TRUE(LocalPlayer::Get().PlayerFBonServer);
  EXPECT_FALSE(LocalPlayer::Get().isSoundEnabled);
  EXPECT_TRUE(LocalPlayer::Get().isLoggedIn);
  LocalPlayer::Get().isLoggedIn = false;
  // Loading accepts "true" in lower case, but assigning writes the capitalised spelling that the
  // saved profile uses.
  EXPECT_EQ(LocalPlayer::Get().isLoggedIn.text, "False");
}

TEST_F(ProfileTest, UnreadableValuesTakeTheirDefaultWithAWarning) {
  // A fixed clock lets the default bonus time be compared exactly with now minus 24 hours.
  engine::Engine::Get().clock().SetNow(sys_days{2026y / 1 / 10} + hours(12), 0);
  PlayerPrefs::SetString("_balance", "abc");
  // The whole text must be a number: the leading 12 is not taken, and the level falls back to 0.
  PlayerPrefs::SetString("_level", "12x");
  PlayerPrefs::SetString("_levelProgres", "lots");
  PlayerPrefs::SetString("_sounds", "maybe");
  PlayerPrefs::SetString("_lastBouns", "yesterday");
  PlayerPrefs::SetInt("_tablespunlock", 5);  // an int where text belongs
  testing::internal::CaptureStderr();
  LocalPlayer::Get().LoadLocalPlayer();
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(LocalPlayer::Get().balance, 50000);
  EXPECT_EQ(LocalPlayer::Get().level, 0);
  EXPECT_EQ(LocalPlayer::Get().levelProgress, 0.f);
  EXPECT_TRUE(LocalPlayer::Get().isSoundEnabled);
  EXPECT_EQ(LocalPlayer::Get().lastBounsTime, engine::Time::Now() - hours(24));
  EXPECT_EQ(LocalPlayer::Get().TableSPUnlockNO, 1);
  // The warning has to name both the key and the text that could not be read, so a damaged profile
  // can be diagnosed from the log.
  EXPECT_NE(log.find("\"_balance\" holds \"abc\""), std::string::npos) << log;
  EXPECT_NE(log.find("\"_lastBouns\""), std::string::npos) << log;
}

TEST_F(ProfileTest, FirstRunImportsTheOldPreferenceFileOnce) {
  WriteLegacyFile(kLegacyXml);
  LocalPlayer::Get().LoadLocalPlayer();
  EXPECT_EQ(LocalPlayer::Get().balance, 250000);
  EXPECT_EQ(LocalPlayer::Get().level, 12);

  // A second import would bring the balance down to 1. The first load stored _firstTime as
  // "False", and later loads then leave the old file alone.
  WriteLegacyFile(R"(<map><int name="BALANCE" value="1" /></map>)");
  Relaunch();
  EXPECT_EQ(LocalPlayer::Get().balance, 250000);
  EXPECT_EQ(LocalPlayer::Get().level, 12);
}

// Nothing saves between the load and the relaunch, so the load itself has to write the imported
// values to the store.
TEST_F(ProfileTest, ImportIsDurableWithoutALaterSave) {
  WriteLegacyFile(kLegacyXml);
  LocalPlayer::Get().LoadLocalPlayer();
  Relaunch();  // killed before any save of its own
  EXPECT_EQ(LocalPlayer::Get().balance, 250000);
  EXPECT_EQ(LocalPlayer::Get().level, 12);
}

TEST_F(ProfileTest, DamagedOldFilesAreSkipped) {
  struct Case {
    const char* xml;
    std::int64_t balance;
    std::int64_t level;
  };
  // Entries are judged one by one: an unreadable balance takes its default while the level beside
  // it is still imported as 3. A balance of -5 is readable, so it is clamped to 0 and not replaced
  // by 50000. In the last row the balance has no value and CurrentLevel has the wrong case, so
  // both defaults stay.
  const Case cases[] = {
      {"<map><int name=\"BALANCE\" value=\"250000\"", 50000, 0},  // not well-formed
      {"", 50000, 0},
      {"<map><int name=\"BALANCE\" value=\"lots\" /><int name=\"currentlevel\" value=\"3\" /></map>", 50000, 3},
      {"<map><int name=\"BALANCE\" value=\"-5\" /></map>", 0, 0},
      {"<map><int name=\"BALANCE\" /><int name=\"CurrentLevel\" value=\"4\" /></map>", 50000, 0},
  };
  for (const Case& c : cases) {
    // Clearing the store also removes _firstTime, which makes each case a first run again. Without
    // that, only the first case would look at its file.
    PlayerPrefs::DeleteAll();
    LocalPlayer::ResetToUnloaded();
    WriteLegacyFile(c.xml);
    // Keeps the warnings of the damaged files out of the test output; the captured text is
    // dropped.
    testing::internal::CaptureStderr();
    LocalPlayer::Get().LoadLocalPlayer();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(LocalPlayer::Get().balance, c.balance) << c.xml;
    EXPECT_EQ(LocalPlayer::Get().level, c.level) << c.xml;
    // The first run counts as done even when the file was useless, so the import is not tried
    // again.
    EXPECT_EQ(PlayerPrefs::GetString("_firstTime"), "False") << c.xml;
  }
}

TEST_F(ProfileTest, NotificationsOffAsksToCancelThem) {
  int cancels = 0;
  // The callback is kept outside the profile object and survives the reset inside Relaunch. It
  // captures a local by reference, so it must be removed before the test returns.
  LocalPlayer::SetOnNotificationsOff([&] { ++cancels; });
  LocalPlayer::Get().LoadLocalPlayer();
  EXPECT_EQ(cancels, 0);
  PlayerPrefs::SetString("_notifications", "False");
  Relaunch();
  EXPECT_EQ(cancels, 1);
  LocalPlayer::SetOnNotificationsOff(nullptr);
}

TEST_F(ProfileTest, AppendProgressLevelsUpFromFullProgressOnly) {
  LocalPlayer::Get().LoadLocalPlayer();
  int levelUps = 0;
  auto onLevelUp = [&] { ++levelUps; };
  // What counts is the progress before the addition. From 99.9 the sum would pass 100, yet the bar
  // restarts at the added 40 with no level up. From exactly 100, adding 7 calls the callback once
  // and leaves 7.
  LocalPlayer::Get().levelProgress = 99.9f;
  LocalPlayer::Get().AppendProgress(40, onLevelUp);
  EXPECT_EQ(levelUps, 0);
  EXPECT_EQ(LocalPlayer::Get().levelProgress, 40.f);
  LocalPlayer::Get().levelProgress = 100.f;
  LocalPlayer::Get().AppendProgress(7, onLevelUp);
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(LocalPlayer::Get().levelProgress, 7.f);
}

}  // namespace
