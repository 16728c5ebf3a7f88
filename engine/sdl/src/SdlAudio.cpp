// SDL2_mixer playback of the synthesised clips, the music loop and MP3 speech.
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/sdl/SoundSynth.h"

namespace engine::sdl {
namespace {

// Plays sounds through SDL2_mixer. The constructor opens the device and synthesises every clip up
// front, while the music is built at its first use and speech is decoded as it arrives. When there
// is no device the object still accepts calls: they are recorded in the history and make no sound.
// Mixer objects are owned here and are freed before the device closes.
constexpr int kSpeechChannel = 0;  // reserved: clips never take it

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

// An ID3 tag or an MPEG audio frame sync at the start.
bool LooksLikeMp3(const std::string& bytes) {
  if (bytes.size() < 4) return false;
  if (bytes.compare(0, 3, "ID3") == 0) return true;
  // Tests the 11 set bits of a frame sync, so FF FB passes. This is just a quick filter, and
  // PlayMp3 still fails if the mixer cannot decode the bytes.
  return static_cast<unsigned char>(bytes[0]) == 0xFF && (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0;
}

}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Debug(std::string("no audio: ") + SDL_GetError());
    return;
  }
  subsystem_ = true;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Debug(std::string("no audio device: ") + Mix_GetError());
    return;
  }
  open_ = true;
  Mix_Init(MIX_INIT_MP3);
  Mix_AllocateChannels(16);
  Mix_ReserveChannels(1);
  for (const std::string& name : ClipNames()) {
    std::string wav = WavFile(SynthesiseClip(name));
    // The mixer decodes the WAV into its own memory, so the local buffer may go after each round.
    // The final 1 makes it free the RWops. A clip that fails to load is left out, and HasClip then
    // reports false.
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1))
      clips_[name] = chunk;
  }
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : clips_) Mix_FreeChunk(chunk);
    if (speech_) Mix_FreeChunk(speech_);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Record(std::string kind, std::string name, float volume) {
  if (history_.size() >= kHistory) history_.erase(history_.begin());
  history_.push_back({std::move(kind), std::move(name), volume});
}

bool SdlAudio::HasClip(std::string_view name) const { return clips_.count(Lower(name)) > 0; }

void SdlAudio::PlayClip(std::string_view clip, float volume) {
  // Recorded before any check, so the history also holds requests that could not be played.
  Record("clip", std::string(clip), volume);
  auto it = clips_.find(Lower(clip));
  if (!open_ || it == clips_.end()) return;
  int channel = Mix_PlayChannel(-1, it->second, 0);
  // The channel is known only after playback starts, and it may still carry the volume of an
  // earlier clip. With no free channel the result is -1 and the clip is dropped.
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudio::EnsureMusic() {
  if (music_) return true;
  // The mixer reads the music from this buffer while it plays, so the bytes sit in a member and
  // must outlive music_.
  musicWav_ = WavFile(SynthesiseMusic());
  music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(musicWav_.data(), static_cast<int>(musicWav_.size())), 1);
  if (!music_) Log::Debug(std::string("music not loaded: ") + Mix_GetError());
  return music_ != nullptr;
}

void SdlAudio::PlayMusic(std::string_view track, float volume, bool loop) {
  Record("music", std::string(track), volume);
  // The order matters: the costly synthesis in EnsureMusic runs only with an open device and a
  // known track name.
  if (!open_ || !IsMusicTrack(Lower(track)) || !EnsureMusic()) return;
  musicVolume_ = volume;
  Mix_VolumeMusic(MixVolume(volume));
  Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::StopMusic() {
  Record("stop-music", "", 0);
  if (open_) Mix_HaltMusic();
}

void SdlAudio::SetMusicVolume(float volume) {
  musicVolume_ = volume;
  if (open_) Mix_VolumeMusic(MixVolume(volume));
}

bool SdlAudio::PlayMp3(const std::string& bytes) {
  Record("mp3", std::to_string(bytes.size()), 1);
  if (!open_) return LooksLikeMp3(bytes);
  if (!LooksLikeMp3(bytes)) return false;
  // Decoded before the old phrase is stopped, so bytes that fail to decode leave the current
  // speech playing.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!chunk) {
    Log::Debug(std::string("speech not decoded: ") + Mix_GetError());
    return false;
  }
  // A new phrase cuts off the one still playing.
  Mix_HaltChannel(kSpeechChannel);
  if (speech_) Mix_FreeChunk(speech_);
  // The channel plays straight from this chunk, so it is kept until the next phrase or the
  // destructor.
  speech_ = chunk;
  Mix_PlayChannel(kSpeechChannel, speech_, 0);
  return true;
}

}  // namespace engine::sdl
