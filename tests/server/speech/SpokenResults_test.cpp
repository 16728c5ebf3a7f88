// The game's TextToSpeech against the real pelmora-server over HTTPS (a fresh self-signed
// pair, trusted through the CA-file option): "You Win!" in each language is played as an MP3;
// an endpoint that answers after 3 s of the game's time is not played.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "ServerProcess.h"
#include "SpeechTestSupport.h"
#include "core/LocalPlayer.h"
#include "engine/PlayerPrefs.h"
#include "engine/TempDir.h"
#include "platform/TextToSpeech.h"
#include "speech/Mp3Encoder.h"

namespace {

// Keeps every MP3 handed to the backend.
class KeepingAudio : public engine::RecordingAudio {
 public:
  bool PlayMp3(const std::string& bytes) override {
    mp3s.push_back(bytes);
    return speechtest::LooksLikeMp3(bytes);
  }
  std::vector<std::string> mp3s;
};

class SpokenResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(speechtest::MakeDevCert(dir.path())) << "openssl could not make the test certificate";
    cert = (dir.path() / "dev-cert.pem").string();
    auto& engine = engine::Engine::Get();
    engine.Reset();
    engine.ConfigureHttp({.caFile = cert});
    auto audioOwned = std::make_unique<KeepingAudio>();
    audio = audioOwned.get();
    engine.SetAudio(std::move(audioOwned));
    engine::PlayerPrefs::OpenInMemory();
    core::LocalPlayer::ResetToUnloaded();
    core::LocalPlayer::Get().isSoundEnabled = true;
    auto& object = engine.scenes().PersistentScene().AddRoot("TextToSpeech");
    speech = &object.AddComponent<platform::TextToSpeech>();
    engine.Frame(1.0 / 60);
  }
  void TearDown() override {
    core::LocalPlayer::ResetToUnloaded();
    engine::PlayerPrefs::Close();
    engine::Engine::Get().ConfigureHttp({});
    engine::Engine::Get().Reset();
  }
  // Speaks `phrase` and runs frames until it has been played or its request is over.
  bool SpeakAndWait(const std::string& phrase) {
    size_t before = audio->mp3s.size();
    speech->StartCoroutine(speech->TexttoSpeech(phrase));
    speechtest::RunUntil([&] { return audio->mp3s.size() > before || engine::Engine::Get().http().ActiveCount() == 0; });
    return audio->mp3s.size() > before;
  }
  TempDir dir;
  std::string cert;
  KeepingAudio* audio = nullptr;
  platform::TextToSpeech* speech = nullptr;
};

TEST_F(SpokenResultsTest, TheRealEndpointSpeaksEachLanguage) {
  servertest::ServerProcess server;
  ASSERT_TRUE(server.Start({"--tls-cert", cert, "--tls-key", (dir.path() / "dev-key.pem").string(), "--data-dir",
                            (dir.path() / "server").string()}))
      << "pelmora-server did not start over HTTPS";
  speech->host = "127.0.0.1:" + std::to_string(server.Port());
  for (int language : {0, 1, 2}) {
    core::LocalPlayer::Get().Languageindex = language;
    ASSERT_TRUE(SpeakAndWait("You Win!")) << "language " << language;
    EXPECT_TRUE(speechtest::LooksLikeMp3(audio->mp3s.back())) << "language " << language;
  }
  core::LocalPlayer::Get().isSoundEnabled = false;
  speech->StartCoroutine(speech->TexttoSpeech("You Win!"));
  EXPECT_EQ(engine::Engine::Get().http().ActiveCount(), 0) << "sound off sends no request";
  // A fresh client closes the kept-alive connection, so the server stops at once.
  engine::Engine::Get().ConfigureHttp({.caFile = cert});
}

TEST_F(SpokenResultsTest, AnAnswerSlowerThanThreeSecondsIsNotPlayed) {
  std::string mp3 = speech::EncodeMp3({std::vector<std::int16_t>(2205), 22050});
  httplib::SSLServer slow(cert.c_str(), (dir.path() / "dev-key.pem").string().c_str());
  // The endpoint answers at once, or, while `holding`, once the test lets it.
  std::mutex mutex;
  std::condition_variable released;
  bool holding = false;
  std::atomic<int> asked{0};
  slow.Get("/translate_tts", [&](const httplib::Request&, httplib::Response& response) {
    ++asked;
    std::unique_lock lock(mutex);
    released.wait_for(lock, std::chrono::minutes(1), [&] { return !holding; });
    response.set_content(mp3, "audio/mpeg");
  });
  int port = slow.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { slow.listen_after_bind(); });
  speech->host = "127.0.0.1:" + std::to_string(port);

  EXPECT_TRUE(SpeakAndWait("Royal Flush")) << "a prompt answer is played";
  {
    std::lock_guard lock(mutex);
    holding = true;
  }
  size_t played = audio->mp3s.size();
  int before = asked;
  speech->StartCoroutine(speech->TexttoSpeech("Royal Flush"));
  EXPECT_TRUE(speechtest::RunUntil([&] { return asked > before; })) << "the request never reached the endpoint";
  // Three seconds of the game's time go by while the endpoint holds its answer.
  for (int frame = 0; frame < 3 * 60 + 1; ++frame) engine::Engine::Get().Frame(1.0 / 60);
  EXPECT_EQ(engine::Engine::Get().http().ActiveCount(), 0) << "the game stopped waiting and dropped the request";
  {
    std::lock_guard lock(mutex);
    holding = false;
  }
  released.notify_all();
  for (int frame = 0; frame < 10; ++frame) engine::Engine::Get().Frame(1.0 / 60);
  EXPECT_EQ(audio->mp3s.size(), played) << "an answer after 3 s is dropped";
  slow.stop();
  serving.join();
}

}  // namespace
