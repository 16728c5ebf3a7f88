// Sound by name: short clips, one music track, and downloaded MP3 speech. The backend owns the
// samples; the headless implementation records what was played so tests can check it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlayClip(std::string_view clip, float volume) = 0;
  virtual void PlayMusic(std::string_view track, float volume, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  // Plays MP3 bytes (spoken announcements); false when they cannot be decoded.
  virtual bool PlayMp3(const std::string& bytes) = 0;
};

// Plays nothing; remembers every request in order.
class RecordingAudio : public Audio {
 public:
  struct Played {
    std::string kind;  // "clip", "music", "stop-music", "mp3"
    std::string name;
    float volume;
  };
  void PlayClip(std::string_view clip, float volume) override { played.push_back({"clip", std::string(clip), volume}); }
  void PlayMusic(std::string_view track, float volume, bool) override {
    played.push_back({"music", std::string(track), volume});
  }
  void StopMusic() override { played.push_back({"stop-music", "", 0}); }
  void SetMusicVolume(float volume) override { musicVolume = volume; }
  bool PlayMp3(const std::string& bytes) override {
    played.push_back({"mp3", std::to_string(bytes.size()), 1});
    return !bytes.empty();
  }
  std::vector<Played> played;
  float musicVolume = 1;
};

}  // namespace engine
