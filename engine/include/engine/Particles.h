// A particle burst (coin showers): particles start at the object's pivot with a random
// velocity, fall with gravity and fade over their lifetime. The backend draws live particles.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Particles : public ComponentOf<Particles> {
 public:
  const char* TypeName() const override { return "Particles"; }

  struct Particle {
    Vec2 position;  // canvas pixels, relative to the emitter's pivot
    Vec2 velocity;
    float age = 0;
    float rotation = 0;
  };

  std::string sprite = "coin";
  int burstCount = 30;
  float lifetime = 1.5f;
  float minSpeed = 300;
  float maxSpeed = 900;
  float gravity = 1400;
  float particleSize = 48;

  void Play() { Emit(burstCount); }
  void Emit(int count);
  void Stop() { live_.clear(); }
  bool IsAlive() const { return !live_.empty(); }
  const std::vector<Particle>& live() const { return live_; }
  int emittedTotal() const { return emittedTotal_; }
  void Tick(float deltaTime) override;
  bool Moving() const override { return IsAlive(); }

 private:
  std::vector<Particle> live_;
  int emittedTotal_ = 0;
};

}  // namespace engine
