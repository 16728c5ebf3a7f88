// Encoding mono PCM as MP3 with LAME.
#include "speech/Mp3Encoder.h"

#include <lame/lame.h>

#include <memory>

namespace speech {

// Runs one LAME encoder per call: configures it, feeds it the whole clip, then flushes it, so no
// state passes between calls. A failure at any stage returns an empty string, and the unique_ptr
// closes the encoder on each path.
std::string EncodeMp3(const Pcm& pcm) {
  std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), &lame_close);
  if (!lame || pcm.sampleRate <= 0) return {};
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_in_samplerate(lame.get(), pcm.sampleRate);
  lame_set_out_samplerate(lame.get(), pcm.sampleRate);
  lame_set_brate(lame.get(), 48);
  lame_set_quality(lame.get(), 5);
  if (lame_init_params(lame.get()) < 0) return {};

  const int count = static_cast<int>(pcm.samples.size());
  // LAME's own bound for the output of one call: 1.25 * samples + 7200.
  std::string out(static_cast<size_t>(count) * 5 / 4 + 7200, '\0');
  auto* buffer = reinterpret_cast<unsigned char*>(out.data());
  int written = lame_encode_buffer(lame.get(), pcm.samples.data(), nullptr, count, buffer, static_cast<int>(out.size()));
  if (written < 0) return {};
  // LAME can hold back the last frames, so the flush appends them after the first `written` bytes.
  int flushed = lame_encode_flush(lame.get(), buffer + written, static_cast<int>(out.size()) - written);
  if (flushed < 0) return {};
  // Trims the worst-case buffer: 16000 samples reserve 20000 + 7200 = 27200 bytes.
  out.resize(static_cast<size_t>(written + flushed));
  return out;
}

}  // namespace speech
