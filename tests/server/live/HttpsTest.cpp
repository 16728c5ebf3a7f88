// The real server over HTTPS with a fresh self-signed pair that the clients check: the game
// API, and sign-in keys fetched from another server's development issuer (--id-jwks-url),
// with the start refused, and saying why, when that address gives no usable key set.
#include <httplib.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "CodeFlow.h"
#include "LiveServer.h"
#include "LiveTest.h"
#include "engine/Base64Url.h"
#include "engine/PercentEncode.h"

namespace servertest {
namespace {

// A test folder holding dev-cert.pem and dev-key.pem, made by the project's script.
class HttpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir();
    ASSERT_TRUE(MakeDevCert(dir_)) << "openssl could not make the test certificate";
    cert_ = dir_ + "/dev-cert.pem";
    key_ = dir_ + "/dev-key.pem";
  }
  void TearDown() override { RemoveTree(dir_); }

  // A server with the development issuer on, over HTTPS.
  void StartIssuer() {
    issuer_.UseHttps(cert_, key_);
    issuer_.AddArguments({"--dev-issuer"});
    std::string skip;
    ASSERT_TRUE(issuer_.Start("sqlite", kNow, &skip)) << skip;
  }

  // An ID token from the issuer's code flow, the way the game gets one; "" on failure.
  std::string IssuerToken(const std::string& accountName) {
    httplib::Client client(issuer_.BaseUrl());
    client.enable_server_certificate_verification(true);
    client.set_ca_cert_path(cert_);
    auto form = [](const httplib::Params& params) {
      std::string body;
      for (const auto& [name, value] : params) body += (body.empty() ? "" : "&") + name + "=" + engine::PercentEncode(value);
      return body;
    };
    auto authorized = client.Post("/dev-issuer/authorize",
                                  form({{"response_type", "code"},
                                        {"client_id", kAudience},
                                        {"redirect_uri", kRedirect},
                                        {"state", "s"},
                                        {"code_challenge", Challenge(kVerifier)},
                                        {"code_challenge_method", "S256"},
                                        {"name", accountName}}),
                                  "application/x-www-form-urlencoded");
    EXPECT_TRUE(authorized && authorized->status == 302) << (authorized ? authorized->body : "no answer");
    if (!authorized) return "";
    std::string location = authorized->get_header_value("Location");
    size_t start = location.find("code=") + 5;
    std::string code = location.substr(start, location.find('&', start) - start);
    auto tokens = client.Post("/dev-issuer/token",
                              form({{"grant_type", "authorization_code"},
                                    {"code", code},
                                    {"redirect_uri", kRedirect},
                                    {"client_id", kAudience},
                                    {"code_verifier", kVerifier}}),
                              "application/x-www-form-urlencoded");
    EXPECT_TRUE(tokens && tokens->status == 200) << (tokens ? tokens->body : "no answer");
    if (!tokens) return "";
    return engine::json::Json::parse(tokens->body)["id_token"];
  }

  // The sign-in settings of a server that fetches its keys from the issuer's key set route.
  std::vector<std::string> KeysFromIssuer(const std::string& path = "/dev-issuer/jwks", bool withCa = true) {
    std::vector<std::string> arguments = {"--id-issuer", issuer_.BaseUrl(), "--id-audience", kAudience,
                                          "--id-jwks-url", issuer_.BaseUrl() + path};
    if (withCa) arguments.insert(arguments.end(), {"--id-jwks-ca-file", cert_});
    return arguments;
  }

  std::string dir_, cert_, key_;
  LiveServer issuer_;
};

TEST_F(HttpsTest, TheGameApiServesOverHttpsToClientsThatCheckTheCertificate) {
  LiveServer server;
  server.UseHttps(cert_, key_);
  std::string skip;
  ASSERT_TRUE(server.Start("sqlite", kNow, &skip)) << skip;
  ASSERT_EQ(server.BaseUrl().rfind("https://", 0), 0u);

  TestPlayer ana = server.Register(), bob = server.Register();
  ASSERT_GT(ana.id, 0);
  ASSERT_GT(bob.id, 0);
  EXPECT_EQ(server.Sync(ana, Session("Ana", 7000), "d", 1).status, 200);
  EXPECT_EQ(server.Sync(bob, Session("Bob", 9000), "d", 1).status, 200);
  auto board = server.Call("GET", "/userleaderboard/15/" + ana.Id());
  ASSERT_EQ(board.status, 200) << board.body;
  ASSERT_EQ(board.json["payload"].size(), 2u);
  EXPECT_EQ(board.json["payload"][0]["username"], "Bob");
  EXPECT_EQ(board.json["payload"][1]["username"], "Ana");
  EXPECT_EQ(board.json["message"], "2");

  // A client that trusts only the system's CAs refuses the self-signed certificate, and plain
  // HTTP is not served on the HTTPS port.
  httplib::Client untrusting(server.BaseUrl());
  untrusting.enable_server_certificate_verification(true);
  auto refused = untrusting.Get("/health");
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.error(), httplib::Error::SSLServerVerification);
  httplib::Client plain("127.0.0.1", server.Port());
  plain.set_read_timeout(3, 0);
  auto garbled = plain.Get("/health");
  EXPECT_TRUE(!garbled || garbled->status != 200);
}

