// The speech endpoint in process: refused requests with their JSON errors, and an MP3 for
// every language, also for phrases full of shell and markup characters.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SpeechTestSupport.h"
#include "speech/Mp3Encoder.h"
#include "speech/SpeechEndpoint.h"
#include "speech/SpeechSynthesizer.h"

namespace {

// Calls the endpoint function directly with a language tag and an optional phrase, then checks
// status, content type and body. Refusals are tested without asking whether synthesis is ready,
// while the spoken cases first ask the shared synthesizer and are skipped if it cannot start. The
// encoder is also tested alone, on silent samples.
TEST(SpeechEndpoint, RefusesUnknownLanguagesAndMissingOrBadPhrases) {
  struct Case {
    const char* tag;
    std::optional<std::string> phrase;
    const char* why;
  };
  // nullopt stands for an absent q and "" for an empty one. In the last two, \xc3 needs a
  // continuation byte but meets "(", and \xe1\xba lacks its third byte.
  const Case cases[] = {
      {"fr-FR", "Royal Flush", "unknown language"},
      {"en-us", "Royal Flush", "tags are exact"},
      {"", "Royal Flush", "no language"},
      {"en-US", std::nullopt, "no q"},
      {"en-US", "", "empty q"},
      {"en-US", std::string(speech::kMaxPhraseBytes + 1, 'a'), "over-long q"},
      {"en-US", "line\nbreak", "control character"},
      {"en-US", "\xc3(", "broken UTF-8"},
      {"en-US", "\xe1\xba", "cut UTF-8"},
  };
  for (const Case& c : cases) {
    speech::SpeechAnswer answer = speech::Speak(c.tag, c.phrase);
    EXPECT_EQ(answer.status, 400) << c.why;
    EXPECT_EQ(answer.contentType, "application/json") << c.why;
    auto body = nlohmann::json::parse(answer.body, nullptr, false);
    // The defaults are the failing values, so a missing "success" or "message" field fails the
    // test.
    EXPECT_EQ(body.value("success", true), false) << c.why;
    EXPECT_FALSE(body.value("message", "").empty()) << c.why;
  }
}

TEST(SpeechEndpoint, AnswersAnMp3InEachLanguage) {
  // Without a working synthesizer a valid request must still answer 503, which is checked before
  // skipping.
  if (!speech::SpeechSynthesizer::Shared().Ready()) {
    EXPECT_EQ(speech::Speak("en-US", "Royal Flush").status, 503);
    GTEST_SKIP() << "synthesis cannot start: " << speech::SpeechSynthesizer::Shared().InitError();
  }
  // The last phrase is exactly kMaxPhraseBytes long, the longest accepted; one byte more is
  // refused above.
  const std::pair<std::string, std::string> cases[] = {
      {"en-US", "You Win!"},
      {"vi-VN", "B\xe1\xba\xa1n th\xe1\xba\xafng"},
      {"id-ID", "Anda menang"},
      {"en-US", "$(touch pwned); `id` <speak>&amp;</speak> 'x'"},
      {"en-US", std::string(speech::kMaxPhraseBytes, 'a')},
  };
  for (auto [tag, phrase] : cases) {
    speech::SpeechAnswer answer = speech::Speak(tag, phrase);
    EXPECT_EQ(answer.status, 200) << tag << " " << phrase << ": " << answer.body;
    EXPECT_EQ(answer.contentType, "audio/mpeg");
    EXPECT_TRUE(speechtest::LooksLikeMp3(answer.body)) << tag;
  }
}

TEST(Mp3Encoder, LongerSpeechMakesALongerMp3) {
  // 22050 samples at 22050 Hz last one second, 44100 last two.
  speech::Pcm silence{std::vector<std::int16_t>(22050), 22050};
  speech::Pcm twice{std::vector<std::int16_t>(44100), 22050};
  std::string one = speech::EncodeMp3(silence), two = speech::EncodeMp3(twice);
  EXPECT_TRUE(speechtest::LooksLikeMp3(one));
  EXPECT_GT(two.size(), one.size());
  // A sample rate of 0 gives an empty string.
  EXPECT_TRUE(speech::EncodeMp3({{1, 2, 3}, 0}).empty());
}

}  // namespace
