// Routines: their waits, nesting, stopping, an exception ending only its own routine, and how
// long the engine has nothing due.
#include <limits>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Animation.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"

using engine::GameObject;
using engine::Routine;

namespace {
// Starts small coroutines on scene objects, steps the engine with Frames and checks which steps
// have run by then. The coroutines report through references to the test's locals, so those must
// outlive the last resume. Owner loads a one-object scene on its first call and afterwards finds
// the same object, so a test can call it repeatedly without losing running routines. A frame is a
// sixtieth of a second, which is where the frame counts come from. The last tests replace frame
// counting with a real local server and with the engine's own forecast of when work is due.
class Routines : public EngineTest {
 protected:
  GameObject& Owner() {
    auto& scenes = engine::Engine::Get().scenes();
    if (!scenes.ActiveScene()) LoadBuilt("S", [](engine::Scene& s) { s.AddRoot("Owner"); });
    return *GameObject::Find("Owner");
  }
};

// The log gains one entry per resumed step, so its length tells how far the coroutine has come.
Routine Steps(std::vector<std::string>& log) {
  log.push_back("start");
  co_await engine::NextFrame{};
  log.push_back("frame");
  co_await engine::WaitForSeconds{1.0f};
  log.push_back("second");
}

// The first entry must exist before any frame has run. Frame 1 ends the NextFrame wait and begins
// the one-second wait; 59 more frames make about 0.98 s, so nothing is added, and the 60th
// completes the second.
TEST_F(Routines, FirstStepRunsAtOnceAndWaitsResumeOnLaterFrames) {
  std::vector<std::string> log;
  auto id = Owner().StartRoutine(Steps(log));
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  EXPECT_TRUE(engine::Engine::Get().routines().IsRunning(id));
  Frames(1);
  EXPECT_EQ(log.size(), 2u);
  Frames(59);
  EXPECT_EQ(log.size(), 2u);
  Frames(1);
  EXPECT_EQ(log.back(), "second");
  Frames(1);
  EXPECT_FALSE(engine::Engine::Get().routines().IsRunning(id));
}

Routine RealWait(bool& done) {
  co_await engine::WaitForSecondsRealtime{3.0f};
  done = true;
}
Routine ScaledWait(bool& done) {
  co_await engine::WaitForSeconds{3.0f};
  done = true;
}

// The scale changes after both waits have begun, so a scaled wait turned into real time at its
// start would fail here. 181 frames are just over 3 real seconds but only about 0.75 scaled ones.
TEST_F(Routines, RealTimeWaitIgnoresTheTimeScale) {
  bool real = false, scaled = false;
  Owner().StartRoutine(RealWait(real));
  Owner().StartRoutine(ScaledWait(scaled));
  engine::Time::SetTimeScale(0.25f);
  Frames(181);
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child-start");
  co_await engine::WaitForSeconds{0.5f};
  log.push_back("child-end");
}
Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent-start");
  co_await Child(log);
  log.push_back("parent-after-child");
  co_await Child(log);
  log.push_back("parent-end");
}

// Thirty frames are the child's 0.5 s. Its end, the parent's next entry and the second child's
// start must all land in that same frame; a frame lost at either hand-over would leave the list
// short.
TEST_F(Routines, AwaitingARoutineRunsItInsideAndContinuesAfterIt) {
  std::vector<std::string> log;
  Owner().StartRoutine(Parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
  Frames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-after-child",
                                           "child-start"}));
  Frames(30);
  EXPECT_EQ(log.back(), "parent-end");
}

// The lambda captures by reference, so it reads the test's own flag at each poll; resumed counts
// the resumptions, to show that there is just one.
Routine UntilFlag(bool& flag, int& resumed) {
  co_await engine::WaitUntil{[&] { return flag; }};
  ++resumed;
}
Routine WaitOther(engine::RoutineId other, bool& done) {
  co_await engine::WaitForRoutine{other};
  done = true;
}

