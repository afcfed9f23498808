#pragma once

#include "core/collections/List.h"
#include "world/pets/panels/UIAvatarPanel.h"

namespace pelluna {

class AvatarAccent;
class Label;
struct PlxOIDIntPair;
class PlxPlayerAvatar;
class RawPicture;
class Template;

/// Presents a bred baby: its rarity, both parents with their models, its generation and its accents under the parent
/// that gave each.
/// It tells the screen above it when the player claims a previewed baby ("OnClaimPreviewPet") or closes it
/// ("ClosePreview").
class QAPreviewPanel : public UIAvatarPanel {
 public:
  static void Describe(Type<QAPreviewPanel>& type);

  /// Which list an accent of that origin and rarity goes to: 1 the primary parent's, 2 the secondary's, 3 the
  /// special one, 0 none. `poolType` is that of the accent's template.
  static int ListForOrigin(std::optional<int16_t> origin, int rarity, int poolType);
  /// The generation text with its "#th" or "#" filled in.
  static String GenerationText(const String& pattern, int generation);

  static constexpr const char* kAccentCard = "UI/Controls/AdoptionCenter/AccentCard";

  void SetData(Ref<PlxPlayerAvatar> pet, bool isPreviewMode, bool isSpectatorMode);
  /// Takes the odds of a breeding, which the panel does not show.
  void SetOdds(const List<Ref<PlxOIDIntPair>>& odds);
  void Show();
  void ClaimPreviewPet();
  void Close();

 private:
  void Clear();
  Promise<> ShowParent(Ref<PlxPlayerAvatar> parent, Weak<SceneObject> position);
  void Place(const Weak<SceneObject>& list, const Ref<AvatarAccent>& accent) const;

  Weak<SceneObject> previewClose;
  Weak<SceneObject> doneButton;
  Weak<RawPicture> rarityBadge;
  Weak<Label> rarityName;
  Weak<SceneObject> parent1_position;
  Weak<RawPicture> pPRarityBadge;
  Weak<Label> parent1_tite;
  Weak<SceneObject> parent1_accents;
  Weak<SceneObject> parent2_position;
  Weak<RawPicture> sPRarityBadge;
  Weak<Label> parent2_tite;
  Weak<SceneObject> parent2_accents;
  Weak<SceneObject> special_accents;
  Weak<SceneObject> special_accents_title;
  Weak<SceneObject> claimPreviewPet;
  Weak<Label> generationText;
  Ref<Template> accentTemplate;
  Ref<PlxPlayerAvatar> baby;
  Ref<PlxPlayerAvatar> primaryParent;
  Ref<PlxPlayerAvatar> secondaryParent;
  String generationCopy;
  /// Counts the clearings, so that a parent's model that arrives after the panel moved on is dropped.
  int shown = 0;
};

}  // namespace pelluna
