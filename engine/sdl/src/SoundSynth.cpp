// Additive and noise synthesis of the clips, and the lobby loop.
#include "engine/sdl/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace engine::sdl {
namespace {

// Builds sounds from oscillators and filtered noise, and wraps them as WAV bytes. A recipe mixes
// tones and noise into a float Track, whose Finish turns the sum into 16-bit samples, and WavFile
// puts a header in front of them. Clips are looked up by name through Alias and Recipes, while the
// music is composed directly in SynthesiseMusic. The noise seed is fixed in each Track, so a clip
// comes out the same each time.
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

enum class Wave { Sine, Triangle, Square, Bell };

// The phase counts whole cycles, and only its fraction matters. The triangle runs from 1 at p = 0
// down to -1 at p = 0.5 and back. The square stays at 0.6 either way, and the bell adds a weaker
// partial at 2.76 times the pitch.
float Oscillator(Wave wave, float phase) {
  float p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Triangle: return 4 * std::abs(p - 0.5f) - 1;
    case Wave::Square: return p < 0.5f ? 0.6f : -0.6f;
    case Wave::Bell: return std::sin(kTwoPi * p) * 0.7f + std::sin(kTwoPi * p * 2.76f) * 0.3f;
    default: return std::sin(kTwoPi * p);
  }
}

// Twelve semitones double the frequency: 0 is 440 Hz, 3 is about 523 Hz and -12 is 220 Hz.
float Note(int semitonesFromA4) { return 440.f * std::pow(2.f, semitonesFromA4 / 12.f); }

// A float buffer that sounds are mixed into, converted to 16 bits at the end.
class Track {
 public:
  explicit Track(float seconds) : samples_(static_cast<std::size_t>(seconds * kSampleRate), 0.f) {}

  // A tone gliding from `f0` to `f1` Hz with an attack and an exponential decay.
  void Tone(float at, float length, float f0, float f1, float gain, Wave wave = Wave::Sine, float attack = 0.004f) {
    double phase = 0;
    Each(at, length, [&](float t, float& out) {
      float f = f0 + (f1 - f0) * (t / length);
      // The phase is summed sample by sample, because multiplying a changing frequency by the time
      // would bend the glide. For 1700 to 1200 Hz the step halfway through is that of 1450 Hz.
      phase += f / kSampleRate;
      // Three factors: a linear rise over `attack`, a decay that reaches e^-4 (about 0.02) at the
      // end, and a linear fade over the last 5 ms that avoids a click.
      float envelope = std::min(1.f, t / attack) * std::exp(-4.f * t / length) * std::min(1.f, (length - t) / 0.005f);
      out += Oscillator(wave, static_cast<float>(phase)) * envelope * gain;
    });
  }
  // Noise through a one-pole low-pass (`brightness` 0..1) with a rise-and-fall envelope.
  void Noise(float at, float length, float gain, float brightness, float peakAt = 0.3f) {
    float state = 0;
    Each(at, length, [&](float t, float& out) {
      // A linear congruential generator that relies on unsigned wrap-around. The seed carries on
      // between calls, so two bursts in one track differ.
      seed_ = seed_ * 1664525u + 1013904223u;
      // The upper 24 bits are scaled to the range from -1 up to just under 1.
      float white = static_cast<float>(seed_ >> 8) / 8388608.f - 1;
      state += (white - state) * brightness;
      // Rises linearly to the peak, then falls as a square. With peakAt 0.3, x = 0.65 is halfway
      // down and gives 0.25.
      float x = t / length, envelope = x < peakAt ? x / peakAt : std::pow(1 - (x - peakAt) / (1 - peakAt), 2.f);
      out += state * envelope * gain;
    });
  }
  void Tick(float at, float pitch, float gain) {
    Tone(at, 0.012f, pitch, pitch * 0.8f, gain, Wave::Triangle, 0.0005f);
    Noise(at, 0.008f, gain * 0.5f, 0.9f, 0.1f);
  }
  std::vector<std::int16_t> Finish() const {
    // The floor keeps the division below from hitting zero on a silent track.
    float peak = 0.01f;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    // Loud mixes are turned down to a peak of 0.9, and quiet ones keep their level. A peak of 1.8
    // halves the scale, so the loudest sample becomes about 29490 and fits in 16 bits.
    float scale = std::min(1.f, 0.9f / peak) * 32767.f;
    std::vector<std::int16_t> out(samples_.size());
    std::transform(samples_.begin(), samples_.end(), out.begin(),
                   [&](float s) { return static_cast<std::int16_t>(std::lround(s * scale)); });
    return out;
  }

