// Command parsing for the automation driver. Every command validates its arguments first and
// answers an error line without touching the game when they do not fit.
#include "app/HeadlessDriver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "app/SceneDump.h"
#include "core/StackedCards.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Random.h"
#include "engine/ScrollView.h"

namespace app {
namespace {
using engine::json::Json;

// Turns text lines into actions on the running engine and reports each outcome as a JSON object.
// Run reads a line, Execute splits off the first word and passes the remainder to the matching
// handler, and the handler answers through Ok or Fail. Tap, type, key, scroll, pause and resume
// end with one frame and wait runs as many as its time needs, while dump, screenshot, seed, now,
// stack-deck and quit run none. The engine is shared by the whole process, so its state carries
// over from command to command.
constexpr double kFrameSeconds = 1.0 / 60.0;
// Three days, 259,200 s, come to 15,552,000 frames, which keeps the frame count in Wait well
// inside an int.
constexpr double kMaxWaitSeconds = 24 * 3600.0 * 3;

Json Ok() { return Json{{"ok", true}}; }
Json Fail(std::string message) { return Json{{"ok", false}, {"error", std::move(message)}}; }

// Cuts at the first space: "type Name Ann Lee" gives "type" and "Name Ann Lee", and a second cut
// gives "Name" and "Ann Lee". Tabs do not separate. Both views point into the caller's text.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  auto space = s.find(' ');
  if (space == std::string_view::npos) return {s, {}};
  auto rest = s.substr(space + 1);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return {s.substr(0, space), rest};
}

// Dropping the carriage return lets scripts with Windows line ends work, since getline removes
// only the newline.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// Gives a pointer, or null with the reason in error. A frame may remove objects, so the callers
// finish with the pointer before they run one.
engine::GameObject* Resolve(std::string_view path, std::string& error) {
  if (path.empty()) {
    error = "a PATH is needed (an object name or a slash path)";
    return nullptr;
  }
  auto* object = engine::GameObject::Find(path);
  if (!object) error = "no object matches '" + std::string(path) + "'";
  return object;
}

bool ValidCard(std::string_view card) {
  static const std::string ranks = "A23456789TJQK", suits = "SHDC";
  return card.size() == 2 && ranks.find(card[0]) != std::string::npos && suits.find(card[1]) != std::string::npos;
}

// "2026-12-23T18:00:00+01:00", "...Z", or without an offset (taken as UTC); 'T' or a space.
std::optional<std::pair<engine::WallTime, int>> ParseDateTime(std::string_view text) {
  // Group 7 is the whole offset, 8 its sign, 9 and 10 its hours and minutes; with Z or no offset
  // group 8 stays unmatched. Fractions of a second are accepted but dropped.
  static const std::regex pattern(
      R"(^(\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2}):(\d{2})(?:\.\d+)?(Z|([+-])(\d{2}):?(\d{2}))?$)");
  std::cmatch m;
  if (!std::regex_match(text.begin(), text.end(), m, pattern)) return std::nullopt;
  using namespace std::chrono;
  auto number = [&](int i) { return std::stoi(m[i].str()); };
  year_month_day date{year{number(1)}, month{static_cast<unsigned>(number(2))}, day{static_cast<unsigned>(number(3))}};
  // The pattern checks only digit counts, so the values are checked here: date.ok() turns down
  // 2026-02-30. Second 60 passes, as in a leap second, and rolls over into the next minute.
  if (!date.ok() || number(4) > 23 || number(5) > 59 || number(6) > 60) return std::nullopt;
  int offset = 0;
  if (m[8].matched) offset = (m[8].str() == "-" ? -1 : 1) * (number(9) * 60 + number(10));
  auto local = sys_days{date} + hours{number(4)} + minutes{number(5)} + seconds{number(6)};
  // 18:00 at +01:00 has offset 60 and becomes 17:00 UTC; -05:30 has offset -330, and subtracting
  // it moves the time later.
  return std::pair{engine::WallTime{local - minutes{offset}}, offset};
}
}  // namespace

HeadlessDriver::HeadlessDriver(Screenshotter screenshotter) : screenshotter_(std::move(screenshotter)) {}

