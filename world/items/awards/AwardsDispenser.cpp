/*
 * Gives an object in a home or a quest the picture of its awards, and on a click asks the server
 * for them and sends a flying copy of the object off for each item received. One of the two
 * Initialize overloads has to run first: it sets the ids, the service that Services picks, and
 * this dispenser as the one that carries out queued requests. Awards are looked up by template
 * through a request queue and a cache that all dispensers share. A click goes past both and sends
 * an event for this very instance.
 */
#include "world/items/awards/AwardsDispenser.h"

#include "client/services/homes/HomeServices.h"
#include "client/services/quests/PlayerQuestServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/session/rules/RulePropertyParser.h"
#include "client/session/rules/RuledAssetSet.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Failure.h"
#include "core/object/Resets.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/quests/PlxSpawnedItem.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAssetContainer.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "world/homes/placement/PresentablesController.h"
#include "world/items/awards/AwardController.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {
namespace {

/// The rule type that the server expects when it is asked for a template's awards.
constexpr int kAwardRules = -2;

// A request that a dispenser of the session had under way ends with the session, unanswered, and would hold back every
// later one for its template. The awards that have come are the templates' and stay.
const Reset kReset(Reset::OnLogout, [] { AwardsDispenser::RequestCache().Clear(); });
const Reset kForgetAwards(Reset::OnShutdown, [] { AwardsDispenser::AwardCache().clear(); });

// The attributes may be missing, so they are tested before the lookup; an award without them is
// not forced.
bool IsForced(const PlxQuestAwardElement& element) {
  return element.ruleAttributes && element.ruleAttributes.Contains(String(RootConst::award_ForceDisplay));
}

}  // namespace

PELLUNA_COMPONENT(AwardsDispenser);

void AwardsDispenser::Describe(Type<AwardsDispenser>& type) {
  using Self = AwardsDispenser;
  type.Field("image", &Self::image);
  type.Operation("OnClick", &Self::OnClick);
}

RequestQueue<PlxOID, AwardsDispenser::AwardSets>& AwardsDispenser::RequestCache() {
  // A static inside the function is built at its first use, so it is ready whenever a reset or a
  // dispenser reaches for it. The cache below works the same way.
  static RequestQueue<PlxOID, AwardSets> queue;
  return queue;
}

std::unordered_map<PlxOID, AwardsDispenser::AwardSets>& AwardsDispenser::AwardCache() {
  static std::unordered_map<PlxOID, AwardSets> cache;
  return cache;
}

Promise<bool> AwardsDispenser::CheckStatus(IRuleInstanceService& rules, PlxOID instanceId, PlxOID templateId) {
  return rules.GetRuleCount(instanceId, templateId, {}, kHarvestRule, false, {}).Then(kNoOwner, [](int64_t count) {
    return count > 0;
  });
}

Promise<List<Ref<PlxOIDLongPair>>> AwardsDispenser::CheckStatus(IRuleInstanceService& rules,
                                                                const List<PlxOID>& instanceIds) {
  return rules.GetRuleCountList(instanceIds, kHarvestRule, false, {});
}

// Home services come first. The result is null until an Initialize has run, so callers test it.
IRuleInstanceService* AwardsDispenser::Services() const {
  if (homeServices) return &*homeServices;
  if (questServices) return &*questServices;
  return nullptr;
}

void AwardsDispenser::Initialize(const Ref<HomeServices>& home, const Ref<PlxPlayerItem>& bound, PlxOID itemTemplate,
                                 const Ref<PlxPlayerItem>& parent) {
  homeServices = home;
  instance = bound;
  instanceId = bound->oid;
  templateId = itemTemplate;
  parentInstance = parent;
  // Must come before GetAwardImage, which may add a request that the queue hands to ResolveAwards.
  RequestCache().SetExecutionContext({this, &AwardsDispenser::ResolveAwards});
  GetAwardImage();
}