 private:
  void Each(float at, float length, const std::function<void(float, float&)>& f) {
    std::size_t start = static_cast<std::size_t>(at * kSampleRate);
    std::size_t count = static_cast<std::size_t>(length * kSampleRate);
    // Whatever runs past the buffer is cut. The eighth note of "bonus" starts at 1.05 s and would
    // last 0.25 s, but the clip ends at 1.2 s.
    for (std::size_t i = 0; i < count && start + i < samples_.size(); ++i) f(static_cast<float>(i) / kSampleRate, samples_[start + i]);
  }
  std::vector<float> samples_;
  std::uint32_t seed_ = 12345;
};

void Arpeggio(Track& t, float at, std::initializer_list<int> notes, float step, float length, Wave wave, float gain) {
  float when = at;
  for (int n : notes) {
    t.Tone(when, length, Note(n), Note(n), gain, wave);
    when += step;
  }
}

void WheelTicks(Track& t, float seconds, float first, float last) {
  // The gap grows in proportion to the time passed, from `first` at 0 towards `last` at the end.
  // For 0.15 to 0.4 over 1.6 s, the second tick falls at 0.15 and the third at about 0.323.
  // Stopping 0.02 s early leaves room for the 12 ms tick. `first` must be above zero, or the loop
  // would not advance.
  for (float at = 0, gap = first; at < seconds - 0.02f; at += gap, gap += (last - first) * gap / seconds)
    t.Tick(at, 2600, 0.8f);
}

using Recipe = std::function<void(Track&)>;

struct Clip {
  float seconds;
  Recipe recipe;
};

// Built once, on first use. The transparent comparator lets SynthesiseClip search with a
// string_view without making a string.
const std::map<std::string, Clip, std::less<>>& Recipes() {
  static const std::map<std::string, Clip, std::less<>> recipes = {
      {"buttonclick", {0.06f, [](Track& t) {
         t.Tone(0, 0.05f, 1700, 1200, 0.7f, Wave::Sine, 0.001f);
         t.Noise(0, 0.015f, 0.3f, 0.8f, 0.1f);
       }}},
      {"popup", {0.25f, [](Track& t) { t.Tone(0, 0.22f, 520, 1150, 0.7f, Wave::Triangle, 0.01f); }}},
      {"leveluppop", {1.1f, [](Track& t) {
         Arpeggio(t, 0, {3, 7, 10, 15}, 0.09f, 0.3f, Wave::Bell, 0.5f);
         for (int n : {15, 19, 22}) t.Tone(0.36f, 0.7f, Note(n), Note(n), 0.3f, Wave::Triangle, 0.02f);
       }}},
      {"bonus", {1.2f, [](Track& t) {
         // The notes 27, 30, 33 and 36 are played twice, one every 0.15 s.
         for (int i = 0; i < 8; ++i) t.Tone(i * 0.15f, 0.25f, Note(27 + (i % 4) * 3), Note(27 + (i % 4) * 3), 0.4f, Wave::Bell);
       }}},
      {"spinwheelfast", {1.0f, [](Track& t) { WheelTicks(t, 1.0f, 0.045f, 0.05f); }}},
      {"spinwheelmid", {1.0f, [](Track& t) { WheelTicks(t, 1.0f, 0.09f, 0.12f); }}},
      {"spinwheelslow", {1.6f, [](Track& t) { WheelTicks(t, 1.6f, 0.15f, 0.4f); }}},
      {"dealing_card", {0.16f, [](Track& t) { t.Noise(0, 0.15f, 0.8f, 0.35f, 0.35f); }}},
      {"card_flip", {0.12f, [](Track& t) {
         t.Noise(0, 0.07f, 0.7f, 0.6f, 0.15f);
         t.Tone(0.01f, 0.08f, 180, 120, 0.5f);
       }}},
      {"chips_final", {0.4f, [](Track& t) {
         const float times[] = {0, 0.035f, 0.06f, 0.11f, 0.15f, 0.21f, 0.26f};
         for (int i = 0; i < 7; ++i) {
           t.Tone(times[i], 0.06f, 3400.f + i * 310, 3000.f + i * 250, 0.45f, Wave::Bell, 0.0005f);
           t.Noise(times[i], 0.02f, 0.25f, 0.9f, 0.1f);
         }
       }}},
      {"nocoin", {0.42f, [](Track& t) {
         t.Tone(0, 0.18f, 330, 320, 0.45f, Wave::Square);
         t.Tone(0.2f, 0.2f, 220, 200, 0.45f, Wave::Square);
       }}},
      {"close_button_sound", {0.16f, [](Track& t) { t.Tone(0, 0.14f, 900, 380, 0.6f, Wave::Triangle, 0.003f); }}},
      {"win", {1.2f, [](Track& t) {
         Arpeggio(t, 0, {3, 7, 10, 15, 19}, 0.08f, 0.35f, Wave::Bell, 0.45f);
         for (int n : {15, 19, 22, 27}) t.Tone(0.4f, 0.8f, Note(n), Note(n), 0.22f, Wave::Triangle, 0.02f);
       }}},
      {"lose", {0.9f, [](Track& t) { Arpeggio(t, 0, {2, -2, -5}, 0.2f, 0.45f, Wave::Triangle, 0.5f); }}},
      {"vp_hold", {0.08f, [](Track& t) { t.Tone(0, 0.07f, 1250, 1250, 0.6f, Wave::Sine, 0.002f); }}},
      {"vp_select", {0.3f, [](Track& t) { Arpeggio(t, 0, {10, 17}, 0.07f, 0.2f, Wave::Bell, 0.5f); }}},
  };
  return recipes;
}