// Frames run as fast as the machine can, except while HTTP requests are in flight: then each
// frame takes its real 1/60 s, so a server on the other end gets the time it would in play.
void HeadlessDriver::RunFrames(int frames) {
  auto& engine = engine::Engine::Get();
  for (int i = 0; i < frames && !engine.QuitRequested(); ++i) {
    if (engine.http().ActiveCount() > 0)
      std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(kFrameSeconds * 1e6)));
    engine.Frame(kFrameSeconds);
  }
}

Json HeadlessDriver::Execute(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() == '#') return Ok();
  auto [command, rest] = SplitWord(line);
  Json answer;
  if (command == "tap") answer = Tap(Trim(rest));
  else if (command == "type") {
    auto [path, text] = SplitWord(rest);
    answer = TypeInto(path, text);
  } else if (command == "key") answer = Key(Trim(rest));
  else if (command == "wait") answer = Wait(Trim(rest));
  else if (command == "scroll") answer = Scroll(rest);
  else if (command == "dump") answer = Dump(Trim(rest));
  else if (command == "screenshot") answer = Screenshot(Trim(rest));
  else if (command == "seed") answer = Seed(Trim(rest));
  else if (command == "now") answer = Now(Trim(rest));
  else if (command == "stack-deck") answer = StackDeck(rest);
  else if (command == "pause" || command == "resume") {
    engine::Engine::Get().BroadcastPause(command == "pause");
    RunFrames(1);
    answer = Ok();
  } else if (command == "quit") {
    engine::Engine::Get().BroadcastQuit();
    // Stops Run's loop, and tells RunHeadless that the quit broadcast has been made so that it is
    // not sent twice.
    quit_ = true;
    answer = Ok();
  } else {
    answer =
        Fail("unknown command '" + std::string(command) +
             "'; commands: tap, type, key, scroll, wait, dump, screenshot, seed, now, stack-deck, pause, resume, quit");
  }
  answer["command"] = std::string(command);
  return answer;
}

void HeadlessDriver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  while (!quit_ && std::getline(in, line)) {
    auto trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    // Indent -1 keeps the answer on one line, and the replace handler swaps invalid UTF-8 for a
    // replacement character instead of throwing. The flush lets a program on a pipe read the
    // answer before it sends the next command.
    out << Execute(trimmed).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    // A quit asked for by the game itself ends the loop here; later commands could run no frames
    // anyway, as RunFrames stops at that flag.
    if (engine::Engine::Get().QuitRequested()) quit_ = true;
  }
}

// Taps happen between frames, as a player's would; one frame then runs so the tap's effects
// (and the structural changes they ask for) are in place for the next command.
Json HeadlessDriver::Tap(std::string_view path) {
  std::string error;
  auto* object = Resolve(path, error);
  if (!object) return Fail(error);
  if (!object->activeInHierarchy()) return Fail("'" + std::string(path) + "' is hidden");
  // As a finger on the screen: the touch is felt even where no control takes it.
  engine::Input::PressPointer();
  // Kept until after the frame, so the pointer press is played out even when no control takes the
  // tap; unlike the failures above, this one has run a frame.
  const bool taken = engine::TapObject(*object);
  RunFrames(1);
  if (!taken) return Fail("'" + std::string(path) + "' has no control that takes a tap now");
  return Ok();
}

Json HeadlessDriver::TypeInto(std::string_view path, std::string_view text) {
  std::string error;
  auto* object = Resolve(path, error);
  if (!object) return Fail(error);
  auto* field = object->GetComponent<engine::InputField>();
  if (!field) return Fail("'" + std::string(path) + "' is not an input field");
  if (!object->activeInHierarchy() || !field->interactable) return Fail("'" + std::string(path) + "' cannot take text now");
  // One complete edit in a player's order: the old text is selected before typing so that the new
  // text takes its place, and EndEdit closes the edit before the frame runs.
  field->Focus();
  field->SelectAll();
  field->Type(text);
  field->EndEdit();
  RunFrames(1);
  return Ok();
}

Json HeadlessDriver::Key(std::string_view key) {
  std::string name(key);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name == "escape") name = "back";
  if (!engine::Input::IsKeyName(name))
    return Fail("unknown key '" + std::string(key) + "'; keys: back (or escape), 1-9, space, enter, a-z");
  engine::Input::PressKey(name);
  RunFrames(1);
  return Ok();
}