void AwardsDispenser::Initialize(const Weak<QuestController>& quest, bool isNew) {
  controller = quest;
  questServices = quest->GetServices();
  templateId = quest->GetQuest()->oid;
  RequestCache().SetExecutionContext({this, &AwardsDispenser::ResolveAwards});
  // A new quest has no player quest whose id could be asked about, so the status check waits for
  // OnQuestStarted.
  if (isNew) {
    quest->OnQuestStarted.Add(this, &AwardsDispenser::OnQuestStarted);
    return;
  }
  // Without a player quest the id stays empty and the server is not asked.
  if (const auto& playerQuest = quest->GetPlayerQuest()) instanceId = playerQuest->oid;
  if (instanceId) CheckQuestStatus();
}

Weak<QuestController> AwardsDispenser::GetQuestController() const {
  throw NotImplementedError("A dispenser shows no quest");
}

void AwardsDispenser::OnQuestStarted(List<Ref<PlxSpawnedItem>>) {
  if (!controller || !controller->GetPlayerQuest()) return;
  instanceId = controller->GetPlayerQuest()->oid;
  CheckQuestStatus();
}

Promise<> AwardsDispenser::CheckQuestStatus() {
  IRuleInstanceService* const rules = Services();
  if (!rules) co_return;
  // The object may be destroyed while the answer is on its way, so Object() is tested after the
  // wait and before anything else is touched.
  const auto asking = CheckStatus(*rules, instanceId, templateId);
  // A refusal has been reported by the service; the dispenser stays as it is.
  if (!co_await asking.Succeeds() || !Object()) co_return;
  // At least one harvest rule left brings the picture; a count of 0 hides the object.
  if (asking.Value()) {
    GetAwardImage();
  } else {
    Object()->SetActive(false);
  }
}

// A quest's own PNG wins. Otherwise the picture comes from the first set whose leading asset has
// an image; later assets of a set are not looked at. With a first set led by an asset without an
// image and a second led by one with an image, the second set's is shown.
Promise<> AwardsDispenser::GetAwardImage() {
  const Ref<PlxQuest> quest = controller ? controller->GetQuest() : nullptr;
  if (const auto picture = quest ? DownloadManager::FirstAsset(quest, AssetKinds::kPng) : nullptr) {
    DownloadManager::LoadRawImage(picture, image);
    co_return;
  }
  const auto asking = GetAwards(templateId);
  if (!co_await asking.Succeeds() || !Object()) co_return;
  for (const Ref<RuledAssetSet>& set : asking.Value()) {
    const Ref<RuledAsset> first = set->ruledAssets.FirstOrDefault();
    if (first && first->image) {
      DownloadManager::LoadRawImage(first->image, image);
      co_return;
    }
  }
}

Promise<AwardsDispenser::AwardSets> AwardsDispenser::GetAwards(PlxOID awardsTemplateId) {
  return RequestCache().AddRequest(awardsTemplateId);
}

void AwardsDispenser::ResolveAwards(PlxOID awardsTemplateId) { StartRoutine(Resolve(awardsTemplateId)); }

Routine AwardsDispenser::Resolve(PlxOID awardsTemplateId) {
  if (const auto cached = AwardCache().find(awardsTemplateId); cached != AwardCache().end()) {
    // Even a cached answer waits for the end of the frame, so it does not arrive inside the call
    // that asked for it.
    co_await FrameEnd();
    RequestCache().SetResponse(awardsTemplateId, cached->second);
    co_return;
  }
  IRuleInstanceService* const rules = Services();
  const auto session = GetSession();
  // Without a service a rejected promise stands in, so this case takes the same way as a refusal
  // and still reaches SetResponse at the end. Any new path through here must answer too, or later
  // requests for the template are held back.
  const auto asking =
      rules ? rules->GetTemplateInfo(awardsTemplateId, session ? session->CurrentZoneInstanceId() : PlxOID(), true, {},
                                     kAwardRules)
            : Promise<Ref<PlxRuleProperty>>::Rejected();
  co_await asking.Succeeds();
  AwardSets sets = AwardSets::Create();
  if (asking.IsResolved() && asking.Value()) {
    const auto resolving = GetSessionContext()->AddService<TemplateCacheService>()->Resolve(
        RulePropertyParser::GetAwards(asking.Value(), awardsTemplateId));
    co_await resolving.Succeeds();
    if (resolving.IsResolved()) {
      sets = resolving.Value();
      // Only a resolved answer is stored, even an empty one; after a failure nothing is kept.
      AwardCache()[awardsTemplateId] = sets;
    }
  }
  // Those who wait hear of a failure as no awards, and a later request asks again.
  RequestCache().SetResponse(awardsTemplateId, sets);
}

