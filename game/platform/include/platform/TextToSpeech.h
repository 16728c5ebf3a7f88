// Spoken results: fetches an MP3 rendering of a phrase in the player's language from the
// text-to-speech endpoint and plays it, unless sound is off or the answer took 3 s or more.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace platform {

// The language tag of the profile's language index: 1 "vi-VN", 2 "id-ID", else "en-US".
std::string_view SpeechLanguageTag(std::int32_t languageIndex);
// "https://<host>/translate_tts?ie=UTF-8&tl=<tag>&client=tw-ob&q=<phrase, percent-encoded>".
std::string SpeechUrl(std::string_view host, std::int32_t languageIndex, std::string_view phrase);

class TextToSpeech : public engine::BehaviourOf<TextToSpeech> {
 public:
  static inline TextToSpeech* instance = nullptr;
  static constexpr double kTimeLimitSeconds = 3;

  // The endpoint's host, with ":port" when not 443. Set before phrases are spoken.
  std::string host;

  const char* TypeName() const override { return "TextToSpeech"; }
  void Start() override;
  void OnDestroy() override;

  // Speaks `speechtext`; callers start it and do not wait for it.
  engine::Routine TexttoSpeech(std::string speechtext);
  // Fetches one rendering and plays it when it arrived in time.
  engine::Routine GetAudioClip(std::string url);
  // Stops every phrase still being fetched.
  void StopAudio();
};

}  // namespace platform
