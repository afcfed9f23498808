/*
 * Signs Ada in to a sandbox that lives in the test itself, and takes her session down again. SetUp
 * ties the sandbox to the driver, so that each frame also lets the server work and a wait for an
 * answer can end. That has to be in place before LogIn, which waits for several answers. SignIn
 * then builds the session root, connects, logs in and starts the services.
 */
#include "tests/client/online/OnlineFixture.h"

#include "client/services/pets/StatsService.h"
#include "client/services/reference/CMSServices.h"
#include "client/services/social/FriendServices.h"
#include "client/session/AuthenticationServices.h"
#include "client/session/SessionManager.h"
#include "client/session/configuration/Server.h"
#include "client/shell/connection/OnSessionDisconnect.h"
#include "core/data/Encoding.h"
#include "engine/scene/Scenes.h"
#include "protocol/model/players/PlxPlayer.h"

namespace pelluna {

void OnlineFixture::SetUp() {
  driver.OnFrame([this] {
    server.Poll();
    reading.Check();
  });
  // A call that the sandbox holds back is answered after simulated time, which waiting for its answer would stop.
  driver.LetTimePassWhile([this] { return server.IsDelaying(); });
  LogIn();
}

void OnlineFixture::TearDown() {
  // A test may end logged out, when the root is already gone. The session is then null and the
  // loop skips no live object.
  const Weak<SceneObject> session = root ? root->Object() : nullptr;
  for (const Weak<SceneObject>& object : Scenes::AllRoots()) {
    if (object != session) DestroyNow(object);
  }
  DestroyNow(session);
}

void OnlineFixture::LogIn() {
  SignIn();
  Await(dock->GetInventory());
}

void OnlineFixture::SignIn() {
  root = SceneObject::Create("Session")->AddComponent<SessionContext>();
  // The login screen gives the session root what tells the player of a lost connection; the session tells it.
  root->Object()->AddComponent<OnSessionDisconnect>();
  // The address is filled from the running sandbox, with its port and public key, so the client
  // connects to this one.
  const auto address = New<Server>();
  address->url = "127.0.0.1";
  address->port = server.Port();
  address->keyModulus = Base64::Encode(server.Key().Modulus());
  address->keyExponent = Base64::Encode(server.Key().Exponent());
  address->keyId = sandbox::Sandbox::kKeyId;
  Await(root->ConnectToUserServer(address));
  ada = Await(root->AddService<AuthenticationServices>()->Login("ada", sandbox::kTestPassword, "default"));

  // The reference data is awaited before the dock and the other services start. Their own loads
  // are only begun here.
  Await(root->AddService<CMSServices>()->Initialize());
  dock = root->AddService<DockServices>();
  dock->Init();
  root->AddService<FriendServices>()->Init();
  ada->GetStatsService()->Initialize(ada->oid, {});
}

void OnlineFixture::Change(const std::function<void()>& change) {
  server.Transact(change);
  reading.Await();
}

void OnlineFixture::LogOut() {
  // The answer comes over the session's own connection, so the root is destroyed only after it.
  Await(root->GetService<AuthenticationServices>()->Logout());
  DestroyNow(root->Object());
}

}  // namespace pelluna
