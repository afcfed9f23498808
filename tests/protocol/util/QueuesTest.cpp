/*
 * Pins down the order, the behaviour when empty and the blocking of four queues. Dequeue on an
 * empty queue differs between them: the priority and blocking queues give a zero value, while the
 * better queue throws.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "protocol/util/PlxBetterQueue.h"
#include "protocol/util/PlxBlockingQueue.h"
#include "protocol/util/PlxPriorityQueue.h"
#include "protocol/util/PlxSQ.h"
#include "tests/protocol/Samples.h"

namespace pelluna {
namespace {

using namespace samples;

std::string Walk(const auto& queue) {
  std::string text;
  for (const char item : queue) text += item;
  return text;
}

TEST(PriorityQueue, HasItsOwnOrderAmongEquals) {
  PlxPriorityQueue<char> queue;
  for (const char item : {'1', '5', '3'}) queue.Enqueue(item, item);
  EXPECT_EQ(Walk(queue), "513");
  auto walker = queue.begin();
  // The fourth Dequeue finds the queue empty and gives '\0'.
  for (const char item : {'5', '3', '1', '\0'}) EXPECT_EQ(queue.Dequeue(), item);
  EXPECT_THROW(++walker, InvalidOperationError);

  for (const char item : std::string("abcde")) queue.Enqueue(item, 7);
  std::string order;
  while (!queue.IsEmpty()) order += queue.Dequeue();
  // Equal priorities do not come out first in, first out, so callers must not count on that.
  EXPECT_EQ(order, "abdec");
}

TEST(BetterQueue, RemovesFirstOccurrences) {
  PlxBetterQueue<char> queue;
  for (const char item : std::string("ABAC")) queue.Enqueue(item);
  queue.Remove('A');
  EXPECT_EQ(Walk(queue), "BAC");
  // Of "BAC" the first 'A' and the 'C' go; the second 'A' finds nothing and is passed over.
  queue.RemoveEach(std::string("AAC"));
  EXPECT_EQ(queue.Dequeue(), 'B');
  EXPECT_EQ(FailureOf([&] { queue.Dequeue(); }), "The queue is empty -- cannot Dequeue()");
}

TEST(BlockingQueue, HandsEveryElementToAWaitingReaderOnce) {
  PlxBlockingQueue<int> queue;
  EXPECT_EQ(queue.Dequeue(), 0);
  const auto write = [&](int first) {
    for (int i = 0; i < 1000; ++i) queue.Enqueue(first + i);
  };
  const std::jthread low(write, 1), high(write, 1001);
  int next[] = {1, 1001};
  for (int count = 0; count < 2000; ++count) {
    const int head = queue.Peek();
    // The writers interleave freely, but each one's numbers must come in order: 1 to 1000 count in
    // next[0], the others in next[1].
    ASSERT_EQ(head, next[head > 1000]++);
    ASSERT_EQ(queue.Dequeue(), head);
  }

  std::atomic<int> peeked = -1;
  // Woken on an empty queue, Peek gives 0. The loop keeps notifying, since a notice sent before
  // the reader waits would be lost.
  const std::jthread reader([&] { peeked = queue.Peek(); });
  while (peeked == -1) queue.NotifyAll();
  EXPECT_EQ(peeked, 0);
}

TEST(SequencedQueue, AStuckHeadHoldsTheRestAndAtLastRefusesMore) {
  struct Pipe final : SQFace<int> {
    std::string_view Label() const override { return "pipe"; }
    int SizeSQ(const int& entry) const override { return entry; }
    // Takes as much as there is room for and reports true once nothing of the entry is left.
    bool SendSQ(int& entry) override {
      const int taken = std::min(room, entry);
      room -= taken;
      return (entry -= taken) == 0;
    }
    int room = 4;
  } pipe;
  ManualClock clock;
  PlxSQImpl<int> queue(pipe, true);
  queue.Append(10);
  queue.Append(1);
  EXPECT_EQ(queue.Send(false), 0);
  EXPECT_EQ(queue.Size(), 11);
  EXPECT_EQ(queue.Send(true), 0);
  // The pipe took 4 of the head's 10, leaving 6 + 1.
  EXPECT_EQ(queue.Size(), 7);
  EXPECT_EQ(FailureOf([&] { queue.Remove(queue.Grab(true)); }), "remaining");

  clock.AdvanceSeconds(120);
  // At exactly 120 seconds an entry is still accepted; a millisecond later it is not.
  EXPECT_TRUE(queue.Append(1));
  clock.AdvanceSeconds(0.001);
  EXPECT_FALSE(queue.Append(1));
  queue.SetTimeLimit({});
  EXPECT_TRUE(queue.Append(1));
  pipe.room = 100;
  // The head, the 1 behind it and the two accepted later; the refused one was never queued.
  EXPECT_EQ(queue.Send(true), 4);
  EXPECT_EQ(queue.Elapsed(), TimeSpan());
}

}  // namespace
}  // namespace pelluna
