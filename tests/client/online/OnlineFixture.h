#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "tests/sandbox/support/SmallWorld.h"
#include "tools/driver/ClientReading.h"
#include "tools/driver/Driver.h"

namespace pelluna {

/// Ada is signed in to a real sandbox, over real connections and with no screens.
class OnlineFixture : public testing::Test {
 protected:
  explicit OnlineFixture(sandbox::Settings world = sandbox::SmallWorld()) : server(std::move(world)) {}

  void SetUp() override;
  /// Takes down the place before the session root, as logging out does.
  void TearDown() override;
  /// Signs in and waits for the inventory.
  void LogIn();
  /// Signs in and starts the services as the client does, without waiting for their loads.
  void SignIn();
  void LogOut();
  /// Runs a change in the sandbox that no call of the client asked for, as a call runs, and waits until the client has
  /// read what it pushed, however long a loaded machine takes to carry it.
  void Change(const std::function<void()>& change);

  /// Throws unless the promise resolves.
  template <class T>
  T Await(const Promise<T>& promise) {
    driver.WaitUntil([&] { return !promise.IsPending(); }, "the answer");
    driver.Step();
    return promise.Value();
  }

  sandbox::Sandbox server;
  Driver driver{{.name = "without-screens"}};
  Weak<SessionContext> root;
  Ref<PlxPlayer> ada;
  Ref<DockServices> dock;
  ClientReading reading{driver, [this] { return server.SentToPeers(); },
                        [this] { return root ? root->SessionMgr().Get() : nullptr; }};
};

}  // namespace pelluna
