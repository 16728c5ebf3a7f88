// One speech request's work without the network: "Royal Flush" synthesised with espeak-ng and
// encoded to MP3, and the two halves on their own.
#include <benchmark/benchmark.h>

#include "speech/Mp3Encoder.h"
#include "speech/SpeechEndpoint.h"
#include "speech/SpeechSynthesizer.h"

namespace {

// SkipWithError only marks the run as failed and does not leave the function, so callers must
// return themselves when this gives false.
bool Ready(benchmark::State& state) {
  if (speech::SpeechSynthesizer::Shared().Ready()) return true;
  state.SkipWithError(speech::SpeechSynthesizer::Shared().InitError().c_str());
  return false;
}

void BM_SpeakRoyalFlush(benchmark::State& state) {
  if (!Ready(state)) return;
  // Built once outside the loop, so making the phrase is not part of the time.
  const std::optional<std::string> phrase = "Royal Flush";
  for (auto _ : state) {
    speech::SpeechAnswer answer = speech::Speak("en-US", phrase);
    benchmark::DoNotOptimize(answer.body.data());
  }
}
BENCHMARK(BM_SpeakRoyalFlush)->Unit(benchmark::kMillisecond);

void BM_SynthesiseRoyalFlush(benchmark::State& state) {
  if (!Ready(state)) return;
  std::string error;
  for (auto _ : state) {
    auto pcm = speech::SpeechSynthesizer::Shared().Synthesize("en-us", "Royal Flush", &error);
    benchmark::DoNotOptimize(pcm);
  }
}
BENCHMARK(BM_SynthesiseRoyalFlush)->Unit(benchmark::kMillisecond);

void BM_EncodeRoyalFlush(benchmark::State& state) {
  // The encoder is what gets timed, but its input comes from the synthesizer, so that must be
  // ready here too.
  if (!Ready(state)) return;
  std::string error;
  // Synthesised once before the loop, so every iteration encodes the same samples. The check below
  // must come before the loop, which dereferences pcm without testing it.
  auto pcm = speech::SpeechSynthesizer::Shared().Synthesize("en-us", "Royal Flush", &error);
  if (!pcm) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    std::string mp3 = speech::EncodeMp3(*pcm);
    benchmark::DoNotOptimize(mp3.data());
  }
}
BENCHMARK(BM_EncodeRoyalFlush)->Unit(benchmark::kMillisecond);

}  // namespace
