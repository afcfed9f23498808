/*
 * Builds the signed-in client that service tests run against: a session context, a scripted server
 * and the records to feed them. SetUp installs the server's key, spawns the context and the
 * server, signs Ada in and only then adds the services, so that they start with a session and a
 * player. The template and avatar handlers build their answers from the ids in the request, so a
 * test needs no list of known records. A test can then fill the dock through FillDock, which
 * scripts the inventory and has the dock fetch it.
 */
#include "tests/client/support/ServiceFixture.h"
#include "client/session/SessionContext.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxItem.h"

#include "client/services/reference/CMSServices.h"
#include "core/data/Encoding.h"
#include "protocol/messages/queries/messages/PlxGetCmsNotificationsSvc.h"
#include "protocol/messages/queries/players/PlxGetAvatarsSvc.h"
#include "protocol/messages/queries/players/PlxGetInventoryObjectsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerStatsSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicItemsByOIDsSvc.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "protocol/util/PlxTextUtils.h"

namespace pelluna {
namespace {

// Generated at the first call and then kept for the whole process. UseServerKey hands out the
// public half and Decrypt needs the private half, so both must see the same key.
const RsaKey& ServerKey() {
  static const RsaKey key = RsaKey::Generate(512);
  return key;
}

// The number in the id decides the category: 50 gives "Rooms", hidden from the dock, while 7 gives
// "Furniture", which is shown.
Ref<PlxItem> MakeTemplate(PlxOID id) {
  const auto item = WithId<PlxItem>(id);
  item->slotIds = {kSlot};
  item->itemCategories = {New<PlxItemCategory>()};
  item->itemCategories[0]->name = id.ObjectNumber() == kRoom ? "Rooms" : "Furniture";
  item->itemCategories[0]->showInDock = id.ObjectNumber() != kRoom;
  return item;
}

Ref<PlxNotification> MakeKind(PlxOID id, int type) {
  const auto kind = WithId<PlxNotification>(id);
  kind->notificationType = type;
  return kind;
}

}  // namespace

Ref<PlxPlayerItem> MakeItem(int number, int quantity) {
  const auto item = WithId<PlxPlayerItem>(ItemId(number));
  item->itemID = TemplateId(number);
  item->quantity = quantity;
  return item;
}

Ref<PlxPlayerAvatar> MakePet(int number, PlxOID ownerId, PlxOID propertyId) {
  const auto pet = WithId<PlxPlayerAvatar>(PetId(number));
  pet->avatarID = IdOf(ObjectTypes::AVATAR, 1);
  pet->playerID = ownerId;
  pet->buildingID = propertyId;
  return pet;
}

Ref<PlxQuestAwardElement> MakeAward(Ref<PlxPlayerItem> item, int delta) {
  const auto award = New<PlxQuestAwardElement>();
  award->playerItem = item;
  award->delta = delta;
  return award;
}

void UseServerKey() {
  PlxTextUtils::Configure(Base64::Encode(ServerKey().Modulus()), Base64::Encode(ServerKey().Exponent()), 1);
}

std::string Decrypt(const Ref<PlxEncryptedString>& text) {
  const Bytes plain = ServerKey().Decrypt(text->text.value());
  return {plain.begin(), plain.end()};
}

void ServiceFixture::SetUp() {
  UseServerKey();
  context = Spawn<SessionContext>();
  // Across scenes, as the game keeps it: at the end the scenes' objects go first, while the bus that the root empties
  // as it goes still holds what they listen to.
  context->Object()->KeepAcrossScenes();
  // Beside the root's own manager, as the session goes with the root.
  server = Spawn<FakeSession>("Session", context->Object());
  ServiceManager::SetSession(server, context);

  const auto login = New<PlxLoginSvc::PlxResponse>();
  // The answer and `ada` refer to one and the same record, not to two equal ones.
  login->player = ada = WithId<PlxPlayer>(kAda);
  login->playerInfoTO = New<PlxPlayerInfoTO>();
  server->SetSessionStatus(login);
  dock = context->AddService<DockServices>();

  // One template is made for each id asked for, so no id is unknown to the server.
  server->On<PlxGetPublicItemsByOIDsSvc>(
      [](const auto& request, auto& answer) { answer.items = request.oids.Select(MakeTemplate); });
  server->On<PlxGetAvatarsSvc>(
      [](const auto& request, auto& answer) { answer.avatars = request.avatarIDS.Select(WithId<PlxAvatar>); });
  server->On<PlxGetPlayerStatsSvc>();
  server->On<PlxGetCmsNotificationsSvc>([](const auto&, auto& answer) {
    answer.notifications = {MakeKind(PlxNotificationNotify::awardOffered, PlxNotificationTypes::AWARD_OFFERRED),
                            MakeKind(IdOf(ObjectTypes::NOTIFICATION, 16), PlxNotificationTypes::QUEST_ITEM_COLLECTED)};
  });
  // Loads the notification kinds before the test starts. Await throws if the fetch fails, which
  // ends the set-up here.
  Await(context->AddService<CMSServices>()->GetNotifications());
  // Drops what the set-up itself sent, so that a test finds only its own requests.
  server->sent.Clear();
}

void ServiceFixture::FillDock(List<Ref<PlxPlayerItem>> items) {
  // The answer must be registered before the dock asks for it on the next line.
  server->On<PlxGetInventoryObjectsSvc>(&PlxGetInventoryObjectsSvc::PlxResponse::playerItems, items);
  Await(dock->GetInventory());
}

}  // namespace pelluna
