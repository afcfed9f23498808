// What a pet in the world tells the sync server, and how it obeys what that pushes.

#include "client/services/world/SyncingServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/loaders/HomeLoader.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Log.h"
#include "core/text/Parse.h"
#include "protocol/messages/world/pushes/PlxChatNotify.h"
#include "protocol/messages/world/pushes/PlxKickOutFromLocationNotify.h"
#include "protocol/messages/world/pushes/PlxPlayerActionNotify.h"
#include "protocol/messages/world/pushes/PlxPlayerMoveNotify.h"
#include "protocol/messages/world/pushes/PlxReserveObjectNotify.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/world/PlxActionState.h"
#include "protocol/model/world/PlxReserveState.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/outfits/OutfitController.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/social/chat/ChatBubble.h"

namespace pelluna {
namespace {

// A pet has one lasting action for each type and index.
constexpr int kStatusIndex = 0;
constexpr int kAnimationIndex = 1;

}  // namespace

void PlayerAvatarController::SyncMove(Vector3 position) {
  // A plain move carries no real rotation; Follow reads one only from a teleport.
  SyncingServices::MovePlayer(Id(), position, Quaternion::Identity(), false);
}

void PlayerAvatarController::SyncTeleport(Vector3 position, Quaternion rotation) {
  SyncingServices::MovePlayer(Id(), position, rotation, true);
}

void PlayerAvatarController::SyncAnimation(AnimationState state) {
  // Sent as the name of the state, which the receiving side turns back into a value with
  // ParseEnum.
  SetAction(ActionType::SyncAnimation, EnumName(state), false, kAnimationIndex, true);
}

void PlayerAvatarController::SetBusyStatus(const String& status) {
  SetAction(ActionType::SyncStatus, status, false, kStatusIndex, true);
}

void PlayerAvatarController::SetAction(ActionType type, const String& text, bool reset, int index, bool isState,
                                       const Ref<PlxQth>& rotation) {
  // Only pets controlled by this client report. The test also stops echoes: a synced pet that
  // obeys a SyncDress push comes through here again by way of DressTemporarily.
  if (!IsSyncPlayer) SyncingServices::ActionNotify(Id(), type, text, isState, reset, index, rotation);
}

void PlayerAvatarController::ResetStatus() {
  // Empty text with the reset flag, at the same type and index as SetBusyStatus, so it is aimed at
  // the same lasting status.
  SyncingServices::ActionNotify(Id(), ActionType::SyncStatus, {}, true, true, kStatusIndex, nullptr);
}

Promise<> PlayerAvatarController::DressTemporarily(PlxOID itemId, bool dress) {
  const auto templates = GetSessionContext()->GetService<TemplateCacheService>();
  const Ref<PlxItem> costume = (co_await templates->GetItemTemplatesByOIDs({itemId})).FirstOrDefault();
  // An unknown id yields no costume, and the pet or its outfit may have gone while the template
  // was being fetched.
  if (!costume || !Object() || !outfitController) co_return;
  if (dress) {
    outfitController->PreviewClothingItem(costume);
  } else {
    // Not awaited, so the report below goes out without waiting for the old outfit to be back.
    RestoreOutfit(costume);
  }
  // The text is the id in decimal and the reset flag means taking off. For id 42 and dress false,
  // "42" goes out with reset set, the counterpart of the SyncDress case in
  // ProcessPlayerActionNotify.
  SetAction(ActionType::SyncDress, std::to_string(itemId.ToLong()), !dress, 0, true);
}

Promise<> PlayerAvatarController::RestoreOutfit(Ref<PlxItem> costume) {
  if (outfitController)
    co_await outfitController->RemoveClothingItem({OutfitController::PreviewItemOf(costume)}, false);
  // Tested a second time because the outfit controller can disappear during the removal. The
  // refresh then brings back what the preview had covered.
  if (outfitController) co_await outfitController->RefreshAvatarOutfit();
}

void PlayerAvatarController::FollowPushes() {
  using Self = PlayerAvatarController;
  // Each pet hears every push on these channels, so each handler has to begin by checking that the
  // push concerns it.
  Subscribe(PlxPlayerMoveNotify::kChannel, {this, &Self::MoveSyncPlayer});
  Subscribe(PlxPlayerActionNotify::kChannel, {this, &Self::PlayerActionNotify});
  Subscribe(PlxChatNotify::kChannel, {this, &Self::SyncChatNotify});
  Subscribe(PlxReserveObjectNotify::kChannel, {this, &Self::SetTargetObject});
  Subscribe(PlxKickOutFromLocationNotify::kChannel, {this, &Self::KickedOutOfLocation});
}

void PlayerAvatarController::MoveSyncPlayer(Ref<PlxClientNotify> push) {
  const auto move = push->BodyAs<PlxPlayerMoveNotify::PlxRequest>();
  // The signed-in player's own pets are driven locally and ignore moves that come back from the
  // server.
  if (move->playervillagerid != Id() || !IsSyncPlayer || !controller) return;
  Follow(*move);
}

// The moves and seats that came while the model was missing have waited with the players' controller.
void PlayerAvatarController::FollowEarlyMoves() {
  const auto players = PlayerInstancesController::Instance();
  // The tests precede the take, so the waiting pushes are asked for only once there is a behaviour
  // to obey them.
  if (!players || !IsSyncPlayer || !controller) return;
  for (const auto& push : players->TakeEarlyMoves(Id())) {
    if (push->Channel() == PlxPlayerMoveNotify::kChannel) {
      // Replayed through the ordinary handlers in the order they are handed over, so the same
      // checks apply as to a fresh push. Any other channel is treated as a seat.
      MoveSyncPlayer(push);
    } else {
      SetTargetObject(push);
    }
  }
}

void PlayerAvatarController::Follow(const PlxPlayerMoveNotify::PlxRequest& move) {
  const Vector3 position = CorvantaConversion::ToVexoVector3(move.pos);
  if (move.teleport) {
    // A teleport sets position and rotation at once; otherwise the pet makes its own way to the
    // point.
    controller->Teleport(position, CorvantaConversion::ToVexoQuaterion(move.qth));
  } else {
    controller->Move(position);
  }
}

void PlayerAvatarController::PlayerActionNotify(Ref<PlxClientNotify> push) {
  const auto action = push->BodyAs<PlxPlayerActionNotify::PlxRequest>()->actionState;
  // The push is matched by the pet's id, and one without an action is dropped.
  if (action && action->targetID == Id()) ProcessPlayerActionNotify(action);
}

// The texts come from another player's client, so whatever makes no sense is ignored.
void PlayerAvatarController::ProcessPlayerActionNotify(const Ref<PlxActionState>& action) {
  if (!IsSyncPlayer || !action) return;
  switch (static_cast<ActionType>(action->actionType)) {
    case ActionType::SyncAnimation:
      // The text must parse, and the value must also be a state that exists, before it reaches the
      // model.
      if (const auto state = ParseEnum<AnimationState>(action->parameters.View());
          state && IsDefined(*state) && controller) {
        controller->SetAnimationState(*state);
      }
      break;
    case ActionType::SyncStatus:
      if (controller) controller->SetBusyStatus(action->parameters);
      break;
    case ActionType::SyncAction: OnActionNotify.Raise(action); break;
    case ActionType::SyncDress:
      if (const auto itemId = Parse::TryInt64(action->parameters.View())) {
        // clearState means the costume comes off. A text that is not a whole number never gets
        // this far.
        DressTemporarily(PlxOID(*itemId), !action->clearState);
      }
      break;
    default: break;
  }
}

void PlayerAvatarController::SyncChatNotify(Ref<PlxClientNotify> push) {
  const auto chat = push->BodyAs<PlxChatNotify::PlxRequest>();
  // A chat push names the player and not a pet, so only the owner's current pet speaks; otherwise
  // each of that player's pets would repeat the line. Group chat gets no bubble.
  if (chat->msg.IsNone() || chat->groupID || !IsCurrentPet() || chat->senderID != Owner()->Id()) return;
  // Lines held while the model was missing come first, so that this one stays on top.
  if (controller) SayEarlyLines();
  Say(chat->msg, false);
}

void PlayerAvatarController::SayEarlyLines() {
  const auto players = PlayerInstancesController::Instance();
  // Again tested before the take, so that a pet which is not the current one does not collect
  // lines meant for the one that is.
  if (!players || !Owner() || !IsCurrentPet()) return;
  for (const auto& line : players->TakeEarlyChatLines(Owner()->Id())) Say(line, false);
}

void PlayerAvatarController::InternalChatBubble(const String& text, bool append) {
  // Keeps an empty text from opening an empty bubble.
  if (!text.IsEmpty()) Say(text, append);
}

void PlayerAvatarController::Say(const String& text, bool append) {
  // Without a model there is nothing to speak from, and the line is dropped here.
  if (const auto bubble = controller ? controller->CreateSpeechBubble() : nullptr) {
    bubble->RenderChatMessage(text, append);
  }
}

void PlayerAvatarController::SetTargetObject(Ref<PlxClientNotify> push) {
  const auto state = push->BodyAs<PlxReserveObjectNotify::PlxRequest>()->reserveState;
  if (!state || state->playerVillagerID != Id() || !state->objectOrdinalPair || !controller) return;
  // Grants and releases are followed only for other players' pets, and only if the push names this
  // pet's real owner.
  if (state->pid != Owner()->Id() || state->pid == GetSession()->Player()->oid) return;
  // The latest push wins. Without this, a pet still in mid-hop could land and head for a seat that
  // a release has meanwhile taken away.
  grantedSeatRoutine.Stop();
  if (state->reserved && IsHopping()) {
    grantedSeatRoutine = StartRoutine(HeadForGrantedSeat(state->objectOrdinalPair));
  } else if (state->reserved) {
    controller->SetTarget(state->objectOrdinalPair, true);
  } else {
    // A release is handled at once, even in mid-hop; only a granted seat has to wait for the
    // landing.
    OnSeatReleased(*state->objectOrdinalPair);
  }
}

bool PlayerAvatarController::IsHopping() const {
  // A behaviour that is not a PetController never counts as hopping, so its target is set straight
  // away.
  const auto pet = controller.As<PetController>();
  return pet && pet->GetState() == PetController::ControllerState::OffMesh;
}

// Pushes can come close together: a pet still hopping off its last seat takes no target, and would not sit down.
Routine PlayerAvatarController::HeadForGrantedSeat(Ref<PlxOIDIntPair> seat) {
  while (IsHopping()) co_await NextFrame();
  // The loop also ends when the behaviour disappears, hence the test.
  if (controller) controller->SetTarget(seat, true);
}

void PlayerAvatarController::KickedOutOfLocation(Ref<PlxClientNotify> push) {
  const auto player = GetSession()->Player();
  const auto pet = player->activePlayerAvatar;
  const auto home = GetSession()->CurrentHome();
  // The push reaches every pet, but only the signed-in player's active one reacts, so a single
  // loader is added.
  if (!pet || pet->oid.ToLong() != Id().ToLong()) return;
  // The push must name the owner of the home that is open now; one about a home already left is
  // ignored.
  if (!home || home->playerID != push->BodyAs<PlxKickOutFromLocationNotify::PlxRequest>()->vid) return;

  Log::Info("i have to leave, i am going home");
  const auto loader = BaseLoader::Add<HomeLoader>();
  // Leads to the player's own home, with the building and seat stored in the pet's record as the
  // landing place.
  loader->targetHomeId = player->oid;
  loader->buildingId = pet->buildingID;
  loader->landingObjectId = pet->parentID;
}

}  // namespace pelluna
