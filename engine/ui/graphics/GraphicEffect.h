#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/graphics/UiMesh.h"

namespace pelluna {

/// Base of the components that add something behind the graphics of their object.
class GraphicEffect : public UiComponent {
 public:
  static void Describe(Type<GraphicEffect>& type);

  Color GetColor() const { return color; }
  void SetColor(Color value);
  void Apply(UiMesh& mesh) const;
  void InvalidateGraphics() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit GraphicEffect(Color color) : color(color) {}

  /// Adds what goes behind one quad, which has been given the effect's colour.
  virtual void AddBehind(const UiQuad& quad, std::vector<UiQuad>& behind) const = 0;

 private:
  Color CurrentColor() const;

  Color color;
  /// Takes a deep shade of the parent's panel instead of its own colour, so that a button is recoloured in one place.
  bool matchPanel = false;
};

class UiOutline final : public GraphicEffect {
 public:
  UiOutline();
  static void Describe(Type<UiOutline>& type);

  /// Round letters, at most a sixth of the type size.
  float Width() const { return width; }
  void SetWidth(float value);

 private:
  void AddBehind(const UiQuad& quad, std::vector<UiQuad>& behind) const override;

  float width = 3;
};

class UiShadow final : public GraphicEffect {
 public:
  UiShadow();
  static void Describe(Type<UiShadow>& type);

  Vector2 Offset() const { return offset; }
  void SetOffset(Vector2 value);

 private:
  void AddBehind(const UiQuad& quad, std::vector<UiQuad>& behind) const override;

  Vector2 offset{0, -2};
};

}  // namespace pelluna
