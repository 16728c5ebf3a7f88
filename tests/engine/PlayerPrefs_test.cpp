// The preference store: values and kinds, persistence across reopen, damaged files moved
// aside, only changed keys written, a writer killed mid-flush, and the store's life in the
// engine context.
#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "TempDir.h"
#include "engine/Engine.h"

namespace {

using engine::PlayerPrefs;
namespace fs = std::filesystem;

// Exercises the preference store through its static interface, with a database file in a temporary
// directory for each test. Changes are held in memory until Save or Close writes them, so the
// tests check values first in memory and then again after closing and reopening the file. Some go
// behind the store's back: a second SQLite connection edits rows, files are damaged before
// opening, and forked children are killed or exit with changes unsaved. The store is shared by the
// whole process, so TearDown closes it to keep one test's state out of the next.
class PlayerPrefsFile : public ::testing::Test {
 protected:
  void SetUp() override { file = dir.path() / "prefs.db"; }
  void TearDown() override { PlayerPrefs::Close(); }

  // Close writes pending changes, so a reopen keeps values even without a Save before it. The
  // assertion leaves only this helper, not the test that called it.
  void Reopen() {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file));
  }

  TempDir dir;
  fs::path file;
};

// One action on the store and what the key must then answer. The defaults -7 and "none" are not
// stored by any case, so a default in the answer means that the key is absent or holds the other
// kind.
struct BasicsCase {
  const char* name;
  std::function<void()> act;
  const char* key;
  bool has;
  std::int32_t intValue;    // GetInt(key, -7)
  std::string stringValue;  // GetString(key, "none")
};

// The length is given because construction from a plain literal would stop at the NUL and keep
// only "a".
std::string WithNul() {
  return std::string("a\0b", 3);
}

const BasicsCase kBasics[] = {
    {"absent key answers defaults", [] {}, "k", false, -7, "none"},
    {"int", [] { PlayerPrefs::SetInt("k", 42); }, "k", true, 42, "none"},
    {"int extremes", [] { PlayerPrefs::SetInt("k", INT32_MIN); }, "k", true, INT32_MIN, "none"},
    {"string", [] { PlayerPrefs::SetString("k", "True"); }, "k", true, -7, "True"},
    {"empty string is a value", [] { PlayerPrefs::SetString("k", ""); }, "k", true, -7, ""},
    {"string with NUL and UTF-8", [] { PlayerPrefs::SetString("k", WithNul() + "\u2660"); }, "k", true, -7,
     WithNul() + "\u2660"},
    {"digits stored as text stay text", [] { PlayerPrefs::SetString("k", "123"); }, "k", true, -7, "123"},
    {"string replaces int",
     [] {
       PlayerPrefs::SetInt("k", 1);
       PlayerPrefs::SetString("k", "x");
     },
     "k", true, -7, "x"},
    {"int replaces string",
     [] {
       PlayerPrefs::SetString("k", "x");
       PlayerPrefs::SetInt("k", 5);
     },
     "k", true, 5, "none"},
    {"delete key",
     [] {
       PlayerPrefs::SetInt("k", 1);
       PlayerPrefs::DeleteKey("k");
     },
     "k", false, -7, "none"},
    {"delete all",
     [] {
       PlayerPrefs::SetInt("k", 1);
       PlayerPrefs::SetString("j", "y");
       PlayerPrefs::DeleteAll();
     },
     "j", false, -7, "none"},
    {"set after delete all",
     [] {
       PlayerPrefs::SetInt("j", 1);
       PlayerPrefs::DeleteAll();
       PlayerPrefs::SetInt("k", 3);
     },
     "k", true, 3, "none"},
};

void ExpectCase(const BasicsCase& c, const char* when) {
  SCOPED_TRACE(std::string(c.name) + ", " + when);
  EXPECT_EQ(PlayerPrefs::HasKey(c.key), c.has);
  EXPECT_EQ(PlayerPrefs::GetInt(c.key, -7), c.intValue);
  EXPECT_EQ(PlayerPrefs::GetString(c.key, "none"), c.stringValue);
}

