// Animation tweens, particle bursts, audio sources and the canvas scaler.
#include <algorithm>
#include <cmath>

#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/Text.h"

namespace engine {

// Animates object properties, moves particles, forwards sounds to the engine's audio and computes
// the canvas scale. Animation keeps named states and one current time; Play applies the start pose
// at once, and Tick advances the time and writes eased values straight into the target objects.
// Particles are spawned by Emit and aged and dropped by Tick. AudioSource holds no sound itself:
// it passes clip names to Engine::Get().audio().
float ApplyEase(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // Both halves meet at t = 0.5, where each gives 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      // Overshoots before settling: t = 0.5 already gives about 1.09, while t = 0 gives 0 and t =
      // 1 gives 1.
      return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
    }
  }
  return t;
}

float AnimationState::Length() const {
  float length = 0;
  // The state ends with its latest tween, not with the sum: one from 0 to 2 and one from 1 to 4
  // give 4. Without tweens the length is 0.
  for (const auto& tween : tweens) length = std::max(length, tween.start + tween.duration);
  return length;
}

void Animation::AddState(AnimationState state) {
  auto it = std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s.name == state.name; });
  // A state of the same name is replaced in place, so names stay unique among those added here.
  if (it != states_.end()) *it = std::move(state);
  else states_.push_back(std::move(state));
}

bool Animation::HasState(std::string_view name) const {
  return std::any_of(states_.begin(), states_.end(), [&](const auto& s) { return s.name == name; });
}

bool Animation::Play(std::string_view name) {
  auto it = std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s.name == name; });
  if (it == states_.end()) return false;
  // Remembering the name rather than a pointer lets AddState replace states or grow the list
  // during playback; Tick looks the state up again.
  current_ = it->name;
  time_ = 0;
  playing_ = true;
  Apply(*it, 0);
  return true;
}

void Animation::Stop() { playing_ = false; }

void Animation::Tick(float deltaTime) {
  if (!playing_) return;
  auto it = std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s.name == current_; });
  if (it == states_.end()) {
    playing_ = false;
    return;
  }
  time_ += deltaTime;
  float length = it->Length();
  // The remainder is carried over, so loops do not drift: length 2 and time 2.1 continue at 0.1.
  // The length test avoids fmod by zero.
  if (it->loop && length > 0) time_ = std::fmod(time_, length);
  Apply(*it, time_);
  // Tested after Apply, so the last tick has already put the tweens at their end values, however
  // far it overshot.
  if (!it->loop && time_ >= length) playing_ = false;
}

void Animation::Apply(const AnimationState& state, float time) {
  for (const auto& tween : state.tweens) {
    if (time < tween.start && tween.start > 0) continue;  // not begun: leave the property alone
    GameObject* target = gameObject().FindChild(tween.target);
    if (!target) continue;
    // Progress before easing: start 1, duration 2 and time 1.5 give 0.25. A tween without duration
    // jumps to its end value.
    float t = tween.duration > 0 ? ApplyEase(tween.ease, (time - tween.start) / tween.duration) : 1.f;
    Vec2 v{Lerp(tween.from.x, tween.to.x, t), Lerp(tween.from.y, tween.to.y, t)};
    auto& tr = target->transform;
    switch (tween.property) {
      case Tween::Property::Position: tr.position = v; break;
      case Tween::Property::Scale: tr.scale = v; break;
      case Tween::Property::RotationZ: tr.rotationZ = v.x; break;
      case Tween::Property::RotationY: tr.rotationY = v.x; break;
      case Tween::Property::Alpha:
        if (auto* image = target->GetComponent<Image>()) image->color.a = v.x;
        if (auto* text = target->GetComponent<Text>()) text->color.a = v.x;
        break;
      case Tween::Property::Fill:
        if (auto* image = target->GetComponent<Image>()) image->fillAmount = v.x;
        break;
      // Treated as a switch: a linear tween from 0 to 1 shows the target just after half way.
      case Tween::Property::Active: target->SetActive(v.x > 0.5f); break;
    }
  }
}

void Particles::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    float angle = Random::Range(-2.6f, -0.54f);  // upward fan, radians (y grows downwards)
    float speed = Random::Range(minSpeed, maxSpeed);
    live_.push_back({{0, 0}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, Random::Range(0.f, 360.f)});
  }
  emittedTotal_ += count;
}

void Particles::Tick(float deltaTime) {
  for (auto& p : live_) {
    p.age += deltaTime;
    p.velocity.y += gravity * deltaTime;
    // Uses the velocity just changed by gravity, so the order of these two steps affects the path.
    p.position = p.position + p.velocity * deltaTime;
    p.rotation += 360 * deltaTime;
  }
  std::erase_if(live_, [&](const Particle& p) { return p.age >= lifetime; });
}

void AudioSource::Play() {
  // Set even when muted or without a clip, so Stop on a looping source still reaches StopMusic.
  playing_ = true;
  if (mute || clip.empty()) return;
  if (loop) Engine::Get().audio().PlayMusic(clip, volume, true);
  else Engine::Get().audio().PlayClip(clip, volume);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip) {
  if (!mute && !oneShotClip.empty()) Engine::Get().audio().PlayClip(oneShotClip, volume);
}

void AudioSource::Stop() {
  // Looping sources play through PlayMusic, so those alone stop the music; clips sent to PlayClip
  // are left alone.
  if (playing_ && loop) Engine::Get().audio().StopMusic();
  playing_ = false;
}

float CanvasScaler::ScaleFor(Vec2 windowSize) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // Logarithmic blend, so matching half way between width and height is symmetric.
  float logWidth = std::log2(windowSize.x / referenceResolution.x);
  float logHeight = std::log2(windowSize.y / referenceResolution.y);
  // With a 1000 x 1000 reference, a 2000 x 500 window and a match of 0.5, the logarithms 1 and -1
  // blend to 0 and the scale is 1; a plain average would give 1.25.
  return std::exp2(Lerp(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
}

}  // namespace engine
