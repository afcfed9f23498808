/*
 * Runs an event or quest character: it follows timed scripts, takes taps, shows stores and claims
 * awards. A script arrives through the record's event and reaches SetScript, which holds it until
 * LoadPointSet has created the spawn points, and then FollowScript moves the character from point
 * to point. Before the character leaves a spot or stops, the interaction of a pet on its way there
 * is cancelled. On arrival the click event goes to the server, and the answer selects the message
 * or award display and the animation.
 */
#include "world/characters/npcs/NpcController.h"

#include <cstdlib>

#include "client/services/world/NPCServices.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/PibbTime.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/NPCEventSetting.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/nodes/ServiceContainer.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "protocol/messages/commands/stores/PlxStore.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxPoint.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAssetContainer.h"
#include "protocol/model/world/PlxNPC.h"
#include "protocol/model/world/PlxScript.h"
#include "protocol/model/world/PlxScriptAction.h"
#include "world/characters/npcs/NPCAnimationControllerOrrin.h"
#include "world/characters/npcs/NpcContentController.h"
#include "world/characters/pets/ThoughtBubble.h"
#include "world/homes/clicks/InteractiveObject.h"
#include "world/items/awards/AwardController.h"
#include "world/items/stores/StoreIcon.h"
#include "world/items/stores/StoreLoader.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/lists/NpcQuestListController.h"

