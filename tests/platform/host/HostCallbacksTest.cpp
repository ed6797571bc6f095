/*
 * Posts host callbacks from one or several threads and checks that drain hands them over complete
 * and in order, leaving the queue empty.
 */
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "platform/host/HostCallbacks.h"

namespace platform {
namespace {

TEST(HostCallbacksTest, DrainsInPostingOrderAndEmpties) {
  HostCallbacks callbacks;
  callbacks.post({"TarvaneCMS", "onCMSReady", "true"});
  callbacks.post({"TarvaneCMS", "TurnOffUserInteraction", ""});
  EXPECT_EQ(callbacks.drain(), (std::vector<HostCallback>{{"TarvaneCMS", "onCMSReady", "true"},
                                                          {"TarvaneCMS", "TurnOffUserInteraction", ""}}));
  EXPECT_TRUE(callbacks.drain().empty());
}

// Host threads post while the main thread drains: nothing is lost or duplicated and each
// thread's callbacks arrive in the order that thread posted them.
TEST(HostCallbacksTest, KeepsEachThreadsOrderWhileDrainedConcurrently) {
  HostCallbacks callbacks;
  constexpr int kThreads = 4;
  constexpr int kEach = 2000;
  std::vector<std::thread> hosts;
  for (int t = 0; t < kThreads; ++t) {
    // The number t is copied because the loop goes on changing it, while callbacks is shared by
    // reference and outlives the threads, which are joined below.
    hosts.emplace_back([&callbacks, t] {
      for (int i = 0; i < kEach; ++i) callbacks.post({"node" + std::to_string(t), "op", std::to_string(i)});
    });
  }
  std::map<std::string, int> next;
  int received = 0;
  auto check = [&](const std::vector<HostCallback>& batch) {
    for (const auto& callback : batch) {
      // Holds the number due next for each node: after 0 and 1 it expects 2, so a lost, repeated
      // or swapped callback breaks the match.
      EXPECT_EQ(std::stoi(callback.argument), next[callback.nodeName]++) << callback.nodeName;
      ++received;
    }
  };
  while (received < kThreads * kEach / 2) check(callbacks.drain());
  for (auto& host : hosts) host.join();
  // With the threads finished, one last drain has to deliver all that remains of the 8000.
  check(callbacks.drain());
  EXPECT_EQ(received, kThreads * kEach);
}

}  // namespace
}  // namespace platform
