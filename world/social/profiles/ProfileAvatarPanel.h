#pragma once

#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxItem;
class ProfileAvatar;
class Template;
class Texture;

/// Where the player makes their profile picture: one choice in each of three lists (backgrounds, images, borders),
/// a preview of the result, and the submit button that stores it.
class ProfileAvatarPanel : public BaseController {
 public:
  static constexpr const char* kEntry = "UI/Controls/ProfileAvatarItem";
  static constexpr const char* kUnlockRule = "AvatarIcon";

  static void Describe(Type<ProfileAvatarPanel>& type);

  void Start() override;

  void UpdatePreview();
  void OnSubmit();
  void OnSelectBackgrounds(bool selection);
  void OnSelectImages(bool selection);
  void OnSelectBorders(bool selection);

  Weak<SceneObject> AddDefaultItem(const Weak<SceneObject>& root, const Ref<Template>& entry,
                                   const Ref<Texture>& defaultTexture, bool selected);
  Weak<SceneObject> Instantiate(const Ref<PlxItem>& item, const Weak<SceneObject>& root, const Ref<Template>& entry,
                                bool selected);

  bool IsInitialized() const { return initialized; }
  /// The choice of each list, in the order backgrounds, images, borders; none for a default entry or no choice.
  List<Ref<PlxItem>> Chosen() const;
  /// The entries of a list: 0 backgrounds, 1 images, 2 borders.
  List<Ref<PlxItem>> Entries(int list) const;

 private:
  Promise<> ListUnlocked(Ref<Template> entry);
  Weak<SceneObject> ContentOf(int list) const;

  Weak<SceneObject> controller1;
  Weak<SceneObject> controller2;
  Weak<SceneObject> controller3;
  Weak<ProfileAvatar> profileAvatar;
  bool initialized = false;
};

}  // namespace pelluna
