/*
 * Keeps a row of found gems and slag up to date during a dig and shows a short notice for each new
 * find. Initialize subscribes to the quest controller and asks for the items already held, which
 * fill the row without notices. Later finds arrive through the events and go through the same
 * DisplayItem, which may call Popup. currentGem is the shared position in the row: it only grows,
 * and once it reaches kSlots the panel hides itself after a delay.
 */
#include "minigames/frame/mining/MiningQuestUIMapper.h"

#include "client/services/items/ShopServices.h"
#include "client/session/SessionContext.h"
#include "client/shell/assets/DownloadManager.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/quests/inworld/InworldQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(MiningQuestUIMapper);

void MiningQuestUIMapper::Describe(Type<MiningQuestUIMapper>& type) {
  using Self = MiningQuestUIMapper;
  type.Field("gems", &Self::gems).Field("gemOfTheDay", &Self::gemOfTheDay).Field("gotGem", &Self::gotGem);
  type.Field("gotSlag", &Self::gotSlag).Field("gemImage", &Self::gemImage).Field("gemName", &Self::gemName);
  type.Field("slagImage", &Self::slagImage);
}

void MiningQuestUIMapper::Start() {
  // Drawn beneath whatever else shares its parent.
  Object()->SetAsFirstSibling();
}

void MiningQuestUIMapper::Initialize(const Weak<QuestController>& controller, bool) {
  // Handlers are removed from the old controller before the field is replaced; afterwards Listen
  // could no longer reach it.
  Listen(false);
  questController = controller.As<InworldQuestController>();
  if (!questController) return;
  Listen(true);
  questController->GetQuestItems().Done(this,
                                        [this](const QuestController::QuestItems& items) { PopulateZeroState(items); });
}

// The quest view interface asks for this method, but the panel gives out no quest, so a call
// throws.
Weak<QuestController> MiningQuestUIMapper::GetQuestController() const {
  throw NotImplementedError("The mining quest panel shows no quest");
}

void MiningQuestUIMapper::Listen(bool listen) {
  if (!questController) return;
  if (listen) {
    questController->OnQuestItemAdded.Add(this, &MiningQuestUIMapper::QuestController_OnQuestItemAdded);
    // Added and updated items share one handler, since each event brings the change in quantity as
    // delta.
    questController->OnQuestItemUpdated.Add(this, &MiningQuestUIMapper::QuestController_OnQuestItemAdded);
  } else {
    questController->OnQuestItemAdded.Remove(this, &MiningQuestUIMapper::QuestController_OnQuestItemAdded);
    questController->OnQuestItemUpdated.Remove(this, &MiningQuestUIMapper::QuestController_OnQuestItemAdded);
  }
}

Promise<> MiningQuestUIMapper::PopulateZeroState(List<Ref<PlxPlayerQuestObject>> items) {
  if (items)
    for (const auto& item : items) {
      // The whole quantity counts as the change, because the items held at the start each need
      // their slots.
      if (item) DisplayItem(item, item->quantity, false);
    }
  return ShowGemOfTheDay();
}

Promise<> MiningQuestUIMapper::ShowGemOfTheDay() {
  const auto context = GetSessionContext();
  if (!context) co_return;
  const auto offers = context->AddService<ShopServices>()->GetBuyBackStoreItems(kGemOfTheDayStore, {});
  // The panel can be gone when the offers arrive, and a successful answer may still carry no list.
  if (!co_await offers.Succeeds() || !Object() || !offers.Value()) co_return;
  // The first offer with the tag is taken; without one the picture stays as it is.
  const auto ofTheDay = offers.Value().Find([](const Ref<PlxStoreItem>& offer) {
    return offer && offer->dynamicTags && offer->dynamicTags.Contains(String(PlxStoreItem::ITEM_OF_THE_DAY));
  });
  if (ofTheDay && gemOfTheDay) DownloadManager::LoadDefaultRawImage(ofTheDay->item, gemOfTheDay);
}

void MiningQuestUIMapper::QuestController_OnQuestItemAdded(Ref<PlxPlayerQuestObject> item, int delta) {
  DisplayItem(item, delta, true);
}

void MiningQuestUIMapper::DisplayItem(const Ref<PlxPlayerQuestObject>& object, int delta, bool justFound) {
  if (!object || !object->item || !(object->item->IsAGem() || object->item->IsSlag())) return;
  const int before = currentGem;
  // One slot is used per unit: with currentGem at 3 and a delta of 2, slots 3 and 4 are filled and
  // currentGem becomes 5. The row's length ends the loop early, and an empty slot reference still
  // uses up its place. A delta of 0 or less changes nothing.
  for (int n = 0; n < delta && currentGem < gems.Count(); ++n) {
    if (const auto& slot = gems[currentGem]) DownloadManager::LoadDefaultRawImage(object->item, slot);
    ++currentGem;
  }
  // A notice needs a fresh find that took at least one slot. The find that brings currentGem to
  // exactly kSlots still gets its notice and also starts the hiding.
  if (justFound && currentGem != before && currentGem <= kSlots) Popup(object);
  if (Object()->IsActive() && currentGem >= kSlots) waitToHide = StartRoutine(WaitToHide());
}

void MiningQuestUIMapper::Popup(const Ref<PlxPlayerQuestObject>& object) {
  if (currentShownGem) currentShownGem->SetActive(false);
  const Ref<PlxItem>& item = object->item;
  if (item->IsAGem()) {
    if (gemImage) {
      // The old picture and name are cleared first, so they are not seen while the new ones load.
      gemImage->SetTexture(nullptr);
      gemImage->SetAlpha(0);
    }
    if (gemName) gemName->SetText("");
    // Routines are started only on an active panel, here and for slag; the picture is loaded in
    // either case.
    if (Object()->IsActive()) StartRoutine(EnableObject(gotGem));
    ShowGemName(object);
    if (gemImage) DownloadManager::LoadDefaultRawImage(item, gemImage);
    currentShownGem = gotGem;
  } else if (item->IsSlag()) {
    if (slagImage) {
      slagImage->SetTexture(nullptr);
      slagImage->SetAlpha(0);
      DownloadManager::LoadDefaultRawImage(item, slagImage);
    }
    if (Object()->IsActive()) StartRoutine(EnableObject(gotSlag));
    currentShownGem = gotSlag;
  }
}

Promise<> MiningQuestUIMapper::ShowGemName(Ref<PlxPlayerQuestObject> object) {
  const auto descriptor = DownloadManager::LoadItemDescriptor(object->item);
  // The name arrives later than the notice is set up, so the panel and the label are tested again
  // after the wait.
  if (!co_await descriptor.Succeeds() || !Object()) co_return;
  if (gemName && descriptor.Value()) gemName->SetText(descriptor.Value()->ItemName);
}

Routine MiningQuestUIMapper::EnableObject(Weak<SceneObject> object) {
  co_await Seconds(kNoticeDelay);
  // The notice may be destroyed during either wait, so the weak reference is tested each time.
  if (object) object->SetActive(true);
  co_await Seconds(kNoticeSeconds);
  if (object) object->SetActive(false);
}

Routine MiningQuestUIMapper::WaitToHide() {
  co_await Seconds(kHideDelay);
  Object()->SetActive(false);
  // Forgotten rather than stopped: it is the routine that runs.
  waitToHide = {};
}

void MiningQuestUIMapper::OnDestroy() {
  // The handlers are removed while questController is still set, so that later quest events do not
  // reach a destroyed panel.
  Listen(false);
  waitToHide.Stop();
  BaseController::OnDestroy();
}

}  // namespace pelluna