// Each case is checked in memory, then again after a flush and a reopen of the file, and
// also when the earlier state was flushed first (so deletions must reach the disk).
TEST_F(PlayerPrefsFile, BasicsInMemoryAndAfterReopen) {
  for (const auto& c : kBasics) {
    ASSERT_TRUE(PlayerPrefs::Open(file));
    // The starting state goes to disk with j = 9 and k deleted. "delete all" then has a stored j
    // to remove, and its check after reopen fails if the deletion only happened in memory.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("j", 9);
    PlayerPrefs::SetInt("k", 9);
    PlayerPrefs::DeleteKey("k");
    ASSERT_TRUE(PlayerPrefs::Save());
    c.act();
    ExpectCase(c, "before the flush");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    ExpectCase(c, "after reopen");
    PlayerPrefs::Close();
  }
}

TEST(PlayerPrefsMemory, UseBeforeOpenWorksInMemoryWithAWarning) {
  // Drops any store an earlier test left open, so that the next call really is a use before Open.
  PlayerPrefs::Close();
  testing::internal::CaptureStderr();
  PlayerPrefs::SetInt("early", 3);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("before Open"), std::string::npos) << log;
  EXPECT_EQ(PlayerPrefs::GetInt("early"), 3);
  EXPECT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Close();
  // A new in-memory store starts empty, so nothing from the closed one may show up.
  PlayerPrefs::OpenInMemory();
  EXPECT_FALSE(PlayerPrefs::HasKey("early"));
  PlayerPrefs::Close();
}

// Another connection plants a marker value; a flush that touched only other keys must leave
// it alone, and a flush with nothing changed must write nothing at all.
TEST_F(PlayerPrefsFile, FlushWritesOnlyChangedKeys) {
  ASSERT_TRUE(PlayerPrefs::Open(file));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 1);
  ASSERT_TRUE(PlayerPrefs::Save());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "UPDATE prefs SET value = 99 WHERE key IN ('a', 'b')", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);

  PlayerPrefs::SetInt("a", 1);  // same value as before: not a change
  PlayerPrefs::SetInt("b", 2);
  ASSERT_TRUE(PlayerPrefs::Save());
  // A fresh open reads the rows from disk. There a is still the planted 99, because setting it to
  // 1 again was no change, while b was changed from 1 to 2 and so replaced its 99.
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 99);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
}

// Files that are not a store, or a store cut short, are moved aside; a fresh store works.
struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> damage;
};

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The values alone come to 2000 * 100 = 200,000 bytes, so a cut at half the size falls in the
// middle of the stored data. Close is what writes them out.
void WriteBigStore(const fs::path& file) {
  PlayerPrefs::Open(file);
  for (int i = 0; i < 2000; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
  PlayerPrefs::Close();
}

void Truncate(const fs::path& file, std::uintmax_t size) {
  fs::resize_file(file, size);
}

const DamageCase kDamage[] = {
    {"garbage bytes", [](const fs::path& f) { WriteBytes(f, std::string(5000, '\x5a') + "not a database"); }},
    {"text file", [](const fs::path& f) { WriteBytes(f, "SelectedTheme=3\n_balance=50000\n"); }},
    {"store cut inside the header",
     [](const fs::path& f) {
       WriteBigStore(f);
       // A SQLite file starts with a 100-byte header, so 60 bytes don't even hold that.
       Truncate(f, 60);
     }},
    {"store cut in half",
     [](const fs::path& f) {
       WriteBigStore(f);
       Truncate(f, fs::file_size(f) / 2);
     }},
};

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(PlayerPrefsFile, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  for (const auto& c : kDamage) {
    SCOPED_TRACE(c.name);
    // Emptying the directory removes the previous case's moved file, so each case expects the
    // suffix -1 again.
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    c.damage(file);
    // The bytes are read before Open, which moves the file away; the moved copy must match them
    // exactly.
    std::string damagedBytes = ReadBytes(file);

    testing::internal::CaptureStderr();
    EXPECT_TRUE(PlayerPrefs::Open(file));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("[warn]"), std::string::npos) << log;
    EXPECT_NE(log.find(file.string()), std::string::npos) << log;

    fs::path aside = file.string() + ".damaged-1";
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(ReadBytes(aside), damagedBytes);
    // The two cut stores held key1 before the damage, so finding it here would mean that old data
    // had leaked into the fresh store.
    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
    PlayerPrefs::SetInt("fresh", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    PlayerPrefs::Close();
  }
}

TEST_F(PlayerPrefsFile, EachDamagedCopyGetsTheNextFreeNumber) {
  for (int n = 1; n <= 3; ++n) {
    WriteBytes(file, "garbage " + std::to_string(n) + std::string(600, '#'));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(PlayerPrefs::Open(file));
    testing::internal::GetCapturedStderr();
    PlayerPrefs::Close();
    // "garbage 1" is 9 characters, so the prefix tells which round's file ended up under which
    // number.
    EXPECT_EQ(ReadBytes(file.string() + ".damaged-" + std::to_string(n)).substr(0, 9), "garbage " + std::to_string(n));
  }
}

TEST_F(PlayerPrefsFile, UnusableLocationFallsBackToMemory) {
  WriteBytes(dir.path() / "plain-file", "x");
  testing::internal::CaptureStderr();
  // The parent in this path is a regular file, so no database can be created below it. Open
  // reports false, yet the store goes on working in memory, and Save still returns true.
  EXPECT_FALSE(PlayerPrefs::Open(dir.path() / "plain-file" / "prefs.db"));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("[error]"), std::string::npos) << log;
  PlayerPrefs::SetInt("k", 4);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 4);
  EXPECT_TRUE(PlayerPrefs::Save());
}