TEST_F(Routines, ConditionAndOtherRoutineWaits) {
  bool flag = false, otherDone = false;
  int resumed = 0;
  auto id = Owner().StartRoutine(UntilFlag(flag, resumed));
  Owner().StartRoutine(WaitOther(id, otherDone));
  Frames(5);
  EXPECT_EQ(resumed, 0);
  flag = true;
  Frames(1);
  EXPECT_EQ(resumed, 1);
  // The waiting routine gets one more frame, so it may resume in the frame the other one ended or
  // in the next.
  Frames(1);
  EXPECT_TRUE(otherDone);
}

Routine Forever(int& count) {
  for (;;) {
    ++count;
    co_await engine::NextFrame{};
  }
}

// Counts are compared only from the frame after the three endings, because B's destruction takes
// effect late. The final Count of 0 shows that the routines are gone and not merely paused.
TEST_F(Routines, StopAndOwnerDestructionOrDeactivationEndRoutines) {
  int a = 0, b = 0, c = 0;
  LoadBuilt("S", [](engine::Scene& s) {
    s.AddRoot("A");
    s.AddRoot("B");
    s.AddRoot("C");
  });
  auto idA = GameObject::Find("A")->StartRoutine(Forever(a));
  GameObject::Find("B")->StartRoutine(Forever(b));
  GameObject::Find("C")->StartRoutine(Forever(c));
  Frames(2);
  GameObject::Find("A")->StopRoutine(idA);
  GameObject::Destroy(GameObject::Find("B"));
  GameObject::Find("C")->SetActive(false);
  Frames(1);  // B still runs this frame: destruction lands at its end
  int aAfter = a, bAfter = b, cAfter = c;
  Frames(5);
  EXPECT_EQ(a, aAfter);
  EXPECT_EQ(b, bAfter);
  EXPECT_EQ(c, cAfter);
  EXPECT_EQ(engine::Engine::Get().routines().Count(), 0u);
}

// Waiting a frame first makes the exception come out of a frame's update and not out of
// StartRoutine.
Routine Throws() {
  co_await engine::NextFrame{};
  throw std::runtime_error("deck is empty");
}

TEST_F(Routines, AnExceptionStopsOnlyThatRoutine) {
  int count = 0;
  Owner().StartRoutine(Throws());
  Owner().StartRoutine(Forever(count));
  Frames(3);
  // One count from the start plus one for each of 3 frames; the thrown routine has left the list,
  // so one remains.
  EXPECT_EQ(count, 4);
  EXPECT_EQ(engine::Engine::Get().routines().Count(), 1u);
}

TEST_F(Routines, WallClockCanBeFixedAndMovesWithFrames) {
  using namespace std::chrono;
  auto start = sys_days{2026y / 12 / 23} + 18h;
  engine::Engine::Get().clock().SetNow(start, 60);
  Frames(60);
  auto elapsed = duration_cast<milliseconds>(engine::Time::Now() - start).count();
  // The cast drops fractions of a millisecond, so sixty summed frames may read 999; hence the
  // tolerance of 1.
  EXPECT_NEAR(static_cast<double>(elapsed), 1000.0, 1.0);
  EXPECT_EQ(engine::Time::UtcOffsetMinutes(), 60);
}
}  // namespace

#include <httplib.h>

#include <thread>

#include "engine/HttpAwait.h"

