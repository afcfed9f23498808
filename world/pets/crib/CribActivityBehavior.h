#pragma once

#include <array>

#include "client/shell/pets/PetAnimations.h"
#include "engine/scene/Component.h"
#include "protocol/model/pets/IHHEStats.h"

namespace pelluna {

class AudioSource;
class IPetBehaviour;
class PlayerAvatarController;
struct PointerEvent;

/// One care activity at the crib: the host adds it, it plays with the baby and its item, and it reports its end up
/// its object, where the host hears "OnActivityEnd". Each ends at most once.
class CribActivityBehavior : public Component {
 public:
  static constexpr const char* kItemsPath = "CribActivityObjects/";
  static constexpr const char* kSoundsPath = "CribActivityObjects/Sounds/";

  static void Describe(Type<CribActivityBehavior>& type) {}

  virtual void Init(const Weak<PlayerAvatarController>& avatarController, const Weak<AudioSource>& audioSource);
  virtual void StartActivity() {}
  virtual void OnPetAnimationComplete(String accent) {}
  virtual void SetParticleEffect(const Weak<SceneObject>& effect) {}
  virtual void OnDragDelegate(Ref<PointerEvent> eventData);
  virtual void OnEndDrag(Ref<PointerEvent> eventData) { OnEndActivity(true); }
  virtual void OnEndActivity(bool success);
  void OnDestroy() override;

  /// Loads an item beside the baby's head, a little lower when it goes into the crib, and lets the player drag it.
  Weak<SceneObject> LoadActvityItem(const String& itemName, bool placeInCrib);
  String GetHappySound() const;
  String GetGrumpSound() const;
  String GetGiggleSound() const;
  String GetCooingSound() const;

  bool HasEnded() const { return ended; }
  const Weak<SceneObject>& ActivityItem() const { return activityItem; }

 protected:
  Weak<IPetBehaviour> Baby() const;
  void PlayAccent(AnimationAccent accent) const;
  /// Plays a clip of the crib's sounds on the host's source, once or looped.
  void PlaySound(const String& name, bool loop = false) const;
  void StopSound() const;

  Weak<SceneObject> activityItem;
  Weak<AudioSource> audioSource;
  Weak<PlayerAvatarController> avatarController;
  HHE babyStats;
  Weak<SceneObject> worldreferenceTransform;
  Vector3 originalPosition;

 private:
  void OnItemDrag(Ref<PointerEvent> eventData) { OnDragDelegate(std::move(eventData)); }
  void OnItemEndDrag(Ref<PointerEvent> eventData) { OnEndDrag(std::move(eventData)); }

  static constexpr std::array<const char*, 3> grumpySounds = {"baby_grumpy", "baby_grumpy_b", "baby_grumpy_c"};
  static constexpr std::array<const char*, 3> happySounds = {"baby_happy_a", "baby_happy_b", "baby_happy_c"};
  static constexpr std::array<const char*, 3> giggleSounds = {"baby_giggle", "baby_giggle_b", "baby_giggle_c"};
  static constexpr std::array<const char*, 3> parentSounds = {"parent_baby_sound_a", "parent_baby_sound_b",
                                                              "parent_baby_sound_c"};
  bool ended = false;
};

}  // namespace pelluna
