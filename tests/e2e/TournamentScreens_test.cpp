// The tournament's screens as a player meets them, against the real server: the fair-play
// panel opened from the rank panel's tournament tab shows what the server committed to, a
// changed seed reveals the old one (whose SHA-256 is the commitment shown before), a seed the
// server refuses leaves the panel and the typed text as they were with the server's reason,
// and without the server the panel says it needs it. Pictures go to the screenshot folder.
#include <openssl/evp.h>

#include "LiveHubFlow.h"
#include "ScreenshotFolder.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/sdl/Backend.h"
#include "online/DeviceCredentials.h"
#include "online/FairPlayPanel.h"
#include "online/HomeSceneRank.h"

namespace {

using online::FairPlayPanel;

const std::string kFair = "RankPanel/Panel/FairPlay";
const std::string kDetails = kFair + "/Board/Details";

// The SHA-256 of the bytes that `hex` spells, as hex: what a commitment is of its seed.
std::string Sha256OfHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(kDigits[digest[i] >> 4]);
    out.push_back(kDigits[digest[i] & 15]);
  }
  return out;
}

class TournamentScreens : public LiveHubFlow {
 protected:
  TournamentScreens() {
    driver = app::HeadlessDriver([](const std::string& file) {
      return engine::sdl::RenderToPng(file) ? std::string() : "the frame could not be rendered to " + file;
    });
  }
  void Shoot(const std::string& name) { Do("screenshot " + (ScreenshotFolder() / name).string()); }

  // The rank panel's tournament tab, from the hub.
  void OpenTournamentTab() {
    Do("tap HomeCanvas/ButtonRow/rank");
    Do("tap leaderBoardPanel/Board/more");
    Do("tap RankPanel/Panel/Board/Tabs/TournamentTab");
    ASSERT_TRUE(Shown("RankPanel/Panel/Board/Tournament/fairPlay"));
  }
  void OpenFairPlay() {
    OpenTournamentTab();
    Do("tap RankPanel/Panel/Board/Tournament/fairPlay");
    ASSERT_TRUE(Shown(kFair));
  }
  // The seeds as the server tells this device's player.
  servertest::HttpReply ServerSeeds() {
    return server.Call("GET", "/tournament/seed", "", {{"Authorization", online::DeviceCredentials::Authorization()}});
  }
  std::string Typed() {
    return engine::GameObject::Find(kDetails + "/ClientSeed")->GetComponent<engine::InputField>()->text();
  }
};

TEST_F(TournamentScreens, FairPlayShowsTheCommitmentsAndAChangedSeedRevealsTheOldOne) {
  BootToHub();
  OpenFairPlay();
  ASSERT_TRUE(WaitFor([] { return Shown(kDetails); })) << "the seeds did not arrive: " << TextAt(kFair + "/Board/NoticeBand/Notice");
  auto before = ServerSeeds();
  ASSERT_EQ(before.status, 200);
  EXPECT_EQ(TextAt(kDetails + "/ActiveCommitment"), before.json["activeCommitment"]);
  EXPECT_EQ(TextAt(kDetails + "/NextCommitment"), before.json["nextCommitment"]);
  EXPECT_EQ(Typed(), before.json["clientSeed"]);
  EXPECT_EQ(TextAt(kDetails + "/Nonce"),
            "Rounds dealt with these seeds: 0. Each round's number (its nonce, from 0) goes into its deal.");
  EXPECT_TRUE(Shown(kDetails + "/NothingRevealed"));
  EXPECT_FALSE(Shown(kDetails + "/Revealed"));
  EXPECT_FALSE(Shown(kFair + "/Board/NoticeBand/Notice"));
  Shoot("fair-play-committed.png");

  Do("type " + kDetails + "/ClientSeed my lucky seed");
  Do("tap " + kDetails + "/change");
  ASSERT_TRUE(WaitFor([] { return Shown(kDetails + "/Revealed"); })) << TextAt(kFair + "/Board/NoticeBand/Notice");
  EXPECT_EQ(TextAt(kFair + "/Board/NoticeBand/Notice"), FairPlayPanel::kChanged);
  const std::string revealed = TextAt(kDetails + "/Revealed/RevealedSeed");
  EXPECT_EQ(Sha256OfHex(revealed), before.json["activeCommitment"]) << "the revealed seed is the one committed to";
  EXPECT_EQ(TextAt(kDetails + "/Revealed/RevealedCommitment"),
            "It was committed as: " + before.json["activeCommitment"].get<std::string>());
  EXPECT_EQ(TextAt(kDetails + "/Revealed/RevealedUse"),
            "Used with your seed \"" + before.json["clientSeed"].get<std::string>() + "\": no round was dealt with it.");
  // The next seed, committed before the new client seed was known, is now the active one.
  EXPECT_EQ(TextAt(kDetails + "/ActiveCommitment"), before.json["nextCommitment"]);
  EXPECT_EQ(Typed(), "my lucky seed");
  auto after = ServerSeeds();
  EXPECT_EQ(after.json["clientSeed"], "my lucky seed");
  EXPECT_EQ(TextAt(kDetails + "/NextCommitment"), after.json["nextCommitment"]);
  EXPECT_FALSE(Shown(kDetails + "/NothingRevealed"));
  Shoot("fair-play-revealed.png");

  // Opened again, it asks afresh and still shows the revealed seed.
  Do("tap " + kFair + "/Board/back");
  EXPECT_FALSE(Shown(kFair));
  Do("tap RankPanel/Panel/Board/Tournament/fairPlay");
  ASSERT_TRUE(WaitFor([] { return Shown(kDetails + "/Revealed"); }));
  EXPECT_EQ(TextAt(kDetails + "/Revealed/RevealedSeed"), revealed);
  // The rank panel closed with the back key takes the fair-play panel with it.
  Do("key back");
  EXPECT_FALSE(Shown("RankPanel/Panel"));
  Do("tap leaderBoardPanel/Board/more");
  EXPECT_FALSE(Shown(kFair));
}

