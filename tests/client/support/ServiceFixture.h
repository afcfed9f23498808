#pragma once

#include <gtest/gtest.h>
#include <string>

#include "client/services/items/DockServices.h"
#include "core/crypto/RsaKey.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "tests/client/support/FakeSession.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {

class PlxEncryptedString;
class PlxPlayerItem;
class SessionContext;

using ObjectTypes = PlxZqObjectTypes;

constexpr PlxOID IdOf(int type, int number) { return {4, type, 1, number}; }
constexpr PlxOID ItemId(int number) { return IdOf(ObjectTypes::INVENTORY, number); }
constexpr PlxOID TemplateId(int number) { return IdOf(ObjectTypes::ITEM, number); }
constexpr PlxOID PetId(int number) { return IdOf(ObjectTypes::PLAYER_AVATAR, number); }
constexpr PlxOID PropertyId(int number) { return IdOf(ObjectTypes::PLAYER_MAZE, number); }

/// The signed-in player, and another.
constexpr PlxOID kAda = IdOf(ObjectTypes::PLAYER, 1);
constexpr PlxOID kBen = IdOf(ObjectTypes::PLAYER, 2);
constexpr PlxOID kSlot = IdOf(ObjectTypes::SLOT, 1);
/// A template with this number is a room. All others are furniture that the dock shows.
constexpr int kRoom = 50;

template <class Record>
Ref<Record> WithId(PlxOID id) {
  const auto record = New<Record>();
  record->oid = id;
  return record;
}

/// Makes the scripted server's key the one that credentials are sent under.
void UseServerKey();
/// What the scripted server reads in an encrypted text.
std::string Decrypt(const Ref<PlxEncryptedString>& text);

/// An owned item whose template has the same number.
Ref<PlxPlayerItem> MakeItem(int number, int quantity = 1);
Ref<PlxPlayerAvatar> MakePet(int number, PlxOID ownerId = kAda, PlxOID propertyId = {});
Ref<PlxQuestAwardElement> MakeAward(Ref<PlxPlayerItem> item, int delta);

/// The object numbers of some records: "1 2".
template <class Record>
std::string Numbers(const List<Ref<Record>>& records) {
  std::string text;
  for (const auto& record : records) text += fmt::format("{}{}", text.empty() ? "" : " ", record->oid.ObjectNumber());
  return text;
}

/// Ada is signed in to a scripted server that knows every template.
class ServiceFixture : public testing::Test {
 protected:
  void SetUp() override;

  /// Lets everything that is under way finish.
  static void Settle() { RunFrames(20); }
  /// Throws unless the promise resolves.
  template <class T>
  static T Await(const Promise<T>& promise) {
    Settle();
    return promise.Value();
  }
  static bool Rejects(const PromiseBase& promise) {
    Settle();
    return promise.IsRejected();
  }

  /// Posts a push whose body `fill` has filled.
  template <class Notify, class Fill>
  static void Push(Fill fill, const std::string& channel = Notify::kChannel) {
    const auto push = New<Notify>();
    fill(*push->Body());
    NotificationService<Ref<PlxClientNotify>>::Notify(channel, push);
    Settle();
  }

  /// Notes a collection's changes in `changes`: "+1 ~1 -1", and ">1" and "<1" for what is transferred in and out.
  template <class Collection>
  void Watch(const Ref<Collection>& collection) {
    const auto note = [this](char sign, PlxOID id) {
      changes += fmt::format("{}{}{}", changes.empty() ? "" : " ", sign, id.ObjectNumber());
    };
    collection->SubscribeToAdds({kNoOwner, [note](const auto& record, const auto&) { note('+', record->oid); }});
    collection->SubscribeToRemoves({kNoOwner, [note](const auto& record) { note('-', record->oid); }});
    collection->SubscribeToUpdates({kNoOwner, [note](const auto&, const auto& record) { note('~', record->oid); }});
    collection->SubscribeToTransfers(
        {kNoOwner, [note](const auto& record, bool came) { note(came ? '>' : '<', record->oid); }});
  }

  void FillDock(List<Ref<PlxPlayerItem>> items);
  std::string DockNumbers() const { return Numbers(dock->GetManagedCollection()); }

  Weak<SessionContext> context;
  Weak<FakeSession> server;
  Ref<PlxPlayer> ada;
  Ref<DockServices> dock;
  std::string changes;
};

}  // namespace pelluna
