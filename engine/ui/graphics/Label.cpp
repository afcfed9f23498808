/*
 * Turns a string into quads in two cached steps: shaping, which depends on the text and its
 * styles, and layout, which depends also on size, alignment and rectangle. Both are made on demand
 * inside const methods, so setters merely drop what has gone stale: Reshape drops both, Rearrange
 * the layout alone. Build then draws the selection, the glyphs and the caret. Sliding a long text
 * under the caret is a shift added while drawing and measuring areas; the layout knows nothing of
 * it.
 */
#include "engine/ui/graphics/Label.h"

#include <algorithm>
#include <string>

#include "core/text/Utf8.h"
#include "engine/text/Fonts.h"
#include "engine/text/ShapedText.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/GraphicEffect.h"
#include "engine/ui/graphics/UiAtlas.h"

namespace pelluna {
namespace {

// Fractions of the type size.
constexpr float kRegularWeight = 0.006f;
constexpr float kBoldWeight = 0.024f;
constexpr float kSlant = 0.2f;
constexpr float kStroke = 0.08f;
// Strokes are placed from the pen upwards: at size 50 an underline fills the strip from 9 to 5
// below it.
constexpr float kUnderline = -0.18f;
constexpr float kStrikeThrough = 0.26f;

constexpr Color kCaretColor = Color::Hex(0x2b9cf2);

}  // namespace

PELLUNA_COMPONENT(Label);

Label::Label() : Graphic(kInk, false) {}
// Defined here because the header just declares ShapedText, and unique_ptr needs the whole type to
// delete it.
Label::~Label() = default;

void Label::Describe(Type<Label>& type) {
  const auto setText = Overload<const String&>(&Label::SetText);
  type.Property("text", &Label::Text, setText).Field("size", &Label::size).Field("minSize", &Label::minSize);
  type.Field("align", &Label::alignment).Field("bold", &Label::bold).Field("italic", &Label::italic);
  type.Field("rich", &Label::rich).Field("wrap", &Label::wrap).Field("ellipsis", &Label::ellipsis);
  type.Field("lineSpacing", &Label::lineSpacing);
  type.Operation("SetText", setText).Operation("SetText", Overload<int>(&Label::SetText));
}

void Label::SetText(const String& value) {
  // A string that is none becomes an empty one, which keeps the promise that Text is never none.
  if (Change(text, value.Or(""))) Reshape();
}

void Label::SetText(int number) { SetText(std::to_string(number)); }

String Label::PlainText() const { return rich ? String(Utf8::Encode(Shaped().Characters())) : text; }

void Label::SetRich(bool value) {
  if (Change(rich, value)) Reshape();
}

void Label::SetBold(bool value) {
  if (Change(bold, value)) Reshape();
}

void Label::SetSize(float value) {
  if (Change(size, value)) Rearrange();
}

void Label::SetMinSize(float value) {
  if (Change(minSize, value)) Rearrange();
}

void Label::SetAlignment(Alignment value) {
  if (Change(alignment, value)) Rearrange();
}

void Label::SetWrap(bool value) {
  if (Change(wrap, value)) Rearrange();
}

// The layout has to go too, as it was arranged from the old shaping.
void Label::Reshape() {
  shaped.reset();
  Rearrange();
}

void Label::Rearrange() {
  layout.reset();
  InvalidateContent();
}

const ShapedText& Label::Shaped() const {
  if (!shaped) {
    RichText styled = rich ? RichText::Parse(text) : RichText::Plain(text);
    for (RichText::Run& run : styled.runs) {
      // The label's own bold and italic add to those of the markup; no run can switch them off.
      run.style.bold |= bold;
      run.style.italic |= italic;
    }
    shaped = std::make_unique<ShapedText>(std::move(styled));
  }
  return *shaped;
}

// A text shrinks to fit no further than a child reads it easily, whatever smaller minimum it names.
TextFormat Label::Format() const {
  // A minimum of 10 counts as 22, one of 30 stays, and 0 turns shrinking off.
  const float smallest = minSize > 0 ? std::max(minSize, kReadableSize) : 0;
  return {size, smallest, lineSpacing, wrap, ellipsis, PointOf(alignment)};
}

const TextLayout& Label::Arranged() const {
  const Rect area = GetRect().Area();
  // The rectangle can change without a call to Rearrange, so it is compared here. The returned
  // reference lasts until the layout is next dropped or remade.
  if (!layout || area != layoutArea) {
    TextFormat format = Format();
    // A rectangle without room is taken as a point to hang the text from.
    if (area.IsEmpty()) format.minSize = 0;
    if (area.width <= 0) format.wrap = format.ellipsis = false;
    Rect box = area;
    if (format.wrap && area.width > 0 && IsOnControl()) {
      // A text whose own size is below the minimum is not enlarged to it, so its words are
      // measured at the smaller of the two.
      const float smallest = format.minSize > 0 ? std::min(format.minSize, format.size) : format.size;
      const float widest = Shaped().WidestWord(smallest);
      // The extra width is shared out by alignment: a word of 120 in a box of 100 reaches 10 over
      // each side when centred, or 20 over the right when aligned left.
      if (widest > box.width) box = {box.x - (widest - box.width) * format.alignment.x, box.y, widest, box.height};
    }
    layout = Shaped().Arrange(format, box);
    // Keeps the rectangle itself and not the widened box, or the comparison above would fail on
    // each call and lay the text out again.
    layoutArea = area;
  }
  return *layout;
}

// A word split in two on a button reads as two words, or none.
bool Label::IsOnControl() const {
  const SceneObject* own = Object().Get();
  const SceneObject* above = own ? own->ParentPointer() : nullptr;
  return (own && own->GetComponent<Control>()) || (above && above->GetComponent<Control>());
}

Rect Label::TextArea() const {
  Rect box = Arranged().lines.front().area;
  for (const TextLayout::Line& line : Arranged().lines) box = box.Union(line.area);
  // The slide is added so that the box lies where the text is drawn.
  return {box.Min() + slide, box.Size()};
}

Rect Label::InkArea() const {
  Rect ink = TextArea();
  const Weak<UiOutline> outline = GetComponent<UiOutline>();
  if (outline && outline->IsActiveAndEnabled()) {
    const Vector2 width(outline->Width(), outline->Width());
    ink = Rect(ink.Min() - width, ink.Size() + width * 2);
  }
  // The shadow is cast by the outlined letters.
  const Weak<UiShadow> shadow = GetComponent<UiShadow>();
  // With a width of 3 and an offset of (0, -2), a box of 100 by 30 grows to 106 by 36, then to 106
  // by 38.
  if (shadow && shadow->IsActiveAndEnabled()) ink = ink.Union(Rect(ink.Min() + shadow->Offset(), ink.Size()));
  return ink;
}

std::optional<float> Label::ContentWidth() const { return Shaped().Measure(Format()).x; }

std::optional<float> Label::ContentHeight(float width) const {
  if (text.IsEmpty()) return 0;
  // Before a width is known, the text is measured as if it had endless room.
  return Shaped().Measure(Format(), width > 0 ? width : ShapedText::kUnbounded).y;
}

std::optional<float> Label::LeastLength(int axis) const {
  if (axis != 1 || text.IsEmpty()) return std::nullopt;
  TextFormat format = Format();
  if (format.minSize > 0) format.size = std::min(format.minSize, format.size);
  const float width = GetRect().Area().width;
  // A label that cuts its text needs one line, so it is measured unwrapped.
  if (format.ellipsis) format.wrap = false;
  const float measured = Shaped().Measure(format, width > 0 ? width : ShapedText::kUnbounded).y;
  // Nor do the text's own line breaks keep more: they are cut like the rest.
  return format.ellipsis ? std::min(measured, format.size * (Fonts::kAscent + Fonts::kDescent)) : measured;
}

void Label::SetMarks(std::optional<Marks> value) {
  marks = value;
  if (marks) {
    // Needs the marks in place, as it reads the caret from them.
    SlideToCaret();
  } else {
    slide = {};
  }
  InvalidateMesh();
}

void Label::SlideToCaret() {
  const Rect area = GetRect().Area();
  const Rect caret = Arranged().CaretAt(marks->caret);
  // TextArea includes the present slide, which is taken off again to get the text's unshifted box.
  const Rect whole(TextArea().Min() - slide, TextArea().Size());
  for (const int axis : {0, 1}) {
    if (whole.Size()[axis] <= area.Size()[axis]) {
      slide[axis] = 0;
      continue;
    }
    // First the text is kept from leaving a gap at either end, then it moves just far enough to
    // show the caret. With an area of 0 to 100, a text of 0 to 250 and a thin caret at 180, a
    // slide of 0 passes the first step and becomes -80 in the second. Starting from the last slide
    // keeps the text still while the caret moves within view.
    slide[axis] = Math::Clamp(slide[axis], area.Max()[axis] - whole.Max()[axis], area.Min()[axis] - whole.Min()[axis]);
    slide[axis] = Math::Clamp(slide[axis], area.Min()[axis] - caret.Min()[axis], area.Max()[axis] - caret.Max()[axis]);
  }
}

void Label::Build(UiMesh& mesh, const Rect&) const {
  const TextLayout& arranged = Arranged();
  // The selection goes in before the glyphs to lie under them. Its ends are sorted because the
  // caret may stand before the anchor.
  if (marks) {
    for (const Rect& area :
         arranged.AreasOf(std::min(marks->anchor, marks->caret), std::max(marks->anchor, marks->caret))) {
      mesh.AddSolid({area.Min() + slide, area.Size()}, kCaretColor.WithAlpha(0.3f));
    }
  }
  for (const TextLayout::Glyph& glyph : arranged.glyphs) AddGlyph(mesh, glyph);
  if (marks && marks->caretShown) {
    const Rect caret = arranged.CaretAt(marks->caret);
    const float width = arranged.size * kStroke;
    mesh.AddSolid({caret.Min() + slide - Vector2(width / 2, 0), {width, caret.height}}, kCaretColor);
  }
}

void Label::AddGlyph(UiMesh& mesh, const TextLayout::Glyph& glyph) const {
  const TextStyle& style = Shaped().Style(glyph.run);
  const Color own = GetColor();
  const Color ink = style.color ? style.color->WithAlpha(style.color->a * own.a) : own;
  const Vector2 pen = glyph.position + slide;
  const auto addStroke = [&](float height) {
    mesh.AddSolid({pen.x, pen.y + height * glyph.size, glyph.advance, kStroke * glyph.size}, ink);
  };
  // Strokes come before the return for blanks, so that a line runs on through the spaces between
  // words.
  if (style.underline) addStroke(kUnderline);
  if (style.strikeThrough) addStroke(kStrikeThrough);
  if (glyph.blank || glyph.size <= 0) return;

  const AtlasEntry& entry = UiAtlas::Find(glyph.id);
  if (entry.page < 0) return;
  const Rect area(pen + entry.area.Min() * glyph.size, entry.area.Size() * glyph.size);
  if (entry.colored) {
    // White leaves an emoji its own colours; it takes just the alpha of the ink.
    mesh.Add(area, entry.uv, Color::White().WithAlpha(ink.a), {UiAtlas::TextureOf(entry)});
    return;
  }
  // A lower edge makes thicker letters. The weight is a fraction of the type size, and
  // kDistancePerEm turns it into field distance.
  const float edge = UiAtlas::kEdge - (style.bold ? kBoldWeight : kRegularWeight) * Fonts::kDistancePerEm;
  UiQuad& quad =
      mesh.Add(area, entry.uv, ink, {UiAtlas::TextureOf(entry), edge, 0, Fonts::kDistancePerEm / glyph.size});
  if (!style.italic) return;
  // Corners shift by their height from the pen: 20 above moves 4 to the right, 5 below moves 1 to
  // the left.
  for (UiVertex& corner : quad.corners) corner.position.x += (corner.position.y - pen.y) * kSlant;
}

}  // namespace pelluna
