// Spoken results, the game's side: the address as the endpoint expects it, the language
// tags, and no request at all while sound is off.
#include <gtest/gtest.h>

#include "core/LocalPlayer.h"
#include "engine/EngineFixture.h"
#include "engine/PlayerPrefs.h"
#include "platform/TextToSpeech.h"

namespace {

// Checks the address built for a spoken result and that the sound setting decides whether a
// request starts. The first test needs no engine; the fixture adds a speech component with an
// address that cannot answer, so the second can count active requests without hearing anything.
TEST(SpeechUrl, LanguageTagsAndTheFixedQuery) {
  // 3 and -1 lie outside the known languages and fall back to en-US.
  const std::pair<int, const char*> cases[] = {{0, "en-US"}, {1, "vi-VN"}, {2, "id-ID"}, {3, "en-US"}, {-1, "en-US"}};
  for (auto [index, tag] : cases)
    EXPECT_EQ(platform::SpeechUrl("speech.example:8443", index, "Royal Flush"),
              std::string("https://speech.example:8443/translate_tts?ie=UTF-8&tl=") + tag +
                  "&client=tw-ob&q=Royal%20Flush")
        << index;
}

class SpeechTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::OpenInMemory();
    core::LocalPlayer::ResetToUnloaded();
    engine::Engine::Get().SetAudio(std::make_unique<engine::RecordingAudio>());
    auto& object = engine::Engine::Get().scenes().PersistentScene().AddRoot("TextToSpeech");
    speech = &object.AddComponent<platform::TextToSpeech>();
    speech->host = "127.0.0.1:9";  // nothing listens there
    Frames(1);
  }
  void TearDown() override {
    core::LocalPlayer::ResetToUnloaded();
    engine::PlayerPrefs::Close();
    EngineTest::TearDown();
  }
  platform::TextToSpeech* speech = nullptr;
};

TEST_F(SpeechTest, SoundOffSendsNoRequest) {
  ASSERT_EQ(platform::TextToSpeech::instance, speech);
  core::LocalPlayer::Get().isSoundEnabled = false;
  speech->StartCoroutine(speech->TexttoSpeech("Royal Flush"));
  // Counted without running a frame: the coroutine runs up to its first wait as soon as it is
  // started, so a request would already show here, as it does once sound is on.
  EXPECT_EQ(engine::Engine::Get().http().ActiveCount(), 0);
  core::LocalPlayer::Get().isSoundEnabled = true;
  speech->StartCoroutine(speech->TexttoSpeech("Royal Flush"));
  EXPECT_EQ(engine::Engine::Get().http().ActiveCount(), 1);
  speech->StopAudio();
}

}  // namespace
