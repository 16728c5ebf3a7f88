// A sound player on an object: a clip name, volume, loop and mute, played through the engine's
// audio backend. A looping source plays as the music track.
#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {

class AudioSource : public ComponentOf<AudioSource> {
 public:
  const char* TypeName() const override { return "AudioSource"; }

  std::string clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;

  void Play();
  void PlayOneShot(const std::string& oneShotClip);
  void Stop();
  bool isPlaying() const { return playing_; }

 private:
  bool playing_ = false;
};

}  // namespace engine
