// The speech endpoint: GET /translate_tts?ie=UTF-8&tl=<tag>&client=tw-ob&q=<phrase> answers
// an MP3 of the phrase in one of three languages. Bad requests get a 400 with a JSON error,
// a synthesiser that cannot start a 503.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace speech {

inline constexpr std::size_t kMaxPhraseBytes = 200;

struct SpeechAnswer {
  int status = 200;
  std::string contentType;  // "audio/mpeg" or "application/json"
  std::string body;
};

// The espeak-ng voice of a language tag ("en-US", "vi-VN", "id-ID"), nullopt for others.
std::optional<std::string_view> VoiceOf(std::string_view languageTag);

// Answers one request; `phrase` is nullopt when the query has no "q".
SpeechAnswer Speak(std::string_view languageTag, const std::optional<std::string>& phrase);

// Answers one request with its "ie" (UTF-8 when the query has none), "tl" and "q".
SpeechAnswer Answer(std::string_view encoding, std::string_view languageTag, const std::optional<std::string>& phrase);

}  // namespace speech
