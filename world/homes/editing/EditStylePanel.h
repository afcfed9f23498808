#pragma once

#include <functional>

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class EditStylePanel;
class PlxAsset;
class PlxItem;
class PlxPlayerItem;
class RawPicture;
class ScrollView;
class Texture;
class Toggle;
class ToggleGroup;
class Tooltip;

/// One choice of a style panel: an owned item, or the default.
class EditStyleItem : public Component {
 public:
  static void Describe(Type<EditStyleItem>& type);
  void OnDestroy() override;

  void SetData(const Ref<PlxPlayerItem>& style, const Weak<EditStylePanel>& owner, const Weak<ToggleGroup>& group);
  void SetData(const Ref<Texture>& defaultImage, const Weak<EditStylePanel>& owner, const Weak<ToggleGroup>& group);
  /// None for the default.
  const Ref<PlxPlayerItem>& Item() const { return item; }
  virtual PlxOID ItemOID() const;
  bool IsOn() const;
  void SetOn(bool value);
  virtual void OnToggle(bool isOn);

 protected:
  virtual void LoadAsset();

  Weak<RawPicture> rawImage;
  Ref<PlxAsset> imageAsset;

 private:
  Weak<Toggle> itemToggle;
  Weak<EditStylePanel> panel;
  Weak<Tooltip> tooltip;
  Ref<PlxPlayerItem> item;
};

/// The pictures in which a style panel shows what is chosen. It holds one downloaded picture at a time.
class EditStylePreview : public BaseController {
 public:
  static void Describe(Type<EditStylePreview>& type);
  void OnDestroy() override { ReleaseAsset(); }

  virtual void SetPreviewAsset(const Ref<PlxItem>& item, int rawImageIndex);
  virtual void SetPreviewAsset(const Ref<Texture>& texture, int rawImageIndex);
  void ReleaseAsset();

 protected:
  virtual void LoadAsset(const Ref<PlxItem>& item, int rawImageIndex);

  List<Weak<RawPicture>> images;
  Ref<PlxAsset> imageAsset;
};

/// The base of panels that offer one choice in each of several tabs, with a preview.
class EditStylePanel : public OkCancelUIScript {
 public:
  using Comparison = std::function<int(const Weak<SceneObject>&, const Weak<SceneObject>&)>;

  static void Describe(Type<EditStylePanel>& type);
  void OnCreate() override;
  void OnEnable() override;

  virtual void UpdatePreview() = 0;
  /// Shows the tab that is `target` and hides the others.
  virtual void OnControlToggle(Weak<SceneObject> target);
  /// None when nothing is chosen in that tab.
  Weak<EditStyleItem> GetSelectedToggle(int controllerIndex) const;

 protected:
  /// Fills the tabs, once. False closes the panel.
  virtual bool OnInitialized() = 0;
  virtual Weak<SceneObject> Instantiate(const Ref<PlxPlayerItem>& item, const Weak<SceneObject>& root, bool selected);
  virtual Weak<SceneObject> AddDefaultItem(const Ref<Texture>& defaultTexture, const Weak<SceneObject>& root,
                                           bool selected);
  virtual void SortChildrens(const Weak<ScrollView>& view, const Comparison& comparison);

  Weak<EditStylePreview> stylePreview;
  List<Weak<ScrollView>> controllers;

 private:
  template <class Data>
  Weak<SceneObject> AddChoice(const Data& data, const Weak<SceneObject>& root, bool selected);

  Weak<Toggle> firstToggle;
  Weak<SceneObject> inputBlocker;
  Weak<SceneObject> itemTemplate;
  bool initialized = false;
};

}  // namespace pelluna
