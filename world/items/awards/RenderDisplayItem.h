#pragma once

#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/templates/PlxAsset.h"

namespace pelluna {

class Button;
class DisplayAvatarController;
class PlxAssetContainer;
class PlxAvatar;
class PlxAvatarAccent;
class PlxItem;
class PlxItemCategory;
class PlxQuestAwardElement;
class PlxStoreItem;
class RuledAsset;
class Template;
class Texture;
class UiRect;

/// Draws one thing inside a panel: a picture that can be paged through, an animated emoji, a model that turns slowly,
/// the player's pet wearing a garment, a wall or floor in a small room, or a pet standing happily.
///
/// Everything goes into a holder object that each display call replaces, and a load that arrives late fills the holder
/// that is current then.
class RenderDisplayItem : public BaseController {
 public:
  using Assets = List<Ref<PlxAsset>>;
  using Accents = List<Ref<PlxAvatarAccent>>;

  static constexpr const char* kTransparentShader = "Pelluna/Pelluna_Transparent";
  static constexpr const char* kRoomPreview = "UI/Controls/ZMartRoomPreview";

  static void Describe(Type<RenderDisplayItem>& type);

  void DisplayQuestAwardElement(const Ref<PlxQuestAwardElement>& award, bool use3DAsset);
  void DisplayItem(const Ref<PlxItem>& item, bool refresh);
  void DisplayAvatar(const Ref<PlxAvatar>& avatar, const Accents& accents);
  void Display2DAsset(const Ref<PlxAssetContainer>& container, bool resize, bool iconOnly);
  /// `parent` is the store grid that shows it, if any.
  void DisplayStoreItem(const Ref<PlxStoreItem>& storeItem, bool renderItemAsNew, const Weak<Component>& parent);
  void DisplayHomeTheme(const Ref<PlxAssetContainer>& container);
  void DisplayStoreItemAsset(const Ref<PlxStoreItem>& storeItem, bool refresh);
  void DisplayRuledAsset(const Ref<RuledAsset>& ruledAsset);
  /// Whether `DisplayRuledAsset` triples the picture it places for that prize: an item's that is not an emoji.
  static bool TriplesPictureOf(const Ref<RuledAsset>& ruledAsset);
  void RenderIcon(Assets assets, bool areBundled, bool rescale, bool iconOnly);
  void RenderEmoji(const Ref<PlxItem>& item, Assets assets, bool rescale);
  void DisplayClothing(const Ref<PlxItem>& item, bool refresh);
  void DisplayRoomItem(const Ref<PlxItem>& item);

  void OnLeft();
  void OnRight();

  /// Yields the object once it is placed; a model that fails to load leaves it pending.
  Promise<Weak<SceneObject>> Render3DObject(Ref<PlxAssetContainer> assetMap, String assetGroupName, Accents accents);

  void PrepareBackground(bool use3DAsset, bool refresh);
  void DisplayTexture(bool rescale, const Ref<Texture>& texture);
  void DisplayAnimatedEmoji(bool rescale, const Ref<Template>& model);
  void EnableDirectionButtons(bool active);
  void DeactivateDirectionButtons();
  void UpdateDirectionButtons();
  void DisplayExclusiveIcons(const Ref<PlxStoreItem>& storeItem);
  static void LowerObjectRenderQueue(const Weak<SceneObject>& object);
  static Ref<PlxItemCategory> GetRootCategory(const Ref<PlxItemCategory>& category);

  Weak<SceneObject> Holder() const { return holder; }
  int CurrentPicture() const { return currentPicture; }

  float iconScale = 1;
  float itemScale = 1;

 private:
  /// Places a picture or an emoji model as the newest thing in the holder.
  void PlaceIcon(const Weak<SceneObject>& icon, bool rescale);
  void Page(int step);
  Promise<> ShowPicture(Ref<PlxAsset> asset, bool bundled, bool rescale);
  Promise<> ShowAnimatedEmoji(Ref<PlxAsset> asset, bool rescale);
  Promise<> ShowAvatar(Ref<PlxAvatar> avatar, Accents accents);
  Promise<> ShowHomeTheme(Ref<PlxAssetContainer> container);
  Promise<> ShowStoreItemAsset(Ref<PlxStoreItem> storeItem);
  Promise<> ShowRoomItem(Ref<PlxItem> item, Weak<SceneObject> preview);
  Promise<> ShowClothing(Ref<PlxItem> item);

  Weak<Button> left;
  Weak<Button> right;
  Weak<SceneObject> rarityIcon;
  Weak<SceneObject> exclusiveItemIcon;
  Weak<DisplayAvatarController> displayAvatarController;
  Weak<SceneObject> displayAvatar;
  Weak<SceneObject> holder;
  Weak<UiRect> rectT;
  int currentPicture = 0;
  Assets currentAssets;
  bool currentAssetsAreBundled = false;
  Weak<Component> parent;
};

}  // namespace pelluna
