// Synthesising a phrase with espeak-ng under one lock, as its global state requires.
#include "speech/SpeechSynthesizer.h"

#include <espeak-ng/speak_lib.h>

namespace speech {
namespace {

int Collect(short* wav, int count, espeak_EVENT* events) {
  auto* out = static_cast<std::vector<std::int16_t>*>(events->user_data);
  if (wav && count > 0 && out) out->insert(out->end(), wav, wav + count);
  return 0;
}

}  // namespace

SpeechSynthesizer& SpeechSynthesizer::Shared() {
  static SpeechSynthesizer synthesizer;
  return synthesizer;
}

SpeechSynthesizer::SpeechSynthesizer() {
  // DONT_EXIT: a missing data folder must come back as an error, not end the server.
  int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0) {
    initError_ = "espeak-ng could not start; install the espeak-ng-data package";
    return;
  }
  espeak_SetSynthCallback(&Collect);
  sampleRate_ = rate;
}

std::optional<Pcm> SpeechSynthesizer::Synthesize(std::string_view voice, std::string_view text, std::string* error) {
  if (!Ready()) {
    *error = initError_;
    return std::nullopt;
  }
  std::string voiceName(voice);
  std::string phrase(text);
  Pcm pcm;
  pcm.sampleRate = sampleRate_;
  std::lock_guard lock(mutex_);
  if (espeak_SetVoiceByName(voiceName.c_str()) != EE_OK) {
    *error = "espeak-ng has no voice '" + voiceName + "'; install the espeak-ng-data package";
    return std::nullopt;
  }
  // espeakCHARS_UTF8 without espeakSSML: the phrase is read as text, markup and all.
  espeak_ERROR result = espeak_Synth(phrase.c_str(), phrase.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                                     &pcm.samples);
  if (result == EE_OK) result = espeak_Synchronize();
  if (result != EE_OK || pcm.samples.empty()) {
    *error = "espeak-ng could not synthesise the phrase";
    return std::nullopt;
  }
  return pcm;
}

}  // namespace speech
