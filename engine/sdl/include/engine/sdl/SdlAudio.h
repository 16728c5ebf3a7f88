// The engine's audio through SDL2_mixer: the synthesised clips (SoundSynth.h) by name, the
// looping lobby music, and downloaded MP3 speech on a channel of its own, so speech does not
// stop the music. Without an audio device it keeps working and only records what was asked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::sdl {

class SdlAudio : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Names are matched without regard to letter case; unknown names play nothing.
  void PlayClip(std::string_view clip, float volume) override;
  void PlayMusic(std::string_view track, float volume, bool loop) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  bool PlayMp3(const std::string& bytes) override;

  // False when no device could be opened: requests are only recorded.
  bool hasDevice() const { return open_; }
  bool HasClip(std::string_view name) const;
  // The most recent requests, oldest first (at most kHistory).
  const std::vector<RecordingAudio::Played>& history() const { return history_; }
  static constexpr std::size_t kHistory = 256;

 private:
  void Record(std::string kind, std::string name, float volume);
  bool EnsureMusic();
  bool open_ = false;
  bool subsystem_ = false;
  std::map<std::string, Mix_Chunk*, std::less<>> clips_;
  std::string musicWav_;  // Mix_Music streams from these bytes while it plays
  Mix_Music* music_ = nullptr;
  Mix_Chunk* speech_ = nullptr;
  float musicVolume_ = 1;
  std::vector<RecordingAudio::Played> history_;
};

}  // namespace engine::sdl
