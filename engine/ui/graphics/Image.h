#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"

namespace pelluna {

/// Which part of an image shows when its fill is below 1.
PELLUNA_ENUM(FillMode, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

/// Shows a sprite, or else an emoji, or else a plain rectangle of its colour.
class Image : public Graphic {
 public:
  Image() : Graphic(Color::White(), true) {}
  static void Describe(Type<Image>& type);

  const Ref<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(const Ref<Sprite>& value);
  /// One emoji, which always keeps its shape.
  const String& Icon() const { return icon; }
  void SetIcon(const String& value);
  /// Whether a sprite's border, if it has one, keeps its size.
  bool IsSliced() const { return sliced; }
  void SetSliced(bool value);
  bool PreservesAspect() const { return preserveAspect; }
  void SetPreserveAspect(bool value);

  /// Clamped to 0..1.
  float Fill() const { return fill; }
  void SetFill(float value);
  FillMode GetFillMode() const { return fillMode; }
  void SetFillMode(FillMode value);

  /// Gives the object the sprite's own size.
  void UseSpriteSize();

  std::optional<float> ContentWidth() const override;
  std::optional<float> ContentHeight(float width) const override;

 protected:
  void Build(UiMesh& mesh, const Rect& area) const override;
  /// What is drawn when there is no sprite.
  virtual void BuildPlain(UiMesh& mesh, const Rect& area) const;
  /// The part of an area that a straight fill covers; all of it for a turning one.
  Rect FilledPart(const Rect& area) const;

 private:
  void BuildSprite(UiMesh& mesh, const Rect& area) const;
  void BuildIcon(UiMesh& mesh, const Rect& area) const;
  void CutToFill(UiMesh& mesh, const Rect& area) const;

  Ref<Sprite> sprite;
  String icon;
  bool sliced = true;
  bool preserveAspect = false;
  float fill = 1;
  FillMode fillMode = FillMode::FromLeft;
  /// Where a turning fill starts, in degrees clockwise from the top.
  float fillStart = 0;
};

}  // namespace pelluna