namespace {
// url is taken by value so the coroutine keeps its own copy across the wait; out and done are
// references that the caller keeps alive until the routine ends.
Routine Fetch(std::string url, engine::HttpResponse& out, bool& done) {
  engine::HttpRequestSpec spec{"GET", url, {}, ""};
  auto awaiter = engine::SendHttp(std::move(spec));
  out = co_await awaiter;
  done = true;
}

TEST_F(Routines, AwaitsAnHttpRequestWithoutBlockingFrames) {
  httplib::Server server;
  server.Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
  server.set_keep_alive_timeout(0);
  // Binding happens on this thread because the url below needs the port; only the serving loop
  // moves to the other thread.
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });

  engine::HttpResponse response;
  bool done = false;
  Owner().StartRoutine(Fetch("http://127.0.0.1:" + std::to_string(port) + "/ping", response, done));
  // Frames until the answer is in, for as long as a loaded machine may take.
  int frames = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    Frames(1);
    ++frames;
    // The pause leaves time for the request and the server, so the loop doesn't burn through
    // frames.
    if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Stop and join come before the ASSERT: a failed one returns from the test, and destroying a
  // thread that is still joinable ends the whole process.
  server.stop();
  thread.join();
  ASSERT_TRUE(done);
  EXPECT_FALSE(response.connectionError);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "pong");
  EXPECT_GE(frames, 1) << "the routine resumed on a later frame";
}
}  // namespace

namespace {

Routine WaitScaled(float seconds) { co_await engine::WaitForSeconds{seconds}; }
Routine WaitReal(float seconds) { co_await engine::WaitForSecondsRealtime{seconds}; }
Routine WaitFrame() { co_await engine::NextFrame{}; }
Routine WaitFlag(const bool& flag) {
  co_await engine::WaitUntil([&flag] { return flag; });
}

// Adds nothing of its own; it gives the test a component on which to call Invoke.
class Timed : public engine::BehaviourOf<Timed> {};

// What a resting window may sleep for: the nearest timed wait, timer or delayed destroy, in
// real seconds through the time scale; nothing while a routine waits for the next frame or a
// tween plays.
TEST_F(Routines, TheEngineTellsHowLongNothingIsDue) {
  auto& engine = engine::Engine::Get();
  EXPECT_EQ(engine.SecondsUntilDue(), std::numeric_limits<double>::infinity()) << "nothing scheduled";
  GameObject& owner = Owner();
  bool flag = false;
  owner.StartRoutine(WaitFlag(flag));
  EXPECT_EQ(engine.SecondsUntilDue(), std::numeric_limits<double>::infinity()) << "a condition is polled, not foreseen";
  owner.StartRoutine(WaitScaled(2));
  EXPECT_NEAR(engine.SecondsUntilDue(), 2, 1e-9);
  // Two scaled seconds at half speed take 2 / 0.5 = 4 real seconds.
  engine.clock().SetTimeScale(0.5);
  EXPECT_NEAR(engine.SecondsUntilDue(), 4, 1e-9) << "scaled time runs at half speed";
  owner.StartRoutine(WaitReal(3));
  EXPECT_NEAR(engine.SecondsUntilDue(), 3, 1e-9) << "real time ignores the scale";
  owner.AddComponent<Timed>().Invoke([] {}, 1);
  EXPECT_NEAR(engine.SecondsUntilDue(), 2, 1e-9) << "a timer a scaled second away";
  // Half a real second passes, so the timer's 2 become 1.5; the tolerance is wider because frame
  // times have been summed.
  Frames(30);
  EXPECT_NEAR(engine.SecondsUntilDue(), 1.5, 1e-6) << "counted from now";
  owner.StartRoutine(WaitFrame());
  EXPECT_EQ(engine.SecondsUntilDue(), 0) << "a routine wants the next frame";
  Frames(1);
  EXPECT_NEAR(engine.SecondsUntilDue(), 1.5 - 1.0 / 60, 1e-6);
  // A tween whose first step starts later changes nothing yet, but its frames are due.
  auto& animation = owner.AddComponent<engine::Animation>();
  engine::AnimationState pulse{"Pulse", {{engine::Tween::Property::Scale, "", 0.5f, 0.2f, {1, 1}, {2, 2}}}};
  animation.AddState(pulse);
  animation.Play("Pulse");
  EXPECT_EQ(engine.SecondsUntilDue(), 0) << "a tween is playing";
  // Hiding the owner ends its routines too, so only a lower bound is checked: about 1.48 for a
  // timer still pending and infinity both pass.
  owner.SetActive(false);
  EXPECT_GT(engine.SecondsUntilDue(), 1) << "not on a hidden object";
}

}  // namespace
