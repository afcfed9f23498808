/*
 * Turns SVG bytes into PNG bytes through librsvg and Cairo, and carries the sprite layout from the
 * root's attributes into the result. The input is parsed twice: librsvg reads it for the drawing,
 * pugixml for the layout. The drawing's own size comes first because it picks the default density,
 * which the layout may override, and size times density then gives the pixels to draw.
 */
#include "tools/svg/Svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "core/diagnostics/Error.h"
#include "engine/render/Picture.h"
#include "engine/render/assets/SpriteLayout.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace pelluna {
namespace {

/// Pictures up to this size are drawn at double density.
constexpr double kLargestDense = 512;

// Takes over the error: the message is copied before the error is freed, since the exception still
// needs it. Null means success.
void Check(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw FormatError("The SVG cannot be drawn: {}", message);
}

/// One number stands for all of them.
template <class Vector>
void ReadAttribute(const pugi::xml_node& root, const char* name, Vector& value, int count) {
  const pugi::xml_attribute attribute = root.attribute(name);
  // A missing attribute leaves the caller's default in place.
  if (!attribute) return;
  std::istringstream text(attribute.value());
  std::vector<float> numbers;
  for (float number = 0; text >> number;) numbers.push_back(number);
  // Reading stops at the first thing that is no number, so "4,4" ends before the end of the text
  // and is refused, as is an empty value.
  if (!text.eof() || (numbers.size() != 1 && std::ssize(numbers) != count))
    throw FormatError("{} takes {} number(s)", name, count);
  // With a count of 4, "8" fills all four places with 8, while four numbers each keep their own
  // place.
  for (int i = 0; i < count; ++i) value[i] = numbers[i % numbers.size()];
}

SpriteLayout LayoutOf(ByteView svg, float density) {
  pugi::xml_document document;
  document.load_buffer(svg.data(), svg.size());
  const pugi::xml_node root = document.document_element();
  SpriteLayout layout{.density = density};
  // ReadAttribute writes through an index, so a pointer lets a single float pass as a vector of
  // one.
  float* const densityPlace = &layout.density;
  float* const unitPlace = &layout.pixelsPerUnit;
  ReadAttribute(root, "data-density", densityPlace, 1);
  ReadAttribute(root, "data-pixels-per-unit", unitPlace, 1);
  ReadAttribute(root, "data-slice", layout.border, 4);
  ReadAttribute(root, "data-pivot", layout.pivot, 2);
  return layout;
}

Vector2 SizeOf(RsvgHandle* drawing) {
  double width = 0, height = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(drawing, &width, &height))
    return {static_cast<float>(width), static_cast<float>(height)};
  // Without a usable width and height the viewBox stands in: "0 0 24 12" gives 24 by 12.
  gboolean hasViewBox = false;
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(drawing, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
  if (!hasViewBox) throw FormatError("The SVG needs a width and a height, or a viewBox");
  return {static_cast<float>(viewBox.width), static_cast<float>(viewBox.height)};
}

/// Cairo's pixels are BGRA with the alpha multiplied in, top row first.
void FromCairo(Picture& picture) {
  for (Color32& pixel : picture.Pixels()) {
    const int alpha = pixel.a;
    // Skipping clear pixels also avoids a division by zero below.
    if (alpha == 0) continue;
    // Half of alpha is added to round to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128
    // = 128.
    const auto straight = [alpha](int channel) { return static_cast<uint8_t>((channel * 255 + alpha / 2) / alpha); };
    pixel = {straight(pixel.b), straight(pixel.g), straight(pixel.r), pixel.a};
  }
  picture.FlipRows();
}

Picture Draw(RsvgHandle* drawing, Vector2 size) {
  Picture picture(std::max(Math::RoundToInt(size.x), 1), std::max(Math::RoundToInt(size.y), 1));
  // The surface draws straight into the picture's memory, so the picture must outlive it.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      &picture.At(0, 0).r, CAIRO_FORMAT_ARGB32, picture.Width(), picture.Height(), picture.Width() * 4);
  cairo_t* canvas = cairo_create(surface);
  // Scaling the canvas, not the viewport, also suits a drawing without a viewBox.
  const Vector2 own = SizeOf(drawing);
  // The scale comes from the rounded pixel size, so the drawing fills the picture: 10.3 units at
  // density 2 become 21 pixels, a scale of 21 / 10.3.
  cairo_scale(canvas, picture.Width() / static_cast<double>(own.x), picture.Height() / static_cast<double>(own.y));
  const RsvgRectangle viewport{0, 0, own.x, own.y};
  GError* error = nullptr;
  rsvg_handle_render_document(drawing, canvas, &viewport, &error);
  // Both are released before the check, which may throw.
  cairo_destroy(canvas);
  cairo_surface_destroy(surface);
  Check(error);
  FromCairo(picture);
  picture.BleedEdges();
  return picture;
}

}  // namespace

Bytes RasterizeSvg(ByteView svg) {
#if __has_feature(address_sanitizer)
  // The font libraries behind text in drawings keep caches that they never free.
  const __lsan::ScopedDisabler keptCaches;
#endif
  if (svg.empty()) throw FormatError("The SVG is empty");
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> drawing(
      rsvg_handle_new_from_data(svg.data(), svg.size(), &error), g_object_unref);
  Check(error);
  const Vector2 size = SizeOf(drawing.get());
  const float longest = std::max(size.x, size.y);
  // A longest side of 512 gives 1024 pixels by default, while one of 513 stays at 513.
  const SpriteLayout layout = LayoutOf(svg, longest <= kLargestDense ? 2 : 1);
  // The negated comparison also refuses a product that is not a number. The test has to precede
  // Draw, which would raise a zero side to one pixel.
  if (!(std::min(size.x, size.y) * layout.density > 0) || longest * layout.density > Picture::kMaxSide)
    throw FormatError("The SVG is empty or too large");
  Bytes png = Draw(drawing.get(), size * layout.density).EncodePng();
  layout.WriteInto(png);
  return png;
}

}  // namespace pelluna
