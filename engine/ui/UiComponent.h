#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace pelluna {

/// What an object passes on to its own graphics and to everything below it.
struct Appearance {
  float alpha = 1;
  /// From 0, full colour, to 1.
  float greyness = 0;
  /// Shrinks or grows what is drawn about the object's middle. Neither its pose nor its hit area changes.
  float scale = 1;
  bool catchesPointer = true;
  bool interactable = true;
};

/// Base of the components that canvases and layouts know of. It gives its object a UiRect.
/// A subclass that overrides OnEnable or OnDisable calls these too.
class UiComponent : public Component {
 public:
  UiRect& GetRect() const;

  void OnEnable() override;
  void OnDisable() override;

  /// Must not change the hierarchy.
  virtual void OnResized() {}
  /// The room that the component's content needs, if it has any.
  virtual std::optional<float> ContentWidth() const { return std::nullopt; }
  virtual std::optional<float> ContentHeight(float width) const { return std::nullopt; }
  /// The least room along an axis that the content can be given without spilling out, if it has such a least.
  virtual std::optional<float> LeastLength(int axis) const { return std::nullopt; }
  /// How far it may give way past that once nothing around it can any more: content that scrolls still shows the rest
  /// when it is brought into view, so it may show less of itself.
  virtual std::optional<float> SmallestLength(int axis) const { return LeastLength(axis); }
  /// How far it may give way past that where even then what holds it would spill out of the screen: a view that
  /// scrolls gives way entirely, so that the buttons beside it stay on the screen.
  virtual std::optional<float> BarestLength(int axis) const { return SmallestLength(axis); }
  /// The two steps of laying out an object, which come after those of its parent.
  virtual void FitSelf() {}
  virtual void ArrangeChildren() {}
  virtual bool ArrangesChildren() const { return false; }

  virtual void Restyle(Appearance& appearance) const {}
  /// Whether the pointer hits the object's rectangle.
  virtual bool CatchesPointer() const { return false; }

 protected:
  /// What is drawn or hit has changed.
  void InvalidateLook() const;
  /// The content's size, or how it is arranged, has changed.
  void InvalidateLayout() const;

  /// Assigns, and tells whether that was a change.
  template <class T>
  static bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
  }

 private:
  mutable Weak<UiRect> rect;
};

}  // namespace pelluna
