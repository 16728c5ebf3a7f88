// The automation driver of `pelmora --headless`: one command per line, one JSON answer line
// per command, on the engine's test clock (frames of 1/60 s, run as fast as the machine can).
// End-to-end tests and people trying the game without a screen use it the same way.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/JsonRecord.h"

namespace app {

class HeadlessDriver {
 public:
  // Renders the current frame to a PNG; returns an error text, empty on success.
  using Screenshotter = std::function<std::string(const std::string& file)>;

  explicit HeadlessDriver(Screenshotter screenshotter = {});

  // Runs one command line; the answer is a JSON object with "ok" and, on failure, "error".
  engine::json::Json Execute(std::string_view line);
  // Reads commands until end of input or `quit`, writing one answer line each.
  void Run(std::istream& in, std::ostream& out);
  bool QuitRequested() const { return quit_; }

  // Advances the clock by whole frames of 1/60 s.
  static void RunFrames(int frames);

 private:
  engine::json::Json Tap(std::string_view path);
  engine::json::Json TypeInto(std::string_view path, std::string_view text);
  engine::json::Json Key(std::string_view key);
  engine::json::Json Scroll(std::string_view arguments);
  engine::json::Json Wait(std::string_view seconds);
  engine::json::Json Dump(std::string_view path);
  engine::json::Json Screenshot(std::string_view file);
  engine::json::Json Seed(std::string_view value);
  engine::json::Json Now(std::string_view text);
  engine::json::Json StackDeck(std::string_view arguments);

  Screenshotter screenshotter_;
  bool quit_ = false;
};

}  // namespace app
