/*
 * Runs a quest's award offer on a ride, from click to outfit. A click activates a randomly picked
 * target under the parent object, and the seats under that same parent report back through
 * OnMount. When the pet that sat down belongs to the local player, it is remembered in
 * petController, one quest award is named in a question, and a yes dispenses the award and drops
 * it on that pet's outfit. The chain runs OnMounted, Offer, Apply, and petController carries the
 * pet across the waits between them.
 */
#include "world/items/awards/AwardsDispenserWhenMounted.h"

#include "client/session/rules/RuledAsset.h"
#include "client/session/settings/ItemDescriptor.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/math/Random.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountPlayer.h"
#include "world/characters/outfits/OutfitController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/clicks/SetTarget.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(AwardsDispenserWhenMounted);

void AwardsDispenserWhenMounted::OnEnable() {
  // Inactive seats are included, so a seat that is switched on later already has its listener.
  // OnDisable searches the same way, so that it finds the same seats.
  if (const auto parent = Object()->Parent()) {
    for (const Weak<MountPlayer>& seat : parent->FindAllInChildren<MountPlayer>(Inactive::Include))
      seat->OnMount.Add(this, &AwardsDispenserWhenMounted::OnMounted);
  }
}

void AwardsDispenserWhenMounted::OnDisable() {
  if (const auto parent = Object()->Parent()) {
    for (const Weak<MountPlayer>& seat : parent->FindAllInChildren<MountPlayer>(Inactive::Include))
      seat->OnMount.RemoveAll(this);
  }
}

void AwardsDispenserWhenMounted::OnClick() {
  const auto parent = Object()->Parent();
  if (!parent) return;
  const auto targets = parent->FindAllInChildren<SetTarget>();
  if (targets.empty()) return;
  targets[Random::Shared().Next(static_cast<int>(targets.size()))]->OnSetTarget();
}

// Seats report whichever pet mounts them, so a pet whose controller is not the current player's
// avatar is ignored and no question appears for it.
void AwardsDispenserWhenMounted::OnMounted(Weak<IPetBehaviour> pet) {
  const auto mine = PlayerInstancesController::CurrentPlayerAvatar();
  if (!pet || !mine || pet->ParentController() != Weak<BaseController>(mine)) return;
  // Stored before Offer() starts, because Apply() reads it only after the player has answered.
  petController = pet;
  Offer();
}

Promise<> AwardsDispenserWhenMounted::Offer() {
  const Weak<QuestController> quest = controller;
  if (!quest) co_return;
  const auto awards = co_await quest->GetAwards();
  if (awards.IsEmpty() || !Object()) co_return;
  const Ref<RuledAsset> chosen = awards[Random::Shared().Next(awards.Count())];
  // An award without json gets a promise that is already rejected, so the one Succeeds() test
  // below covers both a missing description and a failed download.
  const auto texts = chosen->json ? DownloadManager::LoadAsset<ItemDescriptor>(chosen->json)
                                  : Promise<Ref<ItemDescriptor>>::Rejected();
  if (!co_await texts.Succeeds() || !Object()) co_return;
  SystemMessageManager::DoSystemMessage("Face painting!", fmt::format("Apply {} to your pet?", texts.Value()->ItemName),
                                        "Okay", SystemMessageManager::NEGATIVE_FEEBACK_BUTTON,
                                        {this,
                                         [this](bool ok) {
                                           if (ok) Apply();
                                         }},
                                        SystemMessageManager::kDefaultSkin, SystemMessageManager::kQuestionTemplate,
                                        "No");
}

Promise<> AwardsDispenserWhenMounted::Apply() {
  const auto awards = co_await Dispense();
  // The pet is a weak reference and may have gone while the question was open or the harvest was
  // under way, so it is tested again here.
  if (awards.IsEmpty() || !awards.First()->playerItem || !petController) co_return;
  const auto outfit = petController.As<Component>()->GetComponent<OutfitController>();
  if (outfit) outfit->OnDrop({awards.First()->playerItem}, 0, Vector3::Zero(), Quaternion::Identity());
}

}  // namespace pelluna