TEST_F(HttpsTest, KeysFetchedFromAnotherServersIssuerSignPlayersIn) {
  ASSERT_NO_FATAL_FAILURE(StartIssuer());
  LiveServer server;
  server.UseHttps(cert_, key_);
  server.SetSignInArguments(KeysFromIssuer());
  std::string skip;
  ASSERT_TRUE(server.Start("sqlite", kNow, &skip)) << skip;

  std::string idToken = IssuerToken("Remote Tester");
  ASSERT_FALSE(idToken.empty());
  size_t first = idToken.find('.');
  auto claims = engine::json::Json::parse(*engine::Base64UrlDecode(idToken.substr(first + 1, idToken.rfind('.') - first - 1)));
  std::string subject = claims["sub"];

  TestPlayer player = server.Register();
  Headers headers = player.Auth();
  headers["X-Id-Token"] = idToken;
  auto linked = server.Call("GET", "/useremaillogin/15/" + subject, "", headers);
  EXPECT_EQ(linked.status, 200) << linked.body;
  EXPECT_EQ(linked.json["message"], "account linked to this player");
  // Another device signing in with the same account restores that player.
  TestPlayer other = server.Register();
  headers = other.Auth();
  headers["X-Id-Token"] = idToken;
  auto restored = server.Call("GET", "/useremaillogin/15/" + subject, "", headers);
  EXPECT_EQ(restored.status, 200) << restored.body;
  EXPECT_EQ(restored.json["message"], "account found");
  EXPECT_EQ(restored.json["success"], true);
  EXPECT_EQ(restored.json["payload"]["id"], player.id);

  // Only the fetched keys are trusted: the test key set file is not read with an address.
  headers = other.Auth();
  headers["X-Id-Token"] = server.IdToken("file-account", Seconds(kNow));
  EXPECT_EQ(server.Call("GET", "/useremaillogin/15/file-account", "", headers).status, 401);
}

TEST_F(HttpsTest, AStartWhoseKeySetAddressGivesNoKeysFailsSayingWhy) {
  ASSERT_NO_FATAL_FAILURE(StartIssuer());
  // A port nothing listens on, held so that nothing else takes it meanwhile.
  RefusingPort gone;
  std::string goneUrl = gone.Url("https", "/dev-issuer/jwks");

  struct Case {
    std::vector<std::string> arguments;
    std::string url;
    const char* reason;
  };
  const Case cases[] = {
      {{"--id-issuer", issuer_.BaseUrl(), "--id-audience", kAudience, "--id-jwks-url", goneUrl}, goneUrl,
       "no answer"},
      {KeysFromIssuer("/dev-issuer/jwks", false), issuer_.BaseUrl() + "/dev-issuer/jwks", "certificate"},
      {KeysFromIssuer("/dev-issuer/no-such-route"), issuer_.BaseUrl() + "/dev-issuer/no-such-route", "status 404"},
      {KeysFromIssuer("/.well-known/openid-configuration"), issuer_.BaseUrl() + "/.well-known/openid-configuration",
       "not a JWKS document"},
  };
  for (const Case& c : cases) {
    std::string command = "timeout 30 " + ServerBinary() + " --listen 127.0.0.1 --port 0 --data-dir " + dir_ +
                          "/refused --database sqlite:" + dir_ + "/refused.db";
    for (const auto& argument : c.arguments) command += " '" + argument + "'";
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
    int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(output.find("cannot load the sign-in key set (--id-jwks-url): " + c.url + ": "), std::string::npos)
        << output;
    EXPECT_NE(output.find(c.reason), std::string::npos) << c.reason << ": " << output;
    EXPECT_EQ(output.find("listening"), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace servertest