namespace pelluna {
namespace {

Ref<PlxAsset> ConfigurationOf(const PlxNPC& npc, const char* kind) {
  return npc.assetMap.Get(kind).Find([](const auto& asset) { return asset->groupName == "Configuration"; });
}

// A failed download ends as a logged null, so callers test the result and need no error handling.
Promise<Ref<Template>> LoadOrLog(Ref<PlxAsset> asset) {
  const auto download = DownloadManager::LoadAsset<Template>(asset);
  if (co_await download.Succeeds()) co_return download.Value();
  Log::Error("Missing asset:{}", asset->resName);
  co_return nullptr;
}

// Switches the character's colliders: the box in which the pet arrives and, on one that takes taps on its body only,
// the area there, so that a character that has stopped takes no tap anywhere.
void SetClickable(const Weak<InteractiveObject>& interactive, bool clickable) {
  if (!interactive) return;
  for (const auto& collider : interactive->FindAllInChildren<Collider>(Inactive::Include)) {
    collider->SetEnabled(clickable);
  }
}

}  // namespace

PELLUNA_COMPONENT(NpcController);

void NpcController::Describe(Type<NpcController>& type) {
  type.Operation("OnTargetReachedSendEvent", &NpcController::OnTargetReachedSendEvent);
}

void NpcController::Initialize(const Ref<PlxNPC>& record, const String& tag) {
  npc = record;
  if (tag.IsEmpty()) {
    Object()->AddComponent<NpcQuestListController>()->SetNpc(npc);
  } else if (const auto equipment = Resources::Load<Template>("Runtime/" + tag.Str())) {
    // The equipment is created before the searches below, so that an interactive object or content
    // controller inside it is found.
    Instantiate(equipment, Object());
  }
  interactive = FindInChildren<InteractiveObject>(Inactive::Include);
  if (interactive) interactive->OnClicked.Add(this, &NpcController::OnClicked);
  contentController = FindInChildren<NpcContentController>(Inactive::Include);
  if (contentController) contentController->Controller = this;
  npc->OnCurrentScriptChanged.Add(this, &NpcController::SetScript);
  npc->OnStop.Add(this, &NpcController::OnStop);
  // A script that reached the record while the model was still downloading is the one to follow.
  if (npc->CurrentScript()) SetScript(npc->CurrentScript());

  // Loading comes after the subscription and the script check above: whatever script they leave in
  // cachedScript is started when the points arrive.
  if (const auto points = ConfigurationOf(*npc, AssetKinds::kTemplate)) LoadPointSet(points);
  if (const auto texts = ConfigurationOf(*npc, AssetKinds::kJson)) {
    DownloadManager::LoadAsset<NPCEventSetting>(texts).Done(
        this, [this](const Ref<NPCEventSetting>& loaded) { settings = loaded; });
  }
}

// A quest's character gets no record here, so Start shows no stores for it.
void NpcController::Initialize(const Weak<QuestController>& parent, bool) {
  questController = parent;
  Object()->AddComponent<NpcQuestListController>()->SetPlayerQuestParent(parent->playerQuest);
}

Weak<QuestController> NpcController::GetQuestController() const {
  throw NotImplementedError("A character does not tell its quest");
}

void NpcController::UpdateState(const Ref<PlxPlayerQuest>& playerQuest) {
  GetComponent<NpcQuestListController>()->SetParentQuest(playerQuest);
}

void NpcController::Start() {
  if (npc && !npc->isMultiplayer) ShowStores();
}

void NpcController::OnClicked() { tappedAt = Object()->Position(); }

void NpcController::Update() {
  // The pet was sent to where the character stood at the tap, which it may have been walking through. Once it is
  // elsewhere the pet would find the spot empty and stand there with the HUD hidden: it is free to go again.
  constexpr float kSameSpot = 0.5f;
  if (interactive && interactive->IsTarget() &&
      Vector3::Distance(Object()->Position().WithY(0), tappedAt.WithY(0)) > kSameSpot) {
    interactive->CancelInteraction();
  }
}

void NpcController::OnDestroy() {
  // The point set is created without a parent, so it does not go away with the character.
  if (npcSpawnPoints) Destroy(npcSpawnPoints);
  if (!questController || !questController->IsStarted() || !GetSession()) return;
  // Only a started multiplayer quest is abandoned along with its character.
  if (questController->playerQuest->quest->isMultiplayer) {
    questController->AbandonQuest(false, GetSession()->CurrentLocation());
  }
}

Ref<NPCServices> NpcController::Services() const {
  // The character's own container belongs to its quest list.
  for (const auto& each : FindAllInParents<ServiceContainer>(Inactive::Include)) {
    // The nearest container that offers the service wins; those without it are passed over.
    if (const auto services = each->GetService<NPCServices>()) return services;
  }
  return nullptr;
}

Promise<> NpcController::ShowStores() {
  const auto services = Services();
  if (!services) co_return;
  // The stores are not awaited one by one, so a slow or failed model does not hold up the others.
  for (const auto& store : co_await services->ListNpcStores({}, npc->oid)) ShowStore(store);
}

Promise<> NpcController::ShowStore(Ref<PlxStore> store) {
  const auto asset = DownloadManager::FirstAsset(store, AssetKinds::kTemplate);
  if (!asset) co_return;
  const Ref<Template> model = co_await LoadOrLog(asset);
  // The character can be gone by the time the download ends, and the shop needs its parent.
  if (!model || !Object()) co_return;

  const auto spawn = CorvantaConversion::ToVexoSpawnPosition(store->spawnPoint.View());
  // The shop becomes a sibling of the character, so it stays in place when the character walks.
  // The spawn position is local to their common parent.
  const Weak<SceneObject> shop = Instantiate(model, Object()->Parent());
  shop->SetLocalPosition(spawn.position);
  shop->SetLocalEulerAngles(spawn.eulerAngles);
  const Weak<SceneObject> anchor = shop->FindDescendant("anchor");
  const auto loader = shop->GetOrAddComponent<StoreLoader>();

  const Weak<SceneObject> icon =
      Instantiate(Resources::Load<Template>("UI/Controls/StoreIcon"), anchor ? anchor : shop);
  icon->FindInChildren<StoreIcon>()->SetStore(store);
  loader->Initialize(store, spawn.tag, icon);
  Object()->Send("StoreInit", store);
}

Promise<> NpcController::LoadPointSet(Ref<PlxAsset> asset) {
  const Ref<Template> points = co_await LoadOrLog(asset);
  if (!points || !Object()) co_return;
  npcSpawnPoints = Instantiate(points);
  npcSpawnPoints->SetName("NpcPoints-" + npc->oid.ToString());
  // The points are set by now, so SetScript starts the stored script instead of storing it again.
  // With none stored it does nothing.
  SetScript(std::exchange(cachedScript, nullptr));
}

// Picks a group by x and a point in it by z, both wrapped to the number of children. With 3
// groups, x = 4 gives group 1; with 5 points in it, z = 7 gives point 2. The zero vector stands
// for no position, and FollowScript then leaves the character where it is.
Vector3 NpcController::PositionOf(const PlxPoint& point, const Weak<SceneObject>& pointSet) {
  if (!pointSet || pointSet->ChildCount() == 0 || point.x < 0) return {};
  const Weak<SceneObject> group = pointSet->Child(point.x % pointSet->ChildCount());
  return group->ChildCount() == 0 ? Vector3() : group->Child(std::abs(point.z % group->ChildCount()))->Position();
}

// Before the points exist the latest script replaces the stored one. After that a null script is
// ignored, and the running one goes on.
void NpcController::SetScript(const Ref<PlxScript>& script) {
  if (!npcSpawnPoints) {
    cachedScript = script;
  } else if (script) {
    Object()->SetActive(true);
    // Two routines at once would send the agent to different points.
    movementRoutine.Stop();
    movementRoutine = StartRoutine(FollowScript(script));
  }
}

Routine NpcController::FollowScript(Ref<PlxScript> script) {
  if (!agent) agent = GetComponent<NavAgent>();
  if (!agent || !script->startTime) co_return;
  for (const auto& action : script->actions) {
    // Each completion time counts from the script's start, not from the previous action. With
    // times of 5000 and 9000, a character that joins 6 seconds in skips the first action, heads
    // for the second point and waits 3 seconds.
    const DateTime due = *script->startTime + TimeSpan::FromMilliseconds(static_cast<double>(action->completionTime));
    if (due <= PibbTime::Time()) continue;
    const Vector3 target = action->point ? PositionOf(*action->point, npcSpawnPoints) : Vector3();
    if (target != Vector3::Zero()) {
      // The first valid target places the character directly; later ones, also those of later
      // scripts, are walked to.
      if (std::exchange(firstTime, false)) {
        AppearAt(target);
      } else {
        WalkTo(target);
      }
    }
    // The wait is worked out from the clock for every action, so small delays do not add up over a
    // long script.
    co_await Seconds(static_cast<float>((due - PibbTime::Time()).TotalSeconds()));
  }
}

void NpcController::WalkTo(Vector3 target) {
  // A pet on its way here would find the spot empty and stand there with the HUD hidden: it is free to go again. A
  // character comes to rest short of its point by its agent's stopping distance, so one whose next point is as near as
  // that hardly moves, and a pet on its way still finds it.
  constexpr float kSameSpot = 0.5f;
  // Height is ignored. A point 2 away with a stopping distance of 1.6 gives 0.4, so the
  // interaction goes on; at 2.5 away it gives 0.9 and is cancelled.
  const float travel = Vector3::Distance(Object()->Position().WithY(0), target.WithY(0)) - agent->stoppingDistance;
  if (interactive && travel > kSameSpot) interactive->CancelInteraction();
  if (const auto walker = GetComponent<NPCAnimationControllerOrrin>()) {
    // A character with a walker of its own walks there with it, looking where it goes.
    walker->Move(target);
  } else {
    agent->SetDestination(target);
  }
}

void NpcController::AppearAt(Vector3 position) {
  // An active agent controls the object's position, so it is off during the jump and starts again
  // from the new place.
  agent->SetEnabled(false);
  Object()->SetPosition(position);
  agent->SetEnabled(true);
  SetClickable(interactive, true);
  if (contentController) contentController->Initialize();
}

void NpcController::OnStop() {
  if (interactive) {
    // The pet's state is read before CancelInteraction, so the message depends on whether it was
    // still on its way.
    if (interactive->IsTarget()) {
      ThoughtBubble::Notify(ThoughtBubble::Thought::CustomThought, settings ? settings->missedNPCMsg : "I missed it.");
    }
    interactive->CancelInteraction();
    SetClickable(interactive, false);
  }
  if (contentController) contentController->PlayAnimation("stop");
}

void NpcController::OnTargetReachedSendEvent() { ClaimAwards(); }

Promise<> NpcController::ClaimAwards() {
  // Nothing is shown until the server has answered; an empty list means that there is no reward
  // left.
  const auto awards = co_await Services()->SendClickEvent(npc);
  if (awards.IsEmpty()) {
    CompletedMessage();
  } else {
    AwardController::Instantiate(awards, AwardController::AwardDisplayType::NPCEvent);
  }
  if (contentController) contentController->PlayAnimation(awards.IsEmpty() ? "reachedNoAwards" : "reachedAwarded");
  AnalyticsUtility::OnClick(std::to_string(npc->oid.ToLong()), "NPC");
}

void NpcController::CompletedMessage() const {
  SystemMessageManager::DoSystemMessage(
      settings ? settings->noRewardLeftTitle : "Drat",
      settings ? settings->noRewardLeftMsg : "Watch again for this event to receive your next prize.", "Okay",
      SystemMessageManager::POSITIVE_FEEBACK_BUTTON);
}

}  // namespace pelluna
