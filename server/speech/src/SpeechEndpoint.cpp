// Answering the speech route: checking the request, synthesising and encoding the phrase.
#include "speech/SpeechEndpoint.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "speech/Mp3Encoder.h"
#include "speech/SpeechSynthesizer.h"

namespace speech {
namespace {

// Turns one request into an MP3 or a JSON error. Answer checks the encoding name and hands over to
// Speak, which maps the tag to a voice, checks the phrase, and only then synthesises and encodes
// it. A request refused with 400 therefore never touches the shared synthesiser; failures from
// there on are 503.
SpeechAnswer Error(int status, const std::string& message) {
  nlohmann::ordered_json body{{"success", false}, {"message", message}};
  return {status, "application/json", body.dump()};
}

// Well-formed UTF-8 without control characters (a phrase is one line of text).
bool IsPlainUtf8(std::string_view text) {
  auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
  for (size_t i = 0; i < text.size();) {
    unsigned char c = byte(i);
    // The lead byte sets the length; 0 marks a byte that cannot start a character, such as a stray
    // continuation byte. For example, 0xe1 0xbb 0x87 gives 3, so i moves on by 3.
    size_t length = c < 0x80 ? 1 : (c >= 0xc2 && c <= 0xdf) ? 2 : (c >= 0xe0 && c <= 0xef) ? 3 : (c >= 0xf0 && c <= 0xf4) ? 4 : 0;
    // Refusing a character cut off at the end keeps the continuation loop inside the text.
    if (length == 0 || i + length > text.size()) return false;
    if (length == 1 && (c < 0x20 || c == 0x7f)) return false;
    for (size_t k = 1; k < length; ++k)
      if ((byte(i + k) & 0xc0) != 0x80) return false;
    i += length;
  }
  return true;
}

}  // namespace

std::optional<std::string_view> VoiceOf(std::string_view languageTag) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kVoices{
      {{"en-US", "en-us"}, {"vi-VN", "vi"}, {"id-ID", "id"}}};
  for (auto [tag, voice] : kVoices)
    if (tag == languageTag) return voice;
  return std::nullopt;
}

SpeechAnswer Speak(std::string_view languageTag, const std::optional<std::string>& phrase) {
  auto voice = VoiceOf(languageTag);
  if (!voice) return Error(400, "tl should be en-US, vi-VN or id-ID");
  if (!phrase || phrase->empty()) return Error(400, "q should be the phrase to speak");
  // The limit counts bytes, not characters: 66 three-byte letters (198) pass, 67 (201) do not.
  if (phrase->size() > kMaxPhraseBytes)
    return Error(400, "q is longer than " + std::to_string(kMaxPhraseBytes) + " bytes");
  if (!IsPlainUtf8(*phrase)) return Error(400, "q should be one line of UTF-8 text");

  SpeechSynthesizer& synthesizer = SpeechSynthesizer::Shared();
  if (!synthesizer.Ready()) return Error(503, synthesizer.InitError());
  std::string error;
  auto pcm = synthesizer.Synthesize(*voice, *phrase, &error);
  if (!pcm) return Error(503, error);
  std::string mp3 = EncodeMp3(*pcm);
  // EncodeMp3 gives no reason, so an empty result is the only sign of failure.
  if (mp3.empty()) return Error(503, "the MP3 encoder failed on this phrase");
  return {200, "audio/mpeg", std::move(mp3)};
}

SpeechAnswer Answer(std::string_view encoding, std::string_view languageTag, const std::optional<std::string>& phrase) {
  return encoding == "UTF-8" ? Speak(languageTag, phrase) : Error(400, "ie should be UTF-8");
}

}  // namespace speech
