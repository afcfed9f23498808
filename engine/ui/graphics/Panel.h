#pragma once

#include "engine/ui/graphics/Image.h"

namespace pelluna {

/// An image that is a rounded shape for as long as it has no sprite. It stays sharp at any size, and its border, lip
/// and gloss follow its colour, save that a clear panel's border keeps the alpha of its own colour and is a ring.
class Panel final : public Image {
 public:
  static void Describe(Type<Panel>& type);

  /// Half the shorter side or more makes a pill or a disc.
  float Radius() const { return radius; }
  void SetRadius(float value);
  float Border() const { return border; }
  void SetBorder(float value);
  /// Of border and lip. None is a deeper shade of the panel's colour.
  const std::optional<Color>& BorderColor() const { return borderColor; }
  void SetBorderColor(std::optional<Color> value);

  /// For lettering on the panel: deeper still than its border.
  Color LetteringShade() const;
  /// A clear panel still draws a border of a colour of its own, as a ring.
  bool IsClear() const override;

 private:
  void OnColorChanged() override;
  void BuildPlain(UiMesh& mesh, const Rect& area) const override;
  void AddGloss(UiMesh& mesh, const Rect& face, float faceRadius) const;

  float radius = 20;
  float border = 0;
  std::optional<Color> borderColor;
  /// A thicker lower edge, which makes the panel look raised; below 0, an upper one, which makes it look sunken.
  float lip = 0;
  /// From 0 to 1, the strength of the shine on the upper half.
  float gloss = 0;
  /// How far a soft shadow spreads.
  float shadow = 0;
  /// If set, the colour changes to this towards the bottom.
  std::optional<Color> bottomColor;
};

}  // namespace pelluna
