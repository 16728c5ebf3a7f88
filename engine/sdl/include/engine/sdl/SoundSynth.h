// The game's sounds, synthesised: every clip name the game plays and the lobby music loop,
// as mono 16-bit samples at 44100 Hz, plus the WAV container SDL2_mixer loads them from.
//
// Clip names: "buttonclick", "popup", "leveluppop", "bonus", "spinwheelfast", "spinwheelmid",
// "spinwheelslow", "dealing_card", "chips_final", "nocoin", "close_button_sound",
// "card_flip", "win", "lose", and the video poker machine's numbered clips 0-5 as
// "vp_win", "vp_lose", "vp_button", "vp_flip", "vp_hold", "vp_select".
// Music tracks: "lobby_sound2" (the hub's loop), "lobby_sound" and "bgmusic" (the same loop).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

inline constexpr int kSampleRate = 44100;

// Every clip name, in the order above.
const std::vector<std::string>& ClipNames();
// The machine's clip number 0..5 as its name; empty for other numbers.
std::string MachineClipName(int number);
// The samples of a clip (lower-case name); empty for an unknown name.
std::vector<std::int16_t> SynthesiseClip(std::string_view name);
bool IsMusicTrack(std::string_view name);
// The lobby loop: ends where it starts, so it repeats without a seam.
std::vector<std::int16_t> SynthesiseMusic();
// A complete RIFF/WAVE file of mono 16-bit samples.
std::string WavFile(const std::vector<std::int16_t>& samples, int sampleRate = kSampleRate);

}  // namespace engine::sdl