// A child flushes generation after generation (each flush writes one generation to every key)
// and is killed at some moment of that stream. The reopened store must hold one complete
// generation: never a mix of two flushes.
TEST_F(PlayerPrefsFile, KilledWriterLeavesTheLastCompleteFlush) {
  constexpr int kKeys = 200;
  std::int32_t previous = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // No store is open at the fork, so the child opens a connection of its own; a SQLite
    // connection must not be carried across a fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      PlayerPrefs::Open(file);
      // Continues from the last stored generation, which makes the first one written here previous
      // + 1. In round 0 this counts on an absent key0 reading as 0.
      for (std::int32_t generation = PlayerPrefs::GetInt("key0") + 1;; ++generation) {
        for (int k = 0; k < kKeys; ++k) PlayerPrefs::SetInt("key" + std::to_string(k), generation);
        PlayerPrefs::SetString("label", "generation " + std::to_string(generation));
        // _exit skips the exit handlers and static destructors inherited from the test process.
        if (!PlayerPrefs::Save()) _exit(3);
        char done = 1;
        // One byte is sent, after the first complete flush. The parent then closes its read end,
        // so a later write would raise SIGPIPE and end the child by a signal other than the
        // intended one.
        if (generation == previous + 1 && write(ready[1], &done, 1) != 1) _exit(4);
      }
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 instead
    // of blocking for good.
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1) << "the writer never completed a flush";
    close(ready[0]);
    // The wait grows from 3 ms in round 0 to 23 ms in round 5, so the kills land at different
    // points in the stream of flushes.
    usleep(3000 + round * 4000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // An exit code of 3 or 4 means that the child gave up by itself, and the round would then
    // prove nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;

    ASSERT_TRUE(PlayerPrefs::Open(file));
    std::int32_t generation = PlayerPrefs::GetInt("key0");
    // At least one flush was complete before the kill, so the stored generation must have moved
    // on; after round 0 it is 1 or more.
    EXPECT_GT(generation, previous);
    for (int k = 0; k < kKeys; ++k) ASSERT_EQ(PlayerPrefs::GetInt("key" + std::to_string(k)), generation) << k;
    EXPECT_EQ(PlayerPrefs::GetString("label"), "generation " + std::to_string(generation));
    PlayerPrefs::Close();
    previous = generation;
  }
}

// The store lives in the engine context: a reset leaves it open with its pending changes, and
// the context's end at process exit flushes what was never saved.
TEST_F(PlayerPrefsFile, StoreStaysOpenAcrossResetAndFlushesAtExit) {
  ASSERT_TRUE(PlayerPrefs::Open(file));
  PlayerPrefs::SetInt("kept", 7);
  // A reset that dropped the store would make the next read print the "before Open" warning, so
  // its absence is checked as well as the value.
  testing::internal::CaptureStderr();
  engine::Engine::Get().Reset();
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 7);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.find("before Open"), std::string::npos) << log;
  ASSERT_TRUE(PlayerPrefs::Save());
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 7);
  PlayerPrefs::Close();

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetString("unsaved", "at exit");
    // Unlike _exit, std::exit destroys static objects, and that is what brings the engine context
    // to its end and writes the change. No Save or Close is called in the child on purpose.
    std::exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ASSERT_TRUE(PlayerPrefs::Open(file));
  EXPECT_EQ(PlayerPrefs::GetString("unsaved"), "at exit");
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 7);
}

}  // namespace
