/*
 * Fills a panel with a bred baby, its parents and its accents. SetData comes first: it empties the
 * panel, stores the pet and its parents, and picks which buttons show. Show then writes the texts
 * and badges, sorts each accent into a list by its origin and starts loading the parents' models.
 * Those models arrive later, so Clear and ShowParent share a count by which a late model finds out
 * that the panel has moved on. Claiming and closing are only reported upwards, with the baby
 * itself sent along on a claim.
 */
#include "world/pets/breeding/QAPreviewPanel.h"

#include <cmath>

#include "client/shell/utilities/UIHelperMethods.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/messages/commands/pets/PlxBreedAvatarSvc.h"
#include "protocol/model/pets/AvatarAccent.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxAvatarAccent.h"
#include "world/pets/panels/AccentCard.h"
#include "world/pets/panels/UIAvatarPanel.h"

namespace pelluna {

PELLUNA_COMPONENT(QAPreviewPanel);

void QAPreviewPanel::Describe(Type<QAPreviewPanel>& type) {
  using Self = QAPreviewPanel;
  type.Field("previewClose", &Self::previewClose).Field("doneButton", &Self::doneButton);
  type.Field("rarityBadge", &Self::rarityBadge).Field("pPRarityBadge", &Self::pPRarityBadge);
  type.Field("sPRarityBadge", &Self::sPRarityBadge);
  type.Field("parent1_position", &Self::parent1_position).Field("parent2_position", &Self::parent2_position);
  type.Field("rarityName", &Self::rarityName).Field("parent1_tite", &Self::parent1_tite);
  type.Field("parent1_accents", &Self::parent1_accents).Field("parent2_tite", &Self::parent2_tite);
  type.Field("parent2_accents", &Self::parent2_accents).Field("special_accents", &Self::special_accents);
  type.Field("special_accents_title", &Self::special_accents_title).Field("claimPreviewPet", &Self::claimPreviewPet);
  type.Field("generationText", &Self::generationText).Field("accentTemplate", &Self::accentTemplate);
  type.Operation("ClaimPreviewPet", &Self::ClaimPreviewPet).Operation("Close", &Self::Close);
}

// Sorts by origin first, and looks at pool type and rarity only for the two random origins. A
// random accent from the primary side with pool type 0 and rarity 2 goes to list 1, with rarity 0
// to no list, and with pool type 1 to list 3 whatever its rarity.
int QAPreviewPanel::ListForOrigin(std::optional<int16_t> origin, int rarity, int poolType) {
  using Breed = PlxBreedAvatarSvc;
  // An accent without an origin is left out, just as one with an origin that the switch doesn't
  // know.
  if (!origin) return 0;
  switch (*origin) {
    case Breed::SLOT_INHERITANCE_DEFAULT_PRIMARY_PARENT:
    case Breed::SLOT_INHERITANCE_PRIMARY_PARENT:
    case Breed::SLOT_INHERITANCE_GENETIC_PRIMARY_PARENT: return 1;
    case Breed::SLOT_INHERITANCE_DEFAULT_SECONDARY_PARENT:
    case Breed::SLOT_INHERITANCE_SECONDARY_PARENT:
    case Breed::SLOT_INHERITANCE_GENETIC_SECONDARY_PARENT: return 2;
    case Breed::SLOT_INHERITANCE_RANDOM_PRIMARY_PARENT:
    case Breed::SLOT_INHERITANCE_RANDOM_SECONDARY_PARENT:
      // The pool type must be tested before the rarity, or special accents of rarity 0 would be
      // dropped.
      if (poolType == 1) return 3;
      if (rarity <= 0) return 0;
      return *origin == Breed::SLOT_INHERITANCE_RANDOM_PRIMARY_PARENT ? 1 : 2;
    default: return 0;
  }
}

// Replaces the first placeholder only. "#th Generation" becomes "2nd Generation" for 2 and "4th
// Generation" for 4, where just the "#" gives way and the "th" stays. A pattern with no "#" comes
// back unchanged.
String QAPreviewPanel::GenerationText(const String& pattern, int generation) {
  std::string text = pattern.Str();
  const char* const ordinals[] = {"1st", "2nd", "3rd"};
  const auto at = text.find("#th");
  // The range check also keeps the index into the three ordinals valid.
  if (generation >= 1 && generation <= 3 && at != std::string::npos) {
    text.replace(at, 3, ordinals[generation - 1]);
  } else if (const auto hash = text.find('#'); hash != std::string::npos) {
    text.replace(hash, 1, std::to_string(generation));
  }
  return String(text);
}

void QAPreviewPanel::Clear() {
  // Raising the count makes each ShowParent that is still waiting drop its model, which would
  // otherwise land in the emptied panel.
  ++shown;
  for (const auto& list : {parent1_accents, parent2_accents, parent1_position, parent2_position, special_accents}) {
    if (!list) continue;
    for (const auto& child : list->Children()) Destroy(child);
  }
}

// The pet must not be null, though either of its parents may be.
void QAPreviewPanel::SetData(Ref<PlxPlayerAvatar> pet, bool isPreviewMode, bool isSpectatorMode) {
  Clear();
  baby = pet;
  primaryParent = pet->primaryParent;
  secondaryParent = pet->secondaryParent;
  // The label's own text is the pattern. It is copied once, before Show first overwrites it,
  // because after that the label holds a finished text with no "#" left to fill.
  if (generationCopy.IsEmpty() && generationText) generationCopy = generationText->Text();
  const auto show = [](const Weak<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
  };
  // Outside a preview the done button shows, except to a spectator. A preview shows the close and
  // claim buttons instead, and a spectator who is not previewing gets none of the three.
  show(doneButton, !isPreviewMode && !isSpectatorMode);
  show(previewClose, isPreviewMode);
  show(claimPreviewPet, isPreviewMode);
  if (!accentTemplate) accentTemplate = Resources::Load<Template>(kAccentCard);
}

void QAPreviewPanel::SetOdds(const List<Ref<PlxOIDIntPair>>&) {}

// A null list is normal here: it is how Show passes an accent that belongs to no list.
void QAPreviewPanel::Place(const Weak<SceneObject>& list, const Ref<AvatarAccent>& accent) const {
  if (!list || !accentTemplate) return;
  const Weak<SceneObject> card = Instantiate(accentTemplate, list, Keep::Local);
  card->SetLocalPosition(Vector3::Zero());
  // A card without an AccentCard component still names the accent, through the first label found
  // in it.
  if (const auto accentCard = card->GetComponent<AccentCard>()) {
    accentCard->SetData(accent, true);
  } else if (const auto label = card->FindInChildren<Label>()) {
    label->SetText(accent->avatarAccent->description);
  }
}

// Does nothing until SetData has given it a baby. The accent cards are added to whatever the lists
// already hold, so each call needs a SetData before it, whose Clear empties them.
void QAPreviewPanel::Show() {
  if (!baby) return;
  if (rarityName) {
    rarityName->SetText(PlxAvatar::GetTextForRarity(baby->rarity));
    rarityName->SetColor(PlxAvatar::GetTextColorForRarity(baby->rarity));
  }
  // A missing parent is named by its role, as in "Primary Parent gave you".
  const auto title = [](const Ref<PlxPlayerAvatar>& parent, const char* missing) {
    return (parent ? parent->name : String(missing)) + " gave you";
  };
  if (parent1_tite) parent1_tite->SetText(title(primaryParent, "Primary Parent"));
  if (parent2_tite) parent2_tite->SetText(title(secondaryParent, "Secondary Parent"));
  // The rarities show as their pictures; each parent's title takes its parent's colour.
  UIAvatarPanel::SetRarityDecoration(baby->rarity, rarityBadge, nullptr, nullptr);
  // Without a parent the badge is hidden and the title keeps the colour it had.
  const auto decorate = [](const Ref<PlxPlayerAvatar>& parent, const Weak<RawPicture>& badge, const Weak<Label>& text) {
    if (badge) badge->Object()->SetActive(parent != nullptr);
    if (parent) UIAvatarPanel::SetRarityDecoration(parent->rarity, badge, text, nullptr);
  };
  decorate(primaryParent, pPRarityBadge, parent1_tite);
  decorate(secondaryParent, sPRarityBadge, parent2_tite);
  if (primaryParent) ShowParent(primaryParent, parent1_position);
  if (secondaryParent) ShowParent(secondaryParent, parent2_position);
  // The special title starts hidden and is turned on in the loop below by the first accent that
  // goes to list 3.
  if (special_accents_title) special_accents_title->SetActive(false);
  // The generation is rounded to the nearest whole number, so 2.6 is shown as the 3rd. The text is
  // built from the stored pattern and not from the label, which may show an earlier pet's
  // generation.
  if (generationText)
    generationText->SetText(GenerationText(generationCopy, static_cast<int>(std::lround(baby->generation))));

  for (const auto& accent : baby->GetAccents()) {
    const int rarity = accent->rarity.value_or(0);
    const int list = ListForOrigin(accent->origin, rarity, accent->avatarAccent->poolType);
    if (list == 3 && special_accents_title) special_accents_title->SetActive(true);
    const Weak<SceneObject> target = list == 1   ? parent1_accents
                                     : list == 2 ? parent2_accents
                                     : list == 3 ? special_accents
                                                 : nullptr;
    Place(target, accent);
  }
}

// A parent's place is 560 high around its middle, so that the model stands on its bottom edge.
Promise<> QAPreviewPanel::ShowParent(Ref<PlxPlayerAvatar> parent, Weak<SceneObject> position) {
  if (!position || !parent->avatar) co_return;
  // The count is remembered before the wait and compared after it; a difference means that Clear
  // ran in between.
  const int showing = shown;
  const auto loading = DisplayAvatar(parent->avatar, parent->avatarAccents, "Adult");
  // A load that fails leaves the parent's place empty, and the rest of the panel is unaffected.
  if (!co_await loading.Succeeds()) co_return;
  const Weak<SceneObject> model = loading.Value();
  if (!model) co_return;
  // By now the model exists but has no place to go, so it is destroyed rather than left behind in
  // the scene.
  if (!position || showing != shown) {
    Destroy(model);
    co_return;
  }
  // Two loads for the same place may both pass the check above; the later one replaces the
  // earlier, so that a single model stands there.
  for (const auto& earlier : position->Children()) Destroy(earlier);
  model->SetActive(true);
  model->SetParent(position, Keep::Local);
  model->SetLocalScale(Vector3::One() * UIHelperMethods::GetScalingFactor(UiRect::Of(position), parent->state));
  model->SetLocalPosition({0, -280, 0});
}

void QAPreviewPanel::ClaimPreviewPet() { Object()->SendUp("OnClaimPreviewPet", baby); }

// Clearing comes before the message, so that models still loading are dropped even if the panel is
// kept for another pet.
void QAPreviewPanel::Close() {
  Clear();
  Object()->SendUp("ClosePreview");
}

}  // namespace pelluna
