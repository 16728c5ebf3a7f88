// Named animation states played from their start. A state is a set of tweens over time, each
// moving one property of the animated object (or of a child named by a path) from one value
// to another; it is stepped in scaled time with the frame.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

struct Tween {
  enum class Property { Position, Scale, RotationZ, RotationY, Alpha, Fill, Active };
  Property property = Property::Position;
  std::string target;    // child path from the animated object; empty: the object itself
  float start = 0;       // seconds from the state's start
  float duration = 0;
  Vec2 from, to;         // scalar properties use x only; Active uses x > 0.5
  Ease ease = Ease::Linear;
};

struct AnimationState {
  std::string name;
  std::vector<Tween> tweens;
  bool loop = false;
  float Length() const;
};

class Animation : public ComponentOf<Animation> {
 public:
  const char* TypeName() const override { return "Animation"; }

  void AddState(AnimationState state);
  bool HasState(std::string_view name) const;
  // Plays `name` from its start, replacing what was playing; false for an unknown state.
  bool Play(std::string_view name);
  void Stop();
  bool IsPlaying() const { return playing_; }
  const std::string& CurrentState() const { return current_; }
  float StateTime() const { return time_; }
  void Tick(float deltaTime) override;
  bool Moving() const override { return playing_; }

 private:
  void Apply(const AnimationState& state, float time);
  std::vector<AnimationState> states_;
  std::string current_;
  float time_ = 0;
  bool playing_ = false;
};

float ApplyEase(Ease ease, float t);

}  // namespace engine
