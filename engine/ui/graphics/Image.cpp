/*
 * Fills a mesh from a sprite, an icon or a plain rectangle, in that order of preference, then cuts
 * away what the fill leaves out. Each source is built as if the image were full, so none of them
 * needs to know how a turning fill works. Setters that can alter the size the image asks for
 * invalidate the content, the others just the mesh.
 */
#include "engine/ui/graphics/Image.h"

#include <algorithm>

#include "core/text/Utf8.h"
#include "engine/ui/graphics/UiAtlas.h"

namespace pelluna {

PELLUNA_COMPONENT(Image);

void Image::Describe(Type<Image>& type) {
  type.Property("sprite", &Image::GetSprite, &Image::SetSprite).Field("icon", &Image::icon);
  type.Field("sliced", &Image::sliced).Field("preserveAspect", &Image::preserveAspect);
  type.Property("fill", &Image::Fill, &Image::SetFill);
  type.Field("fillMode", &Image::fillMode).Field("fillStart", &Image::fillStart);
  type.Operation("SetSprite", &Image::SetSprite).Operation("SetFill", &Image::SetFill);
}

void Image::SetSprite(const Ref<Sprite>& value) {
  if (Change(sprite, value)) InvalidateContent();
}

// Without a sprite the image asks for no size, and with one the icon is not drawn, so the mesh
// alone is stale.
void Image::SetIcon(const String& value) {
  if (Change(icon, value)) InvalidateMesh();
}

void Image::SetSliced(bool value) {
  if (Change(sliced, value)) InvalidateContent();
}

void Image::SetPreserveAspect(bool value) {
  if (Change(preserveAspect, value)) InvalidateMesh();
}

void Image::SetFillMode(FillMode value) {
  if (Change(fillMode, value)) InvalidateMesh();
}

void Image::SetFill(float value) {
  // Written so that NaN, which fails the comparison, ends as 0 along with negative values; 1.7
  // becomes 1.
  if (Change(fill, value > 0 ? std::min(value, 1.0f) : 0)) InvalidateMesh();
}

void Image::UseSpriteSize() {
  if (sprite) GetRect().SetSize(sprite->Size());
}

std::optional<float> Image::ContentWidth() const {
  if (!sprite) return std::nullopt;
  // A sliced sprite can shrink to its two borders: with 12 on either side it asks for 24, though
  // the sprite be 64 wide.
  return sliced && sprite->border != Vector4() ? sprite->border.x + sprite->border.z : sprite->Size().x;
}

std::optional<float> Image::ContentHeight(float) const {
  if (!sprite) return std::nullopt;
  return sliced && sprite->border != Vector4() ? sprite->border.y + sprite->border.w : sprite->Size().y;
}

void Image::Build(UiMesh& mesh, const Rect& area) const {
  if (fill <= 0 || area.IsEmpty()) return;
  if (sprite) {
    BuildSprite(mesh, area);
  } else if (!icon.IsEmpty()) {
    BuildIcon(mesh, area);
  } else {
    BuildPlain(mesh, area);
  }
  if (fill < 1) CutToFill(mesh, area);
}

void Image::BuildPlain(UiMesh& mesh, const Rect& area) const { mesh.AddSolid(area, GetColor()); }

void Image::BuildSprite(UiMesh& mesh, const Rect& area) const {
  const UiPaint paint{sprite->texture.Get()};
  const Rect uv = sprite->Uv();
  const Vector2 size = sprite->Size();
  // Both lengths are divisors further down.
  if (size.x <= 0 || size.y <= 0) return;
  if (!sliced || sprite->border == Vector4()) {
    mesh.Add(preserveAspect ? LargestInside(area, size) : area, uv, GetColor(), paint);
    return;
  }
  const auto border = [&](float scaleX, float scaleY) {
    const Vector4& edges = sprite->border;
    // The border holds its lower edge in y and its upper one in w, while Insets takes the upper
    // one first, hence the swap.
    return Insets{edges.x * scaleX, edges.w * scaleY, edges.z * scaleX, edges.y * scaleY};
  };
  // At least 1 each way, since a border may be zero along one axis and is divided by next.
  const Vector2 needed = Vector2::Max(border(1, 1).Total(), Vector2::One());
  // Borders that don't fit shrink by one factor for both axes, which keeps the corners' shape: 20
  // + 20 in a width of 30 gives 0.75, so 15 each.
  const float scale = std::min({1.0f, area.width / needed.x, area.height / needed.y});
  mesh.AddSliced(area, border(scale, scale), uv, border(uv.width / size.x, uv.height / size.y), GetColor(), paint);
}

void Image::BuildIcon(UiMesh& mesh, const Rect& area) const {
  std::vector<ShapedGlyph> glyphs;
  Fonts::Shape(Utf8::Decode(icon), 0, glyphs);
  // Just the first glyph is drawn, however long the string.
  if (glyphs.empty()) return;
  const AtlasEntry& entry = UiAtlas::Find(glyphs.front().id);
  if (entry.page < 0) return;
  mesh.Add(LargestInside(area, entry.area.Size()), entry.uv, GetColor(),
           {UiAtlas::TextureOf(entry), entry.colored ? 0 : UiAtlas::kEdge});
}

Rect Image::FilledPart(const Rect& area) const {
  switch (fillMode) {
    // A fill of 0.25 on a width of 200 covers 0 to 50 from the left, or 150 to 200 from the right.
    case FillMode::FromLeft: return Rect::FromMinMax(area.Min(), area.PointAt({fill, 1}));
    case FillMode::FromRight: return Rect::FromMinMax(area.PointAt({1 - fill, 0}), area.Max());
    case FillMode::FromBottom: return Rect::FromMinMax(area.Min(), area.PointAt({1, fill}));
    case FillMode::FromTop: return Rect::FromMinMax(area.PointAt({0, 1 - fill}), area.Max());
    default: return area;
  }
}

void Image::CutToFill(UiMesh& mesh, const Rect& area) const {
  const Rect part = FilledPart(area);
  // Sine before cosine makes 0 degrees point up and 90 degrees point right, so angles run
  // clockwise.
  const Vector2 start(std::sin(fillStart * Math::kDegToRad), std::cos(fillStart * Math::kDegToRad));
  switch (fillMode) {
    // Each straight cut runs through a corner of the filled part, and its direction points to the
    // side that stays.
    case FillMode::FromLeft: return mesh.Cut(part.Max(), Vector2::Left());
    case FillMode::FromRight: return mesh.Cut(part.Min(), Vector2::Right());
    case FillMode::FromBottom: return mesh.Cut(part.Max(), Vector2::Down());
    case FillMode::FromTop: return mesh.Cut(part.Min(), Vector2::Up());
    // A fill of 0.25 sweeps 90 degrees; the negative sweep below turns the other way.
    case FillMode::Clockwise: return mesh.CutSector(area.Center(), start, fill * 360);
    case FillMode::CounterClockwise: return mesh.CutSector(area.Center(), start, fill * -360);
  }
}

}  // namespace pelluna
