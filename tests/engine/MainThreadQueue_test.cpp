// The main-thread queue: order, calls posted from other threads, posts made while draining.
#include "engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using engine::MainThreadQueue;

// Checks a queue that takes calls from any thread and runs them on the thread that drains it. Post
// only stores a call; Drain runs the stored ones in order and returns how many it ran. The tests
// count those runs and record their effects in local variables captured by reference.
TEST(MainThreadQueue, RunsPostedCallsInOrderOnDrainOnly) {
  MainThreadQueue queue;
  std::vector<int> ran;
  for (int i = 0; i < 3; ++i) queue.Post([&ran, i] { ran.push_back(i); });
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(queue.Drain(), 3);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(queue.Drain(), 0);
}

TEST(MainThreadQueue, CallsFromManyThreadsAllRunOnTheDrainingThread) {
  MainThreadQueue queue;
  constexpr int kThreads = 8, kEach = 1000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&queue] {
      for (int i = 0; i < kEach; ++i) queue.Post([] {});
    });
  }
  std::thread::id drainer = std::this_thread::get_id();
  int wrongThread = 0;
  // A plain int is enough here, since the call runs on the draining thread and not on the posting
  // ones.
  queue.Post([&] { wrongThread += std::this_thread::get_id() != drainer; });
  // Joining first means all posts are in before the drain, so the count is exactly 8 * 1000 + 1 =
  // 8001.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(queue.Drain(), kThreads * kEach + 1);
  EXPECT_EQ(wrongThread, 0);
}

TEST(MainThreadQueue, PostsMadeWhileDrainingWaitForTheNextDrain) {
  MainThreadQueue queue;
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    queue.Post(again);
  };
  queue.Post(again);
  // Only calls queued before the drain began are run. A drain that went on until the queue was
  // empty would not end here, as each run posts another.
  EXPECT_EQ(queue.Drain(), 1);
  EXPECT_EQ(queue.Drain(), 1);
  EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, AThrowingCallIsLoggedAndTheRestStillRun) {
  MainThreadQueue queue;
  bool later = false;
  queue.Post([] { throw std::runtime_error("sdk failure"); });
  queue.Post([&] { later = true; });
  testing::internal::CaptureStderr();
  // The call that threw is counted too.
  EXPECT_EQ(queue.Drain(), 2);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("sdk failure"), std::string::npos) << log;
  EXPECT_TRUE(later);
}

}  // namespace
