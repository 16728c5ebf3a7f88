// Text to PCM with espeak-ng, in this process. espeak-ng keeps one global state, so every
// synthesis runs under one lock; the phrase is passed to it as plain UTF-8 text, never as
// markup and never through a shell.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace speech {

// Mono 16-bit samples.
struct Pcm {
  std::vector<std::int16_t> samples;
  int sampleRate = 0;
};

class SpeechSynthesizer {
 public:
  // The process's one synthesiser, initialised on first use.
  static SpeechSynthesizer& Shared();

  // False when espeak-ng or its voice data could not be loaded; InitError() says why.
  bool Ready() const { return sampleRate_ > 0; }
  const std::string& InitError() const { return initError_; }

  // `voice` is an espeak-ng voice name ("en-us", "vi", "id"). nullopt, with the reason in
  // `error`, when the voice is missing or synthesis fails.
  std::optional<Pcm> Synthesize(std::string_view voice, std::string_view text, std::string* error);

 private:
  SpeechSynthesizer();
  std::mutex mutex_;
  int sampleRate_ = 0;
  std::string initError_;
};

}  // namespace speech
