#pragma once

#include <memory>

#include "engine/text/TextLayout.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Alignment.h"

namespace pelluna {

class ShapedText;
struct TextFormat;

/// Text, with emoji. It wraps, and shrinks as far as its minimum size to fit its rectangle. On a control, a word
/// that is wider than the rectangle even at that size reaches over the rectangle's sides rather than being split.
class Label final : public Graphic {
 public:
  /// The smallest size that a child reads easily on a screen of 1280 by 720, and how far a text shrinks unless told.
  static constexpr float kReadableSize = 22;

  /// What an input field marks in its label, in characters.
  struct Marks {
    int anchor = 0;
    int caret = 0;
    bool caretShown = false;

    bool operator==(const Marks&) const = default;
  };

  Label();
  ~Label() override;
  static void Describe(Type<Label>& type);

  /// Never none.
  const String& Text() const { return text; }
  void SetText(const String& value);
  void SetText(int number);
  /// The text without its markup.
  String PlainText() const;
  /// Whether markup is understood; see RichText. Leave it off for what players have typed.
  bool IsRich() const { return rich; }
  void SetRich(bool value);

  float Size() const { return size; }
  void SetSize(float value);
  /// 0 keeps the text from shrinking. Below kReadableSize it counts as kReadableSize, and a text whose own size is
  /// no larger does not shrink.
  float MinSize() const { return minSize; }
  void SetMinSize(float value);
  Alignment GetAlignment() const { return alignment; }
  void SetAlignment(Alignment value);
  bool IsBold() const { return bold; }
  void SetBold(bool value);
  bool Wraps() const { return wrap; }
  void SetWrap(bool value);

  /// The text as it is set in the object's own space now.
  const TextLayout& Arranged() const;
  /// The box around its lines.
  Rect TextArea() const;
  /// What its words draw: the box around its lines, with the outline round them and the shadow under them that the
  /// effects of its object add, which reach past that box.
  Rect InkArea() const;

  /// Also slides a text that is too long, so that the caret stays inside the rectangle.
  void SetMarks(std::optional<Marks> value);
  int CharacterNear(Vector2 localPoint) const { return Arranged().CharacterNear(localPoint - slide); }

  std::optional<float> ContentWidth() const override;
  std::optional<float> ContentHeight(float width) const override;
  /// Along the height, the room that its text takes at the smallest size it may shrink to, at its width: a line at
  /// least, so that a layout never squeezes it past reading. A label that cuts what does not fit keeps one line.
  std::optional<float> LeastLength(int axis) const override;

 private:
  void Build(UiMesh& mesh, const Rect& area) const override;
  void AddGlyph(UiMesh& mesh, const TextLayout::Glyph& glyph) const;
  const ShapedText& Shaped() const;
  TextFormat Format() const;
  bool IsOnControl() const;
  void Reshape();
  void Rearrange();
  void SlideToCaret();

  String text = "";
  float size = 28;
  float minSize = kReadableSize;
  Alignment alignment = Alignment::Center;
  bool bold = false;
  bool italic = false;
  bool rich = false;
  bool wrap = true;
  /// Cuts off what does not fit even at the minimum size; otherwise that runs over.
  bool ellipsis = false;
  float lineSpacing = 1;

  std::optional<Marks> marks;
  Vector2 slide;
  mutable std::unique_ptr<ShapedText> shaped;
  mutable std::optional<TextLayout> layout;
  mutable Rect layoutArea;
};

}  // namespace pelluna
