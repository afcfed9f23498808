#pragma once

#include "world/pets/panels/UIAvatarPanel.h"

namespace pelluna {

class AvatarAccent;
class Image;

/// One accent's card: its name, a border in its rarity's colour, its rarity's icon, and when it is revealed an effect
/// and a sound that grow with the rarity.
class AccentCard : public UIAvatarPanel {
 public:
  static void Describe(Type<AccentCard>& type);
  /// The effect (1 to 5) and the sound that reveal an accent of that rarity.
  static std::pair<int, const char*> RevealFor(int rarity);

  void SetData(Ref<AvatarAccent> accent, bool playEffects);
  void ShowCard();
  void Clear();

  const Ref<AvatarAccent>& Data() const { return data; }
  const String& SoundFile() const { return soundFile; }

 private:
  Weak<SceneObject> Effect(int level) const;

  Weak<Label> accentName;
  Weak<RawPicture> previewIcon;
  Weak<RawPicture> rankIcon;
  Weak<SceneObject> rarity1Effect;
  Weak<SceneObject> rarity2Effect;
  Weak<SceneObject> rarity3Effect;
  Weak<SceneObject> rarity4Effect;
  Weak<SceneObject> rarity5Effect;
  Weak<Image> border;
  Ref<AvatarAccent> data;
  String soundFile;
  bool playEffects = false;
};

}  // namespace pelluna