// Machine clip names that reuse a shared recipe.
std::string_view Alias(std::string_view name) {
  if (name == "vp_win") return "win";
  if (name == "vp_lose") return "lose";
  if (name == "vp_button") return "buttonclick";
  if (name == "vp_flip") return "card_flip";
  return name;
}

void Put32(std::string& out, std::uint32_t v) {
  // WAV numbers are little-endian, so the lowest byte goes first whatever the host's order: 36
  // becomes 24 00 00 00 in hex.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

// SdlAudio loads exactly these names and lowers the case of a request before looking it up, so a
// new entry must be in lower case and have a recipe or an alias.
const std::vector<std::string>& ClipNames() {
  static const std::vector<std::string> names = {
      "buttonclick", "popup",   "leveluppop", "bonus", "spinwheelfast", "spinwheelmid", "spinwheelslow",
      "dealing_card", "chips_final", "nocoin", "close_button_sound", "card_flip", "win", "lose",
      "vp_win", "vp_lose", "vp_button", "vp_flip", "vp_hold", "vp_select"};
  return names;
}

std::string MachineClipName(int number) {
  static const char* const names[] = {"vp_win", "vp_lose", "vp_button", "vp_flip", "vp_hold", "vp_select"};
  // Numbers count from 0, so 3 gives "vp_flip"; a number outside 0..5 gives an empty name.
  return number >= 0 && number < 6 ? names[number] : "";
}

std::vector<std::int16_t> SynthesiseClip(std::string_view name) {
  auto it = Recipes().find(Alias(name));
  // An unknown name yields no samples. The match is case-sensitive here.
  if (it == Recipes().end()) return {};
  Track track(it->second.seconds);
  it->second.recipe(track);
  return track.Finish();
}

bool IsMusicTrack(std::string_view name) { return name == "lobby_sound2" || name == "lobby_sound" || name == "bgmusic"; }

std::vector<std::int16_t> SynthesiseMusic() {
  // C, A minor, F, G at 96 beats a minute: four bars of four beats, 10 s, looping.
  constexpr float beat = 60.f / 96;
  // Semitones from A4, one row per bar with the root first, since the bass line below reads column
  // 0.
  const int chords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
  const int arp[4][4] = {{3, 7, 10, 15}, {0, 3, 7, 12}, {-4, 0, 3, 8}, {-2, 2, 5, 10}};
  // A beat is 0.625 s, so 16 of them fill 10 s and each bar starts 2.5 s after the last.
  Track t(16 * beat);
  for (int bar = 0; bar < 4; ++bar) {
    float at = bar * 4 * beat;
    for (int n : chords[bar]) {
      t.Tone(at, 4 * beat, Note(n), Note(n), 0.16f, Wave::Triangle, 0.3f);
      // A second voice 0.3% sharp drifts against the first. At 262 Hz they beat about 0.8 times a
      // second, which makes the chord shimmer.
      t.Tone(at, 4 * beat, Note(n) * 1.003f, Note(n) * 1.003f, 0.1f, Wave::Sine, 0.3f);
    }
    // The bass is the root an octave down, struck on the first and third beats.
    t.Tone(at, 2 * beat, Note(chords[bar][0] - 12), Note(chords[bar][0] - 12), 0.35f, Wave::Sine, 0.01f);
    t.Tone(at + 2 * beat, 2 * beat, Note(chords[bar][0] - 12), Note(chords[bar][0] - 12), 0.3f, Wave::Sine, 0.01f);
    // Eight half-beat steps run through the four notes twice. Each note lasts 0.9 of a beat and so
    // rings into the next.
    for (int step = 0; step < 8; ++step)
      t.Tone(at + step * beat / 2, beat * 0.9f, Note(arp[bar][step % 4]), Note(arp[bar][step % 4]), 0.12f, Wave::Bell);
  }
  return t.Finish();
}

std::string WavFile(const std::vector<std::int16_t>& samples, int sampleRate) {
  std::string out = "RIFF";
  std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36. Two samples
  // make 4 data bytes, a size of 40 and a file of 48.
  Put32(out, 36 + data);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second: one channel of two bytes per sample. This, the block size of 2 and the 16
  // bits below must change together if the format does.
  Put32(out, static_cast<std::uint32_t>(sampleRate * 2));
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, data);
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace engine::sdl
