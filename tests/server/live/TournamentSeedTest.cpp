// The tournament's seeds through the real server on both stores: commitments shown, never a
// seed before its rotation; a rotation reveals the seed that matches the commitment shown
// before it, promotes the committed next seed and takes the player's client seed.
#include <openssl/evp.h>

#include <regex>

#include "LiveTest.h"

namespace servertest {
namespace {

// SHA-256 of the bytes that the hex digits spell, computed here apart from the server's code.
std::string Sha256OfHex(const std::string& hex) {
  std::string bytes;
  // The commitment covers the 32 raw bytes, not the 64 characters, so each pair of digits becomes
  // one byte first: "0a" gives 10. An odd last digit is dropped, and std::stoi can throw on text
  // that is not hex.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
  std::string out;
  char two[3];
  for (unsigned int i = 0; i < size; ++i) {
    // Two places keep a leading zero, so 10 gives "0a". The digest has to be unsigned char: a
    // signed byte above 127 would widen to a negative number and print wrong.
    std::snprintf(two, sizeof two, "%02x", digest[i]);
    out += two;
  }
  return out;
}

// The type is tested first because get<std::string>() throws on other values. regex_match takes
// the whole string, so 63 digits or an upper-case letter fail; lower case is also what Sha256OfHex
// writes.
bool IsHex64(const engine::json::Json& value) {
  return value.is_string() && std::regex_match(value.get<std::string>(), std::regex("[0-9a-f]{64}"));
}

class TournamentSeed : public LiveTest {
 protected:
  HttpReply Get(const TestPlayer& player) { return server_.Call("GET", "/tournament/seed", "", player.Auth()); }
  HttpReply Rotate(const TestPlayer& player, const std::string& body) {
    return server_.Call("POST", "/tournament/seed", body, player.Auth());
  }
};

TEST_P(TournamentSeed, ShowsCommitmentsAndKeepsThem) {
  TestPlayer player = server_.Register();
  auto first = Get(player);
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_EQ(Keys(first.json), (std::vector<std::string>{"success", "activeCommitment", "nextCommitment", "clientSeed",
                                                         "nonce", "revealedSeed", "revealedCommitment",
                                                         "revealedClientSeed", "revealedRounds"}));
  EXPECT_TRUE(IsHex64(first.json["activeCommitment"]));
  EXPECT_TRUE(IsHex64(first.json["nextCommitment"]));
  EXPECT_NE(first.json["activeCommitment"], first.json["nextCommitment"]);
  EXPECT_FALSE(first.json["clientSeed"].get<std::string>().empty());
  EXPECT_EQ(first.json["nonce"], 0);
  EXPECT_EQ(first.json["revealedSeed"], "");
  // Whole bodies are compared, so a read that made new seeds or moved the nonce would fail here.
  EXPECT_EQ(Get(player).body, first.body) << "the seeds are made once";

  TestPlayer other = server_.Register();
  EXPECT_NE(Get(other).json["activeCommitment"], first.json["activeCommitment"]);
}

TEST_P(TournamentSeed, RotationRevealsTheCommittedSeed) {
  TestPlayer player = server_.Register();
  // Read before the rotation, since it holds the promises that the reply is checked against.
  auto before = Get(player).json;
  auto rotated = Rotate(player, R"({"clientSeed":"lucky 7"})");
  ASSERT_EQ(rotated.status, 200) << rotated.body;
  const auto& after = rotated.json;
  // Stops the test on failure, as Sha256OfHex needs real hex digits.
  ASSERT_TRUE(IsHex64(after["revealedSeed"]));
  EXPECT_EQ(Sha256OfHex(after["revealedSeed"]), before["activeCommitment"]) << "the seed is the one committed to";
  EXPECT_EQ(after["revealedCommitment"], before["activeCommitment"]);
  EXPECT_EQ(after["revealedClientSeed"], before["clientSeed"]);
  EXPECT_EQ(after["activeCommitment"], before["nextCommitment"]) << "the committed next seed is used next";
  EXPECT_TRUE(IsHex64(after["nextCommitment"]));
  EXPECT_NE(after["nextCommitment"], before["nextCommitment"]);
  EXPECT_EQ(after["clientSeed"], "lucky 7");
  EXPECT_EQ(after["nonce"], 0);
  EXPECT_EQ(Get(player).body, rotated.body);

  auto again = Rotate(player, "");
  ASSERT_EQ(again.status, 200) << again.body;
  // The chain over two rotations: `before` already showed this commitment as its next one, so the
  // seed revealed now was fixed before either rotation.
  EXPECT_EQ(Sha256OfHex(again.json["revealedSeed"]), after["activeCommitment"]);
  EXPECT_EQ(again.json["revealedClientSeed"], "lucky 7");
  EXPECT_NE(again.json["clientSeed"], "lucky 7") << "no client seed given: a random one";
}

TEST_P(TournamentSeed, BadRotationsChangeNothing) {
  TestPlayer player = server_.Register();
  const std::string before = Get(player).body;
  const struct {
    const char* why;
    std::string body;
    int status;
    Headers headers;
  } cases[] = {
      {"65 characters", R"({"clientSeed":")" + std::string(65, 'x') + R"("})", 400, player.Auth()},
      {"a control character", R"({"clientSeed":"a\u0007b"})", 400, player.Auth()},
      {"not text", R"({"clientSeed":7})", 400, player.Auth()},
      {"not JSON", "clientSeed=7", 400, player.Auth()},
      {"no token", R"({"clientSeed":"mine"})", 401, {}},
      {"a made-up token", R"({"clientSeed":"mine"})", 401, {{"Authorization", "Bearer " + std::string(64, 'a')}}},
  };
  for (const auto& row : cases) {
    auto reply = server_.Call("POST", "/tournament/seed", row.body, row.headers);
    EXPECT_EQ(reply.status, row.status) << row.why << ": " << reply.body;
    EXPECT_EQ(reply.json["success"], false) << row.why;
  }
  // One comparison after all the rows is enough, because a rotation by any of them would have
  // replaced the commitments.
  EXPECT_EQ(Get(player).body, before);
  EXPECT_EQ(server_.Call("GET", "/tournament/seed").status, 401);
}

TEST_P(TournamentSeed, ServersOnOneDatabaseShowTheSameSeeds) {
  // Local to the test, so it stops before the fixture's server_, which owns the database, is
  // destroyed.
  LiveServer beside;
  ASSERT_TRUE(beside.StartBeside(server_, kNow));
  TestPlayer player = server_.Register();
  auto here = Get(player);
  // The token was issued and the seeds first read through the other server, so this one has to
  // find both in the shared database.
  auto there = beside.Call("GET", "/tournament/seed", "", player.Auth());
  ASSERT_EQ(there.status, 200) << there.body;
  EXPECT_EQ(there.body, here.body);
  auto rotated = beside.Call("POST", "/tournament/seed", R"({"clientSeed":"beside"})", player.Auth());
  ASSERT_EQ(rotated.status, 200) << rotated.body;
  EXPECT_EQ(Get(player).body, rotated.body);
}

// Four tests on two stores make eight runs.
INSTANTIATE_TEST_SUITE_P(Backends, TournamentSeed, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace servertest