void AwardsDispenser::OnClick() { Dispense(); }

Promise<AwardsDispenser::Awards> AwardsDispenser::Dispense() {
  IRuleInstanceService* const rules = Services();
  if (!rules) co_return Awards::Create();
  // The super harvest needs both the instance and its parent to be inventory objects, with
  // matching slots between them. Without a parent it is the plain harvest, sent with an empty
  // parent id.
  const bool super = instanceId.ObjectType() == PlxZqObjectTypes::INVENTORY && parentInstance &&
                     parentInstance->oid.ObjectType() == PlxZqObjectTypes::INVENTORY && instance &&
                     PresentablesController::HasMatchingSlots(instance, parentInstance);
  const auto sending = rules->AddEvent(instanceId, templateId, super ? kSuperHarvest : kHarvest,
                                       parentInstance ? parentInstance->oid : PlxOID());
  // The service has told the player of a refusal; nothing changes here.
  if (!co_await sending.Succeeds()) co_return Awards::Create();
  const Awards awards = sending.Value();
  // With nothing received the object stays visible and can be clicked again; the list goes back to
  // the caller as it came.
  if (!awards || awards.IsEmpty() || !Object()) co_return awards;

  // A hidden copy serves as the model for every flight. It is taken while the object is still
  // active and destroyed once the loop has made its copies.
  const auto model = Instantiate(Object(), Object()->Position(), Object()->Rotation());
  model->SetActive(false);
  for (const Ref<PlxQuestAwardElement>& award : awards) {
    // An award needs an item or some attributes to count. Of three awards, one with an item, one
    // forced without an item and one with neither, the first flies, the second opens a window and
    // the third is passed over.
    if (!award->playerItem && (!award->ruleAttributes || award->ruleAttributes.IsEmpty())) continue;
    if (IsForced(*award)) AwardController::Instantiate({award}, AwardController::AwardDisplayType::ForcedDisplay);
    if (award->playerItem) Fly(model, award->playerItem);
  }
  Object()->SetActive(false);
  Destroy(model);
  co_return awards;
}

void AwardsDispenser::Fly(const Weak<SceneObject>& model, const Ref<PlxPlayerItem>& item) {
  const auto copy = Instantiate(model, model->Position(), model->Rotation());
  copy->SetActive(true);
  // The copy is a picture and nothing else: it clicks nothing and shows no state.
  if (const auto dispenser = copy->GetComponent<AwardsDispenser>()) dispenser->SetEnabled(false);
  for (const Weak<Image>& each : copy->FindAllInChildren<Image>(Inactive::Include)) each->Object()->SetActive(false);
  FlyCopy(copy, item);
}

// The copy and the item are taken by value because the coroutine goes on after Fly has returned,
// when references to its arguments would dangle.
Promise<> AwardsDispenser::FlyCopy(Weak<SceneObject> copy, Ref<PlxPlayerItem> item) {
  const auto picture = copy->FindInChildren<RawPicture>(Inactive::Include);
  const auto loading = picture && item->item ? DownloadManager::LoadDefaultRawImage(item->item, picture)
                                             : Promise<Ref<PlxAsset>>::Rejected();
  // The outcome is not looked at: a copy whose picture is missing or fails to load flies all the
  // same. The wait only lets the picture arrive before the flight starts.
  co_await loading.Succeeds();
  if (!copy) co_return;
  Tween::Scale(copy, Vector3::One() * 1.01f, 5);
  // The end of the move destroys the copy, whether or not the scaling has finished.
  Tween::MoveLocal(copy, kFlightEnd, kFlightSeconds).SetEase(Ease::InCubic).OnComplete(copy, [copy] {
    if (copy) Destroy(copy);
  });
}

}  // namespace pelluna
