#pragma once

#include <optional>

#include "core/math/Bounds.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Base of the components that put something of their object into the picture while they are enabled.
///
/// Shared materials belong to everyone who uses them. GetMaterial and GetMaterials first swap them for copies that are
/// this renderer's own to change.
class Renderer : public Component, public DrawSource {
 public:
  /// Where an object lies on a canvas: such a renderer is drawn in the order of the canvas's graphics around it, over
  /// them, and one on a screen that no camera draws is drawn with that screen.
  struct CanvasPlace {
    bool onCanvas = false;
    bool overlay = false;
    /// False while a screen above hides the whole of this one.
    bool drawn = false;
    int sortingOrder = 0;
  };
  using CanvasPlaceOf = CanvasPlace (*)(const SceneObject& object);

  static void Describe(Type<Renderer>& type);
  /// The interface tells where its canvases are.
  static void SetCanvasPlaceOf(CanvasPlaceOf find);

  Ref<Material> GetMaterial() { return Own(0); }
  std::vector<Ref<Material>> GetMaterials();
  /// Makes this very material the renderer's own first one.
  void SetMaterial(Ref<Material> value);

  Ref<Material> SharedMaterial() const { return MaterialAt(0); }
  void SetSharedMaterial(Ref<Material> value);
  std::vector<Ref<Material>> SharedMaterials() const;
  /// Materials beyond a mesh's submeshes draw all of it once more.
  void SetSharedMaterials(std::vector<Ref<Material>> value);

  /// What tweens tint and fade: the colour of its own material, unless it has a colour field.
  virtual Color GetColor() const { return MaterialAt(0)->GetColor(); }
  virtual void SetColor(Color value) { GetMaterial()->SetColor(value); }

  /// In the object's space.
  virtual Bounds LocalBounds() const = 0;
  /// The axis-aligned box around it, also on a template or while it is disabled.
  virtual Bounds WorldBounds() const { return LocalBounds().Transformed(Object()->WorldMatrix()); }
  /// Whether it is enabled and in the view of some enabled camera.
  bool IsVisible() const;

  void OnEnable() override { SetShown(true); }
  void OnDisable() override { SetShown(false); }
  void Collect(DrawQueue& queue) final;
  void CollectOverlay(DrawQueue& queue) final;

  /// Within a render queue, higher numbers are drawn later.
  int sortingOrder = 0;

 protected:
  /// Called for each camera that sees it.
  virtual void Submit(DrawQueue& queue) = 0;
  /// Whether it lies on a screen's canvas rather than in the world.
  bool OnCanvas() const { return PlaceOnCanvas().onCanvas; }
  /// A box that lies within WorldBounds and costs less to work out: when a camera sees it, the whole is seen too.
  virtual std::optional<Bounds> InnerWorldBounds() const { return std::nullopt; }
  virtual size_t DefaultMaterialCount() const { return 1; }
  virtual const Ref<Material>& DefaultMaterial(size_t slot) const { return Material::DefaultFlat(); }

  size_t MaterialCount() const;
  const Ref<Material>& MaterialAt(size_t slot) const;

 private:
  bool IsSeenBy(const DrawQueue& queue) const;
  CanvasPlace PlaceOnCanvas() const;
  void SubmitAt(DrawQueue& queue, const CanvasPlace& place);
  Ref<Material> Own(size_t slot);
  Ref<Material> FirstGiven() const { return materials.empty() ? nullptr : materials.front(); }

  /// Where one is missing, the default is used.
  std::vector<Ref<Material>> materials;
  std::vector<Weak<Material>> owned;
};

}  // namespace pelluna
