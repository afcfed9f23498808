/*
 * Builds the quest list of a character or of a parent quest and picks its form from the type of
 * the first quest found. SetNpc or SetPlayerQuestParent supplies the parent and starts a refresh;
 * once the base class has refreshed, ChooseKindAndBuild sets npcType and builds one element or all
 * of them. npcType then steers how later refreshes, unlocking and redeeming behave. Closing a
 * quest starts another refresh and a check whether the character is now locked.
 */
#include "world/quests/lists/NpcQuestListController.h"

#include "client/services/quests/QuestServices.h"
#include "client/services/world/NPCServices.h"
#include "client/session/SessionManager.h"
#include "client/shell/nodes/ServiceContainer.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/lists/IQuestListView.h"

namespace pelluna {
namespace {

using Self = NpcQuestListController;
using NpcType = Self::NpcType;

// Searches depth first, the object itself before its children. An inactive object ends its branch,
// so an "anchor" below it is not found even if it is active itself.
Weak<SceneObject> FirstActiveAnchor(const Weak<SceneObject>& object) {
  if (!object->IsActive()) return nullptr;
  if (object->Name() == "anchor") return object;
  for (const auto& child : object->Children()) {
    if (const auto anchor = FirstActiveAnchor(child)) return anchor;
  }
  return nullptr;
}

}  // namespace

PELLUNA_COMPONENT(NpcQuestListController);

NpcType NpcQuestListController::TypeOfQuest(const String& questType) {
  static const std::pair<const char*, NpcType> kinds[] = {{"SingleScore", NpcType::SinglePerpetualQuest},
                                                          {"Scripted", NpcType::ScriptedBehavior},
                                                          {"Award", NpcType::AwardDispenser},
                                                          {"ParentClass", NpcType::QuestsDispenser},
                                                          {"GroupGame", NpcType::GroupGames},
                                                          {"InteractiveAward", NpcType::InteractiveAward},
                                                          {"AutoConsumeAward", NpcType::AwardDispenserAutoConsume},
                                                          {"Party", NpcType::Party}};
  for (const auto& [name, kind] : kinds) {
    if (questType == name) return kind;
  }
  // A type that is not in the table, including an empty one, counts as a plain QuestDispenser.
  return NpcType::QuestDispenser;
}

String NpcQuestListController::ResourcePathOf(NpcType kind) {
  switch (kind) {
    case NpcType::SinglePerpetualQuest: return "UI/Controls/NpcShops/NPCPerpetualQuest";
    case NpcType::ScriptedBehavior: return "UI/Controls/NpcShops/NPCScriptedQuest";
    case NpcType::AwardDispenser: return "UI/Controls/NpcShops/AwardsDispenser";
    case NpcType::GroupGames: return "UI/Controls/LFGQuestAvailable";
    case NpcType::InteractiveAward: return "UI/Controls/NpcShops/NPCInteractiveAward";
    case NpcType::AwardDispenserAutoConsume: return "UI/Controls/NpcShops/AwardsDispenserWhenMounted";
    case NpcType::Party: return "UI/Controls/LFGParty";
    // Covers QuestDispenser and also QuestsDispenser, which has no case of its own.
    default: return "UI/Controls/NpcShops/NPCQuestAvailable";
  }
}

void NpcQuestListController::SetNpc(const Ref<PlxNPC>& value) {
  npc = value;
  // The parent ids are derived from npc, so it is set before the services are initialised, and the
  // refresh comes last.
  InitializeServicesRoot(Object());
  Refresh(RefreshesClean(false));
}

void NpcQuestListController::SetPlayerQuestParent(const Ref<PlxPlayerQuest>& value) {
  playerQuestParent = value;
  InitializeServicesRoot(Object());
  // Gives the same answer as RefreshesClean(true): clean for GroupGames, not for Party.
  Refresh(npcType == NpcType::GroupGames);
}

// Reads the kind chosen by the last build, as the new one is known after the refresh. Party is the
// kind for which the argument matters: false gives a clean refresh, true does not.
bool NpcQuestListController::RefreshesClean(bool throughParent) const {
  if (npcType == NpcType::GroupGames) return true;
  return npcType == NpcType::Party && !throughParent;
}

// A character takes precedence over a parent quest. It gives its one oid as both template and
// instance id, whereas a parent quest gives questID here and its own oid in ParentInstanceId.
PlxOID NpcQuestListController::ParentId() const {
  if (npc) return npc->oid;
  return playerQuestParent ? playerQuestParent->questID : PlxOID();
}

PlxOID NpcQuestListController::ParentInstanceId() const {
  if (npc) return npc->oid;
  return playerQuestParent ? playerQuestParent->oid : PlxOID();
}

bool NpcQuestListController::CreateUnlockedElements() const {
  return npcType != NpcType::QuestDispenser && npcType != NpcType::GroupGames;
}

// Differs from CreateUnlockedElements in Party alone, whose elements are created unlocked but not
// redeemed on completion.
bool NpcQuestListController::RedeemOnCompletion() const {
  return npcType != NpcType::QuestDispenser && npcType != NpcType::GroupGames && npcType != NpcType::Party;
}

bool NpcQuestListController::AcceptOnCreate() const { return RedeemOnCompletion(); }

Weak<SceneObject> NpcQuestListController::CollectionParent() const {
  const auto anchor = FirstActiveAnchor(Object());
  return anchor ? anchor : Object();
}

Promise<bool> NpcQuestListController::Refresh(bool clean, bool instancesOnly) {
  // The base refresh is awaited first because the kind is chosen from the collections of the two
  // services.
  const bool locked = co_await PlayerQuestListController::Refresh(clean, instancesOnly);
  ChooseKindAndBuild();
  co_return locked;
}

void NpcQuestListController::ChooseKindAndBuild() {
  if (!IsInitialized()) return;
  const auto firstInstance = playerQuestServices->GetManagedCollection().FirstOrDefault();
  // A quest the player already has decides before a mere template does; its type applies even if
  // the first template is of another type.
  const Ref<PlxQuest> deciding =
      firstInstance ? firstInstance->quest : questServices->GetManagedCollection().FirstOrDefault();
  // With neither an instance nor a template, npcType keeps its earlier value and nothing is built.
  if (!deciding) return;
  npcType = TypeOfQuest(deciding->questType);
  const bool buildsOne =
      npcType == NpcType::QuestDispenser || npcType == NpcType::GroupGames || npcType == NpcType::InteractiveAward;
  if (buildsOne) {
    // An offer that is shown already stays the one element: a template's element has no instance to tell it by.
    if (!firstInstance && GetObject(deciding->oid)) return;
    InitializeQuest();
  } else {
    InitializeQuests(false);
  }
}

void NpcQuestListController::FinalizeInitialization(bool success) {
  PlayerQuestListController::FinalizeInitialization(success);
  // Every finalisation visits the elements present, but each controller is followed once: a close must refresh the
  // character once.
  for (const auto& element : GetObjects()) {
    if (!element) continue;
    // Inactive children are searched too, so a quest that is hidden at the moment is still
    // followed.
    const auto controller = element->FindInChildren<QuestController>(Inactive::Include);
    if (!controller) continue;
    controller->OnQuestClosed.Remove(this, &Self::OnQuestClosed);
    controller->OnQuestClosed.Add(this, &Self::OnQuestClosed);
  }
  // Comes after the base call and the subscriptions, so the view is handed a list that is already
  // set up.
  if (const auto view = GetComponent<IQuestListView>()) view->Initialize(this);
}

void NpcQuestListController::OnQuestClosed(AwardList, Ref<PlxPlayerQuest> closed) {
  StartRoutine(RefreshWhenShown(closed->questID));
}

Routine NpcQuestListController::RefreshWhenShown(PlxOID questId) {
  // The close may be reported while the list has no element for the quest, so the refresh is held
  // back until there is one.
  co_await Until([this, questId] { return static_cast<bool>(GetObject(questId)); });
  Refresh(npcType == NpcType::Party || npcType == NpcType::GroupGames);
  UpdateState();
}

Promise<> NpcQuestListController::UpdateState() {
  if (!npc || !Object()->Parent()) co_return;
  Ref<NPCServices> services;
  for (const auto& container : Object()->Parent()->FindAllInParents<ServiceContainer>(Inactive::Include)) {
    // Walks up from the parent and stops at the first container that offers the service, so the
    // nearest one wins.
    if ((services = container->GetService<NPCServices>())) break;
  }
  if (!services) co_return;
  // The id is copied before the wait, so the message below names the character that was asked
  // about even if npc has been replaced meanwhile.
  const PlxOID id = npc->oid;
  const bool locked = co_await services->GetObjectLockStatus(id);
  // The object may be gone once the answer arrives, so it is tested again before the message is
  // sent up.
  if (locked && Object()) Object()->SendUp("RemoveObject", id);
}

// The values are asked for by the parent's instance and template ids together with the current
// zone's instance.
Promise<List<Ref<RuleData>>> NpcQuestListController::GetParentQuestData(List<String> expressions,
                                                                        std::optional<int> sourceType) {
  return playerQuestServices->GetInstanceData(ParentInstanceId(), ParentId(), GetSession()->CurrentZoneInstanceId(),
                                              expressions, true, sourceType);
}

Promise<List<Ref<PlxPlayerQuestObject>>> NpcQuestListController::GetParentQuestItems() {
  return playerQuestServices->GetQuestItems(ParentInstanceId(), {}, {}, {}, false);
}

}  // namespace pelluna
