/*
 * Takes the player from two chosen pets to a new one: filling and emptying the pads, pricing,
 * previewing, paying and breeding. A click fills a pad, and once both are full
 * DisplayBreedingButtons can ask for the price, which ShowCost puts on the buttons. Paying goes
 * through PrepareBreeding and Breed, with ConfirmPet as a second round for a redemption pet, and
 * ends in FinalizeDisplay. The flags breedingStarted, isPreviewMode and the two dirty flags decide
 * which clicks and late answers still count.
 */
#include "client/services/items/DockServices.h"
#include "client/services/pets/BreedingServices.h"
#include "client/services/pets/StatsService.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/effects/ObjectRotator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/avatars/HeadLookController.h"
#include "world/characters/pets/PetBaseController.h"
#include "world/pets/breeding/BreedingUiController.h"
#include "world/pets/breeding/PetBreedingPad.h"
#include "world/pets/breeding/QAPreviewPanel.h"
#include "world/pets/breeding/RedemptionMessageController.h"
#include "world/pets/mypets/MyPetsAvatarController.h"
#include "world/pets/mypets/PetList.h"

namespace pelluna {
namespace {

using Sys = SystemMessageManager;

Ref<BreedingServices> Breeding() { return BaseController::GetSessionContext()->AddService<BreedingServices>(); }

}  // namespace

// A click fills the first empty pad and never puts one pet on both. With only B on the second pad,
// a click on C fills the first pad; a click on B does nothing, as it fails the first test for
// being parent2 and the second because parent2 is set.
void BreedingUiController::PetClickedOnInList(Ref<PlxPlayerAvatar> pet) {
  if (breedingStarted || !pet) return;
  const bool busy = isParent1Dirty || isParent2Dirty;
  if (!parent1 && pet != parent2 && !busy) {
    isParent1Dirty = true;
    parent1 = pet;
    PlacePetOnPad(petPad1, pet);
    UpdateUI(State::FirstParentSelected);
    // The flag is handed over by address along with the input; while either flag is up, further
    // clicks and removals are ignored.
    SetInput(Input::AddFirstParent, &isParent1Dirty);
  } else if (!parent2 && pet != parent1 && !busy) {
    isParent2Dirty = true;
    parent2 = pet;
    PlacePetOnPad(petPad2, pet);
    UpdateUI(State::SecondParentSelected);
    SetInput(Input::AddSecondParent, &isParent2Dirty);
  }
}

void BreedingUiController::PetClickedOnInList(Weak<MyPetsAvatarController> card) {
  if (card) PetClickedOnInList(card->PlayerAvatar);
}

void BreedingUiController::MarkChosenPets() {
  if (!petList) return;
  // Hidden lists are marked too, so their marks are right when they are shown again.
  for (const auto& list : petList->FindAllInChildren<PetList>(Inactive::Include))
    list->MarkPetsSelectedForBreeding(parent1, parent2);
}

// Spectators cannot remove pets themselves; onNotification lets a removal shared by the owner
// through. Once breeding has started neither kind has any effect.
void BreedingUiController::RemovePet(const Weak<PetBreedingPad>& pad, bool onNotification) {
  if (breedingStarted || (spectatorMode && !onNotification) || !pad) return;
  const Ref<PlxPlayerAvatar> pet = pad->PlayerAvatar;
  if (!pet) return;
  if (pet == parent1 && !isParent1Dirty && !isParent2Dirty) {
    isParent1Dirty = true;
    Show(petPad1Effects, false);
    SetInput(Input::RemoveFirstParent, &isParent1Dirty);
    parent1 = nullptr;
    ClearPad(petPad1);
    DisplayBreedingButtons(false);
    // Must follow the clearing of parent1, since the marks are drawn from the two parents as they
    // stand now.
    MarkChosenPets();
  } else if (pet == parent2 && !isParent1Dirty && !isParent2Dirty) {
    isParent2Dirty = true;
    Show(petPad2Effects, false);
    SetInput(Input::RemoveSecondParent, &isParent2Dirty);
    parent2 = nullptr;
    ClearPad(petPad2);
    DisplayBreedingButtons(false);
    MarkChosenPets();
  }
}

void BreedingUiController::ClearPad(const Weak<PetBreedingPad>& pad) {
  if (!pad) return;
  for (const auto& child : pad->Object()->Children()) Destroy(child);
  // With the record gone, RemovePet finds nothing to do on this pad.
  pad->PlayerAvatar = nullptr;
}

// Used for the parents, the preview and the result alike. Every pet is placed and held still, but
// only one on the result pad goes on to turn, and only a truly bred one gets the rainbow.
Promise<> BreedingUiController::PlacePetOnPad(Weak<PetBreedingPad> pad, Ref<PlxPlayerAvatar> pet) {
  // Cleared before the new model loads, so the old and the new pet do not stand on one pad
  // together.
  ClearPad(pad);
  co_await pad->ShowAvatar(pet);
  const Weak<SceneObject> model = pad->avatar;
  if (!model) co_return;
  // The pet sits still on its pad, and its head turns from that pose alone.
  if (const auto look = model->GetComponent<HeadLookController>()) look->overrideAnimation = true;
  if (pad->controller) {
    if (const auto pose = pad->controller.As<PetBaseController>()) pose->disableAI = true;
  }
  if (pad != resultPet) co_return;
  // A preview turns at once and skips the reveal below.
  if (isPreviewMode) {
    model->GetOrAddComponent<ObjectRotator>();
    co_return;
  }
  // The loaded material is shared, so a clone is used; changing its level then touches this pet
  // alone.
  effect = Resources::Load<Material>("Placeholders/RainbowShader/RainbowMaterial")->Clone();
  effect->SetFloat("_Level", 0);
  for (const auto& renderer : model->FindAllInChildren<Renderer>()) {
    auto materials = renderer->SharedMaterials();
    // Added behind the pet's own materials, which stay in place.
    materials.push_back(effect);
    renderer->SetSharedMaterials(materials);
  }
  // The pet starts to turn when the timeline has run its length, or without a wait when there is
  // no timeline. It may have been removed by then, hence the check.
  const float length = timeLine ? timeLine->Length() : 0;
  CallAfter(length, [model] {
    if (model) model->GetOrAddComponent<ObjectRotator>();
  });
}

int BreedingUiController::TokenCount() const {
  int count = 0;
  // A stack counts for at least one even if its quantity is 0: stacks of 3 and 0 give 4 tokens.
  for (const auto& item : GetSessionContext()->AddService<DockServices>()->GetInventoryByItemIdImmediate(kTokenId))
    count += std::max(item->quantity, 1);
  return count;
}

// A missing service, session, player or stat all read as a balance of 0.
int BreedingUiController::Diamonds() const {
  const auto session = GetSession();
  if (!statsService || !session || !session->Player()) return 0;
  const auto stat = statsService->GetStat(session->Player()->oid, PlxPlayerStatsType::PlxValue::ESTORE);
  return stat ? static_cast<int>(stat->level) : 0;
}

// Hiding works at once, but showing is only a request: the button appears in ShowCost when the
// price has arrived. With a pad still empty nothing is asked and nothing changes.
void BreedingUiController::DisplayBreedingButtons(bool show) {
  if (!show) {
    Show(breedButton, false);
    return;
  }
  if (!parent1 || !parent2) return;
  Breeding()
      ->CostEstimate(parent1, parent2)
      .Done(this, &BreedingUiController::ShowCost)
      .Fail(this, [this](const Reason&) {
        Sys::DoSystemMessage("Error", "Please try again later.", "Ok", Sys::NEGATIVE_FEEBACK_BUTTON,
                             {this,
                              [this](bool main) {
                                if (!main) OnClose();
                              }},
                             Sys::kDefaultSkin, Sys::kNoticeTemplate, "Cancel");
      });
}

void BreedingUiController::ShowCost(List<Ref<PlxOIDIntPair>> cost) {
  // Both pads must still hold the pets that were priced.
  if (!parent1 || !parent2 || breedingStarted) return;
  Show(breedButton, true);
  Show(breedingPreview, true);
  // Finds the amount by the kind of object it is paid in; a missing entry or one without an amount
  // shows as "?" instead of a number.
  const auto priceOf = [&](int type) -> String {
    const auto entry = cost.Find([&](const auto& pair) { return pair->a.ObjectType() == type; });
    return entry && entry->b ? String(std::to_string(*entry->b)) : String("?");
  };
  if (breedCost) breedCost->SetText(priceOf(PlxZqObjectTypes::STATS_TYPE));
  if (tokens) tokens->SetText(priceOf(PlxZqObjectTypes::ITEM));
  // One token is enough to offer payment by token; otherwise the other button takes its place, so
  // the two are never offered together.
  const bool hasToken = TokenCount() >= 1;
  Show(tokensButton, hasToken);
  Show(kindleButton, !hasToken);
}

void BreedingUiController::PreviewClicked() {
  if (!parent1 || !parent2) return;
  // Set before the request, because PlacePetOnPad and NewBredAvatar both read it when the pet
  // arrives.
  isPreviewMode = true;
  UpdateUI(State::PreviewStart);
  Breeding()
      ->GetPreviewAvatar(parent1, parent2, false)
      .Done(this,
            [this](const Ref<PlxBreedAvatarSvc::PlxResponse>& answer) {
              ShowPreview(answer->babyAvatar, answer->firstParent, answer->secondParent);
            })
      .Fail(this, [this](const Reason&) { BreedFailed(); });
}

// The parents come from the answer and not from the pads, and the panel gets the pet only after
// they are attached to it.
void BreedingUiController::ShowPreview(Ref<PlxPlayerAvatar> previewBaby, Ref<PlxPlayerAvatar> first,
                                       Ref<PlxPlayerAvatar> second) {
  if (!previewBaby) return BreedFailed();
  PlacePetOnPad(resultPet, previewBaby);
  previewBaby->primaryParent = first;
  previewBaby->secondaryParent = second;
  if (previewPanel) {
    previewPanel->SetData(previewBaby, true, spectatorMode);
    previewPanel->Show();
  }
  UpdateUI(State::PreviewOn);
}

void BreedingUiController::ClosePreview() {
  ClearPad(resultPet);
  UpdateUI(State::PreviewOff);
}

void BreedingUiController::OnClaimPreviewPet(Ref<PlxPlayerAvatar> pet) {
  const auto session = GetSession();
  if (!pet || !session || !session->Player()) return;
  // The new pet reaches the screen as every pet that the player gets does (NewBredAvatar).
  session->Player()->AddAvatar(pet).Fail(this, [this](const Reason&) { BreedFailed(); });
}

void BreedingUiController::OnPetAdded(Ref<PlxPlayerAvatar> pet, Ref<PlxPlayerVillager>) { NewBredAvatar(pet); }

// Handles the pets that the player receives while the screen is active. In preview mode a claimed
// pet goes straight to its naming; otherwise it is only kept as the baby, and the reveal leads on.
void BreedingUiController::NewBredAvatar(Ref<PlxPlayerAvatar> pet) {
  if (spectatorMode || !Object()->IsActive()) return;
  baby = pet;
  if (isPreviewMode) OnGoToNaming();
}

void BreedingUiController::BreedWithTokensClicked() {
  if (TokenCount() >= 1) {
    // Locks the choice of pets before the request goes out, so the parents cannot change while it
    // is under way.
    PrepareBreeding();
    Breed(true);
    return;
  }
  Show(breedButton, true);
  Sys::DoSystemMessage("Not enough Tokens", "You do not have enough Tokens for this item.", "Ok",
                       Sys::NEGATIVE_FEEBACK_BUTTON,
                       {this,
                        [this](bool main) {
                          if (!main) OnClose();
                        }},
                       Sys::kDefaultSkin, Sys::kNoticeTemplate, "Cancel");
}

void BreedingUiController::BreedWithDiamondsClicked() {
  if (Diamonds() >= kDiamondPrice) {
    PrepareBreeding();
    Breed(false);
    return;
  }
  Show(breedButton, true);
  Sys::DoSystemMessage("Not enough Diamonds",
                       "You do not have enough Diamonds for this item. Would you like to get more?", "Get More",
                       Sys::NEGATIVE_FEEBACK_BUTTON,
                       {this,
                        [this](bool main) {
                          if (!main) OnClose();
                        }},
                       Sys::kDefaultSkin, "UI/Controls/NSFGems", "No");
}

// Leaving preview mode here lets PlacePetOnPad give the result its reveal and keeps NewBredAvatar
// from jumping to the naming.
void BreedingUiController::PrepareBreeding() {
  breedingStarted = true;
  isPreviewMode = false;
  UpdateUI(State::BreedingStart);
  SetInput(Input::StartBreeding, nullptr);
}

// The third argument is empty and the fourth true in this first round; ConfirmPet fills both with
// the redemption pet and the player's decision.
void BreedingUiController::Breed(bool useTokens) {
  const auto session = GetSession();
  const Ref<PlxPlayer> player = session ? session->Player() : nullptr;
  if (!player || !parent1 || !parent2) return BreedFailed();
  player->CombinePlayerAvatars(parent1, parent2, nullptr, true, useTokens)
      .Done(this,
            [this, useTokens](const Ref<PlxPlayerAvatar>& answer) {
              // A server part other than 0 in the id takes the pet straight to the reveal; 0 leads
              // to the question below, and the breeding is finished by ConfirmPet.
              if (answer->oid.Server() != 0) {
                baby = answer;
                UpdateState(currentState, Input::EndBreeding).Done(this, [this, useTokens] {
                  FinalizeDisplay(useTokens);
                });
                return;
              }
              // A pet that the player has already: keep it, or ask for another one.
              Sys::DoSystemMessage("Keep Pet?",
                                   "You won a redemption pet but we see you have one already. Do you want to keep it "
                                   "or get a new random pet?",
                                   "Keep Pet", Sys::NEGATIVE_FEEBACK_BUTTON, {this, &BreedingUiController::ConfirmPet},
                                   Sys::kDefaultSkin, "UI/Controls/RedemptionRandom", "New Unique Pet");
              // Put off until after the current call, when the message's view can be found to
              // receive the pet.
              CallAfter(0, [answer] {
                if (const auto view = RedemptionMessageController::Find()) view->SetPetData(answer);
              });
            })
      .Fail(this, [this](const Reason&) { BreedFailed(); });
}

// Shared by failed previews, claims and breedings, and by a request that lacks a player or a
// parent; the main button closes the screen.
void BreedingUiController::BreedFailed() {
  Sys::DoSystemMessage("Error", "An error has occured. Please try again later!", "Cancel", Sys::NEGATIVE_FEEBACK_BUTTON,
                       {this,
                        [this](bool main) {
                          if (main) OnClose();
                        }},
                       Sys::kDefaultSkin, Sys::kNoticeTemplate, "Cancel");
}

// Sends the breeding again with the pet from the message's view and the answer: true for "Keep
// Pet", false for a new one. The view may be gone, in which case no pet is sent along.
void BreedingUiController::ConfirmPet(bool isKeepingPet) {
  const auto view = RedemptionMessageController::Find();
  const auto session = GetSession();
  if (!session || !session->Player() || !parent1 || !parent2) return BreedFailed();
  session->Player()
      ->CombinePlayerAvatars(parent1, parent2, view ? view->GetPetData() : nullptr, isKeepingPet, false)
      .Done(this,
            [this](const Ref<PlxPlayerAvatar>& answer) {
              baby = answer;
              UpdateState(currentState, Input::EndBreeding).Done(this, [this] { FinalizeDisplay(false); });
            })
      .Fail(this, [this](const Reason&) { BreedFailed(); });
}

// The common end for owners and spectators. How the breeding was paid matters only for the
// analytics, where a spectator is reported as such, and the species stays empty when the baby or
// its template is missing.
void BreedingUiController::FinalizeDisplay(bool useTokens) {
  DisplayResult();
  if (!spectatorMode) DisplayBreedingButtons(false);
  DisplayPetList(false);
  const String species = baby && baby->avatar ? baby->avatar->name : String();
  AnalyticsUtility::BreedPet(species, useTokens, spectatorMode ? String("Spectator") : analyticsContext);
}

}  // namespace pelluna
