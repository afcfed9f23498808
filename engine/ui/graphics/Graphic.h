#pragma once

#include <span>

#include "engine/ui/UiComponent.h"
#include "engine/ui/graphics/UiMesh.h"

namespace pelluna {

class Material;

/// The colour of text, outlines and shadows that are given none.
inline constexpr Color kInk = Color::Hex(0x3b2f5c);

/// Base of what a canvas draws. An object may have several; they are drawn in the order of its components.
class Graphic : public UiComponent {
 public:
  ~Graphic() override;
  static void Describe(Type<Graphic>& type);

  Color GetColor() const { return color; }
  void SetColor(Color value);
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
  /// Fades the graphic over unscaled seconds, apart from its colour.
  void FadeTo(float opacity, float seconds);
  /// Whether the pointer hits its rectangle, even where that is clear.
  bool IsHittable() const { return hittable; }
  void SetHittable(bool value);
  /// None is the default one.
  const Ref<Material>& GetMaterial() const { return material; }
  void SetMaterial(const Ref<Material>& value);

  /// For the control that shows its state through this graphic.
  void SetStateTint(Color value);
  /// What state and fade multiply the colour with.
  Color Tint() const { return stateTint.WithAlpha(stateTint.a * fade); }
  Color DrawnColor() const { return color * Tint(); }
  /// Whether it leaves nothing to draw, whatever its tint: by default, when its colour is clear.
  virtual bool IsClear() const { return color.a <= 0; }

  /// Built when first asked for after a change.
  std::span<const UiQuad> Quads();
  /// Of the quads that were last built.
  const Rect& QuadBounds() const { return bounds; }
  void InvalidateMesh();

  void OnEnable() override;
  void OnResized() override { InvalidateMesh(); }
  bool CatchesPointer() const override { return hittable; }

 protected:
  Graphic(Color color, bool hittable);

  virtual void Build(UiMesh& mesh, const Rect& area) const = 0;
  virtual void OnColorChanged() {}
  /// For a change that alters both the mesh and the room that it needs.
  void InvalidateContent();
  /// The largest rectangle with the proportions of `shape` that fits into the middle of `area`.
  static Rect LargestInside(const Rect& area, Vector2 shape);

 private:
  Routine Fade(float target, float seconds);

  Color color;
  bool hittable;
  Ref<Material> material;

  Color stateTint = Color::White();
  float fade = 1;
  RoutineHandle fading;
  UiMesh mesh;
  Rect bounds;
  bool meshStale = true;
};

}  // namespace pelluna