TEST_F(TournamentScreens, ASeedTheServerRefusesShowsItsReasonAndKeepsWhatWasTyped) {
  BootToHub();
  OpenFairPlay();
  ASSERT_TRUE(WaitFor([] { return Shown(kDetails); }));
  const std::string shown = TextAt(kDetails + "/ActiveCommitment");
  const std::string typed = "lucky\xC2\x85seed";  // a control character in the middle
  Do("type " + kDetails + "/ClientSeed " + typed);
  Do("tap " + kDetails + "/change");
  ASSERT_TRUE(WaitFor([] { return Shown(kFair + "/Board/NoticeBand/Notice"); }));
  EXPECT_EQ(TextAt(kFair + "/Board/NoticeBand/Notice"), "\"clientSeed\" should be 1 to 64 printable characters");
  EXPECT_EQ(Typed(), typed);
  EXPECT_EQ(TextAt(kDetails + "/ActiveCommitment"), shown);
  EXPECT_EQ(ServerSeeds().json["activeCommitment"], shown) << "nothing rotated";
  EXPECT_TRUE(engine::GameObject::Find(kDetails + "/change")->GetComponent<engine::Button>()->interactable);
  Shoot("fair-play-refused.png");
}

TEST_F(TournamentScreens, WithoutTheServerTheTabAndFairPlaySayTheyNeedIt) {
  BootToHub();
  reachability->reachable = false;  // no network at all: nothing is sent
  OpenTournamentTab();
  const std::string tab = "RankPanel/Panel/Board/Tournament";
  EXPECT_EQ(TextAt(tab + "/TThisWeek/EmptyLine"), online::HomeSceneRank::kTournamentNeedsServer);
  EXPECT_FALSE(Shown("RankPanel/Panel/loadingtext"));
  EXPECT_EQ(TextAt(tab + "/Tournmentrank/playerrank"), "#--");
  EXPECT_EQ(TextAt(tab + "/Tournmentrank/playerbalance"), "NOT ENTERED");
  Do("tap " + tab + "/TInnerTabs/LastWeekTab");
  EXPECT_TRUE(Shown(tab + "/TLastWeek/EmptyLine"));
  EXPECT_FALSE(Shown(tab + "/TThisWeek"));
  Do("tap " + tab + "/TInnerTabs/ThisWeekTab");
  Shoot("tournament-offline.png");

  Do("tap RankPanel/Panel/Board/Tournament/fairPlay");
  EXPECT_EQ(TextAt(kFair + "/Board/NoticeBand/Notice"), FairPlayPanel::kNeedsServer);
  EXPECT_FALSE(Shown(kDetails));
  Shoot("fair-play-offline.png");

  // A network, but the server is down: the request fails and says the same.
  Do("tap " + kFair + "/Board/back");
  reachability->reachable = true;
  server.Process().Stop();
  Do("tap RankPanel/Panel/Board/Tournament/fairPlay");
  EXPECT_EQ(TextAt(kFair + "/Board/NoticeBand/Notice"), FairPlayPanel::kAsking);
  ASSERT_TRUE(WaitFor([] { return TextAt(kFair + "/Board/NoticeBand/Notice") == FairPlayPanel::kNeedsServer; }));
  EXPECT_FALSE(Shown(kDetails));
}

}  // namespace
