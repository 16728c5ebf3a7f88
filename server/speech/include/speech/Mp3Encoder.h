// PCM to MP3 with LAME, in this process: mono, at the PCM's own sample rate.
#pragma once

#include <string>

#include "speech/SpeechSynthesizer.h"

namespace speech {

// The MP3 bytes, or an empty string when LAME refused the input.
std::string EncodeMp3(const Pcm& pcm);

}  // namespace speech
