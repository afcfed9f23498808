/*
 * Checks how NotificationService delivers messages by channel name: who hears them, in what order,
 * and which are kept, dropped or refused. Listeners append each number to a string, so one
 * comparison covers both content and order. The bus is reached through static calls and has no
 * instance per test, so the order of statements within a test is part of what it checks.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/diagnostics/Log.h"
#include "protocol/bus/NotificationService.h"
#include "tests/support/Failures.h"

namespace pelluna {
namespace {

using Bus = NotificationService<int>;

struct Listener : Counted {
  void Hear(int value) { heard += std::to_string(value); }
  // Each call makes a new handler, and RemoveListener still finds the one added earlier, so
  // handlers match by owner and method.
  Bus::Listener Handler() { return {this, &Listener::Hear}; }
  std::string heard;
};

TEST(Bus, AQueuedChannelKeepsMessagesForItsFirstListenerOnly) {
  Listener first, second;
  // 0 is lost, as nothing has opened the channel yet. 1 opens it as queued, so 2 is kept as well,
  // although it is posted without that mode.
  Bus::Notify("mail", 0);
  Bus::Notify("mail", 1, NotificationMode::QUEUED);
  Bus::Notify("mail", 2);
  Bus::AddListener("mail", first.Handler());
  Bus::AddListener("mail", second.Handler());
  Bus::Notify("mail", 3, NotificationMode::QUEUED);
  Bus::Notify("Mail", 4);
  EXPECT_EQ(first.heard, "123");
  EXPECT_EQ(second.heard, "3");

  Bus::RemoveListener("mail", first.Handler());
  Bus::RemoveListener("mail", second.Handler());
  // The queued channel outlasts its last listener: 5 waits there for the next one to join.
  Bus::Notify("mail", 5);
  Bus::AddListener("mail", second.Handler());
  EXPECT_EQ(second.heard, "35");
}

// What the first listener hears while the kept messages reach it, as what it posts itself, comes after them.
TEST(Bus, KeptMessagesComeBeforeAnyNewOne) {
  std::string heard;
  Bus::Notify("mail", 1, NotificationMode::QUEUED);
  Bus::Notify("mail", 2, NotificationMode::QUEUED);
  Bus::AddListener("mail", {kNoOwner, [&](int value) {
                              heard += std::to_string(value);
                              // Posted while 2 is still waiting; delivering it at once would make
                              // the result 1324.
                              if (value == 1) Bus::Notify("mail", 3);
                            }});
  Bus::Notify("mail", 4);
  EXPECT_EQ(heard, "1234");
}

TEST(Bus, APlainChannelEndsWithItsLastListener) {
  Listener removed;
  Bus::AddListener("news", removed.Handler());
  Bus::RemoveListener("news", removed.Handler());
  EXPECT_THROW(Bus::Notify("news", 1, NotificationMode::REQUIRE_LISTENER), Bus::NotifyException);

  // The listener is gone when this statement ends, because the handler does not keep its owner
  // alive.
  Bus::AddListener("news", New<Listener>()->Handler());
  EXPECT_THROW(Bus::Notify("news", 1, NotificationMode::REQUIRE_LISTENER), Bus::NotifyException);
}

TEST(Bus, AFailingListenerStopsTheMessageButNotTheSender) {
  Listener before, after;
  Bus::AddListener("news", before.Handler());
  Bus::AddListener("news", [] { throw Error("broken"); });
  Bus::AddListener("news", after.Handler());
  Bus::Notify("news", 1);
  EXPECT_EQ(before.heard, "1");
  EXPECT_EQ(after.heard, "");
  EXPECT_EQ(TakeCaughtFailures(), 1);
}

TEST(Bus, AChannelCarriesOneSignature) {
  using Other = NotificationService<bool, bool>;
  Listener listener;
  Bus::AddListener("news", listener.Handler());
  // The channel already carries a single int, so this listener must not run. Adding it and posting
  // to it leave one caught failure between them and throw nothing here.
  Other::AddListener("news", [] { FAIL(); });
  Other::Notify("news", true, true);
  EXPECT_EQ(TakeCaughtFailures(), 1);
  EXPECT_THROW(Other::RemoveListener("news", [] {}), Bus::ListenerException);
  Bus::Notify("news", 1);
  EXPECT_EQ(listener.heard, "1");
}

TEST(Bus, OnlyTheOneArgumentBusWarnsOfAChannelThatIsNotThere) {
  using Pairs = NotificationService<int, int>;
  std::vector<std::string> warnings;
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) warnings.emplace_back(line);
  });
  Pairs::RemoveListener("nobody", [](int, int) {});
  EXPECT_EQ(warnings, std::vector<std::string>{});
  Bus::RemoveListener("nobody", [](int) {});
  EXPECT_EQ(warnings, std::vector<std::string>{"Not removing nobody"});
}

TEST(Bus, AListenerMayEmptyTheBusWhileItIsCalled) {
  Listener later;
  // Message 1 still reaches the later listener, so a delivery under way survives the emptying of
  // the bus; message 2 finds nobody.
  Bus::AddListener("news", [] { Bus::Cleanup(); });
  Bus::AddListener("news", later.Handler());
  Bus::Notify("news", 1);
  Bus::Notify("news", 2);
  EXPECT_EQ(later.heard, "1");
}

}  // namespace

}  // namespace pelluna
