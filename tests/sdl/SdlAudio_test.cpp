// Synthesised clips, the WAV container, and the mixer backend with and without a device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <SDL_mixer.h>

#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SoundSynth.h"

#include <lame/lame.h>

namespace {

// Chooses the SDL audio driver for one test, and puts the previous choice back.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    // The old value is copied into a string before setenv, which may invalidate the pointer getenv
    // returned. Tests declare this guard before their SdlAudio, so the driver is set when the
    // device opens and restored after it closes.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    // An empty previous_ stands for a variable that was not set.
    if (previous_.empty()) unsetenv("SDL_AUDIODRIVER");
    else setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
  }

 private:
  std::string previous_;
};

// Root mean square, the loudness of a clip: samples 3 and -4 give sqrt((9 + 16) / 2), about 3.5.
// The sum is a double because squares of 16-bit samples soon outgrow an int.
double Rms(const std::vector<std::int16_t>& s) {
  double sum = 0;
  for (auto v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

}  // namespace

TEST(SoundSynth, EveryClipTheGamePlaysIsAudibleAndShort) {
  for (const std::string& name : engine::sdl::ClipNames()) {
    SCOPED_TRACE(name);
    auto samples = engine::sdl::SynthesiseClip(name);
    ASSERT_FALSE(samples.empty());
    EXPECT_LT(samples.size(), static_cast<std::size_t>(2 * engine::sdl::kSampleRate));
    EXPECT_GT(Rms(samples), 500) << "too quiet to hear";
  }
  EXPECT_TRUE(engine::sdl::SynthesiseClip("no_such_clip").empty());
  // Indexes 0 to 5 each need a clip. Index 6 is the first out of range and gives an empty name.
  for (int n = 0; n < 6; ++n) EXPECT_FALSE(engine::sdl::SynthesiseClip(engine::sdl::MachineClipName(n)).empty()) << n;
  EXPECT_EQ(engine::sdl::MachineClipName(6), "");
}

TEST(SoundSynth, MusicLoopsWithoutAClick) {
  auto music = engine::sdl::SynthesiseMusic();
  ASSERT_GT(music.size(), static_cast<std::size_t>(5 * engine::sdl::kSampleRate));
  // When the music loops, the last sample is followed by the first, so a large step between them
  // would be heard.
  EXPECT_LT(std::abs(music.front() - music.back()), 2000) << "the loop point jumps";
}

TEST(SoundSynth, WavHeaderDescribesMono16BitPcm) {
  std::string wav = engine::sdl::WavFile({1, -1, 300});
  ASSERT_EQ(wav.size(), 44u + 6u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The argument 1 makes SDL close the memory stream, also on failure. The decoded buffer is a
  // separate allocation that SDL_FreeWAV releases. The length is in bytes: 3 samples of 2 bytes.
  ASSERT_TRUE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec, &buffer, &length));
  EXPECT_EQ(spec.freq, 44100);
  EXPECT_EQ(spec.channels, 1);
  EXPECT_EQ(length, 6u);
  SDL_FreeWAV(buffer);
}

TEST(SdlAudio, WithoutADeviceItOnlyRecords) {
  AudioDriver driver("no-such-driver");
  engine::sdl::SdlAudio audio;
  EXPECT_FALSE(audio.hasDevice());
  audio.PlayClip("ButtonClick", 0.5f);
  audio.PlayMusic("lobby_sound2", 1, true);
  audio.StopMusic();
  EXPECT_FALSE(audio.PlayMp3("not an mp3"));
  // The refused MP3 is recorded too, and StopMusic adds its own entry at index 2.
  ASSERT_EQ(audio.history().size(), 4u);
  EXPECT_EQ(audio.history()[0].kind, "clip");
  EXPECT_EQ(audio.history()[0].name, "ButtonClick");
  EXPECT_EQ(audio.history()[1].kind, "music");
  EXPECT_EQ(audio.history()[3].kind, "mp3");
}

TEST(SdlAudio, WithTheDummyDeviceEveryClipIsLoadedAndPlays) {
  AudioDriver driver("dummy");
  engine::sdl::SdlAudio audio;
  ASSERT_TRUE(audio.hasDevice());
  for (const std::string& name : engine::sdl::ClipNames()) EXPECT_TRUE(audio.HasClip(name)) << name;
  EXPECT_TRUE(audio.HasClip("DEALING_CARD"));
  audio.PlayClip("chips_final", 1);
  audio.PlayClip("unknown", 1);  // plays nothing, fails nothing
  audio.PlayMusic("lobby_sound2", 0.5f, true);
  EXPECT_TRUE(Mix_PlayingMusic());
  audio.StopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
}

// A short tone encoded as MP3, like a spoken phrase from the speech service.
std::string Mp3Tone() {
  // One second at 22050 Hz. A step of 0.05 radians per sample makes a tone of about 175 Hz.
  std::vector<short> pcm(22050);
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<short>(8000 * std::sin(i * 0.05));
  lame_t lame = lame_init();
  lame_set_in_samplerate(lame, 22050);
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  // Settings take effect here, so this comes after the setters and before the first encode call.
  lame_init_params(lame);
  // LAME's worst case is 1.25 bytes per sample plus 7200, here 34763 bytes. This buffer has 51300.
  std::vector<unsigned char> out(pcm.size() * 2 + 7200);
  int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), out.data(), static_cast<int>(out.size()));
  // The encoder holds back its last samples. The flush writes them behind the n bytes already
  // there, and without it the end of the tone would be missing.
  n += lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
  lame_close(lame);
  return std::string(reinterpret_cast<char*>(out.data()), static_cast<std::size_t>(n));
}

TEST(SdlAudio, Mp3SpeechIsDecodedAndGarbageIsRefused) {
  AudioDriver driver("dummy");
  engine::sdl::SdlAudio audio;
  ASSERT_TRUE(audio.hasDevice());
  std::string mp3 = Mp3Tone();
  EXPECT_TRUE(audio.PlayMp3(mp3));
  EXPECT_TRUE(audio.PlayMp3(mp3)) << "a second phrase replaces the first";
  // An MPEG frame starts with a run of set bits, which a row of 'x' bytes never contains.
  EXPECT_FALSE(audio.PlayMp3(std::string(4000, 'x')));
  EXPECT_FALSE(audio.PlayMp3(""));
}