// As a player's drag would: the content moves within its extent, then one frame runs.
Json HeadlessDriver::Scroll(std::string_view arguments) {
  auto [path, rest] = SplitWord(arguments);
  const std::string_view pixels = Trim(rest);
  std::string error;
  auto* object = Resolve(path, error);
  if (!object) return Fail(error);
  auto* view = object->GetComponent<engine::ScrollView>();
  if (!view) return Fail("'" + std::string(path) + "' is not a scroll view");
  if (!object->activeInHierarchy()) return Fail("'" + std::string(path) + "' is hidden");
  double amount = 0;
  auto [end, ec] = std::from_chars(pixels.data(), pixels.data() + pixels.size(), amount);
  // from_chars accepts a numeric prefix and also inf and nan, so the whole text must be used up
  // and the value finite: 12px and inf both fail.
  if (pixels.empty() || ec != std::errc{} || end != pixels.data() + pixels.size() || !std::isfinite(amount))
    return Fail("scroll needs PATH and a number of pixels (positive: toward the end)");
  // Positive amounts go toward the end, which is a negative shift of the content: 120 on a
  // vertical view gives (0, -120).
  const auto delta = static_cast<float>(-amount);
  view->ScrollBy(view->vertical ? engine::Vec2{0, delta} : engine::Vec2{delta, 0});
  RunFrames(1);
  return Ok();
}

Json HeadlessDriver::Wait(std::string_view seconds) {
  double value = 0;
  auto [end, ec] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
  // Written as !(value >= 0) so that nan fails too, since comparing it gives false; inf fails on
  // the upper bound and an empty argument on ec.
  if (ec != std::errc{} || end != seconds.data() + seconds.size() || !(value >= 0) || value > kMaxWaitSeconds)
    return Fail("wait needs a number of seconds between 0 and " + std::to_string(static_cast<int>(kMaxWaitSeconds)));
  // Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1 and 0.005 s is 0, so a very short
  // wait may run nothing.
  RunFrames(static_cast<int>(std::llround(value / kFrameSeconds)));
  return Ok();
}

Json HeadlessDriver::Dump(std::string_view path) {
  if (path.empty()) {
    Json answer = Ok();
    answer["result"] = DumpScenes();
    return answer;
  }
  std::string error;
  auto* object = Resolve(path, error);
  if (!object) return Fail(error);
  Json answer = Ok();
  answer["result"] = DumpObject(*object);
  return answer;
}

Json HeadlessDriver::Screenshot(std::string_view file) {
  if (file.empty()) return Fail("screenshot needs a FILE.png");
  if (!screenshotter_) return Fail("screenshots are not available in this build");
  std::string error = screenshotter_(std::string(file));
  return error.empty() ? Ok() : Fail(error);
}

Json HeadlessDriver::Seed(std::string_view value) {
  std::uint64_t seed = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
  if (ec != std::errc{} || end != value.data() + value.size() || value.empty())
    return Fail("seed needs a non-negative integer");
  // Reseeds the shared generator only; core::DealSource, which --seed also fixes in main, is not
  // touched.
  engine::Random::Seed(seed);
  return Ok();
}

Json HeadlessDriver::Now(std::string_view text) {
  auto parsed = ParseDateTime(text);
  if (!parsed) return Fail("now needs a date-time like 2026-12-23T18:00:00+01:00");
  engine::Engine::Get().clock().SetNow(parsed->first, parsed->second);
  return Ok();
}

Json HeadlessDriver::StackDeck(std::string_view arguments) {
  static const std::set<std::string, std::less<>> games{"jacks", "deuces", "ddb", "twa", "crazy4"};
  auto [game, rest] = SplitWord(arguments);
  if (!games.contains(game)) return Fail("stack-deck needs a game: jacks, deuces, ddb, twa or crazy4");
  std::vector<std::string> cards;
  std::set<std::string> seen;
  std::istringstream words{std::string(rest)};
  for (std::string card; words >> card;) {
    if (!ValidCard(card)) return Fail("'" + card + "' is not a card; write rank (A 2-9 T J Q K) then suit (S H D C)");
    if (!seen.insert(card).second) return Fail("'" + card + "' appears twice; a deck holds each card once");
    cards.push_back(card);
  }
  if (cards.empty()) return Fail("stack-deck needs at least one card");
  // Reached only once every card has passed, so a bad list leaves the earlier stack as it was. The
  // cards keep the order they were typed in.
  core::StackedCards::Set(std::string(game), std::move(cards));
  return Ok();
}

}  // namespace app
