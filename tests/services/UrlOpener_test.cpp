// Opening addresses: which are accepted, and that the address reaches the opener as exactly
// one argument, whatever characters it holds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "TempDir.h"
#include "services/Doubles.h"
#include "services/XdgUrlOpener.h"

namespace {

TEST(UrlOpener, AcceptsOnlyWebAndMailAddresses) {
  const std::pair<const char*, bool> cases[] = {
      {"https://play.example.com/store/apps/details?id=com.vellinor.videopoker", true},
      {"HTTP://example.com", true},
      {"mailto:support@example.com", true},
      {"https://example.com/?q=a;b&c=$(id)|`x`", true},
      {"https://", false},
      {"https:///path", false},
      {"mailto:", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-h", false},
      {"--help https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n", false},
      {"", false},
  };
  for (const auto& [url, ok] : cases) EXPECT_EQ(services::IsOpenableUrl(url), ok) << url;
}

class XdgUrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    script = dir.path() / "fake-opener";
    record = dir.path() / "arguments";
    // Each start also adds its address to a log of every start.
    std::ofstream(script) << "#!/bin/sh\n"
                          << "printf '%s\\n' \"$@\" >> \"" << starts.string() << "\"\n"
                          << "printf '%s\\n' \"$#\" \"$@\" > \"" << record.string() << ".tmp\"\n"
                          << "mv \"" << record.string() << ".tmp\" \"" << record.string() << "\"\n";
    chmod(script.c_str(), 0755);
  }

  // The opener runs detached, so wait for what it wrote, for as long as a loaded machine may take.
  std::string Recorded() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Read(record);
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  TempDir dir;
  std::filesystem::path script, record, starts = dir.path() / "starts";
};

TEST_F(XdgUrlOpenerTest, TheAddressIsOneArgumentAndNoShellSeesIt) {
  std::string url = "https://example.com/?q=a;touch${IFS}" + (dir.path() / "pwned").string() + "&x=$(id)'\"";
  services::XdgUrlOpener opener(script.string());
  ASSERT_TRUE(opener.Open(url));
  EXPECT_EQ(Recorded(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
}

TEST_F(XdgUrlOpenerTest, RefusedAddressesStartNothing) {
  services::XdgUrlOpener opener(script.string());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  testing::internal::GetCapturedStderr();
  // An accepted address afterwards: once its start is recorded, the log holds every start so far.
  ASSERT_TRUE(opener.Open("https://example.com/after"));
  EXPECT_EQ(Recorded(), "1\nhttps://example.com/after\n");
  EXPECT_EQ(Read(starts), "https://example.com/after\n");
}

TEST(RecordingUrlOpener, RecordsWhatItAccepts) {
  services::RecordingUrlOpener opener;
  EXPECT_TRUE(opener.Open("https://example.com"));
  EXPECT_FALSE(opener.Open("ftp://example.com"));
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.com"});
}

}  // namespace
