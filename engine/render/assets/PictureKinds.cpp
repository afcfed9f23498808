/*
 * Registers textures, sprites and render targets as assets. Textures and sprites claim the same
 * picture files, so the type that is asked for decides what a PNG becomes. The YAML forms build on
 * this: they load their "picture" as a sprite and make a new asset from it, leaving the loaded one
 * unchanged.
 */
#include "engine/assets/AssetKind.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/assets/ReadEnum.h"
#include "engine/render/assets/SpriteLayout.h"

namespace pelluna {
namespace {

// By the time an SVG is loaded, the content tools have drawn it into a PNG.
Ref<Asset> DecodeTexture(const Bytes& file, std::string_view, AssetContext&) { return Texture::Decode(file); }

// Reads the file twice: once for the layout stored with it, once for the pixels, as a decoded
// texture carries no layout.
Ref<Asset> DecodeSprite(const Bytes& file, std::string_view, AssetContext&) {
  const SpriteLayout layout = SpriteLayout::ReadFrom(file);
  Ref<Sprite> sprite = New<Sprite>(Texture::Decode(file));
  sprite->density = layout.density;
  sprite->pixelsPerUnit = layout.pixelsPerUnit;
  sprite->border = layout.border;
  sprite->pivot = layout.pivot;
  return sprite;
}

Ref<Asset> ReadTexture(const ContentValue& value, AssetContext& context) {
  // Returns before the keys are checked, so "target" is missing from the list below, and any wrap
  // or filter beside it has no effect.
  if (const ContentValue* target = value.Find("target")) return context.Load<RenderTarget>(*target);
  value.AllowKeys({"picture", "wrap", "filter", "mipmaps"});
  TextureOptions options{.mipmaps = value.Get("mipmaps", true)};
  ReadEnum(value, "wrap", options.wrap);
  ReadEnum(value, "filter", options.filter);
  // Options belong to a texture, so the pixels are copied into a new one; changing the loaded
  // texture would affect everything else that draws it. The whole texture is copied, not just a
  // sprite's area. ReadPixels may have to ask the graphics driver if they have been drawn already.
  return New<Texture>(context.Load<Sprite>(value["picture"])->texture->ReadPixels(), options);
}

Ref<Asset> ReadSprite(const ContentValue& value, AssetContext& context) {
  value.AllowKeys({"picture", "area", "border", "pivot", "pixelsPerUnit"});
  // Copies the sprite but shares its texture through the Ref. Whatever the content leaves out
  // keeps the value of the loaded sprite.
  Ref<Sprite> sprite = New<Sprite>(*context.Load<Sprite>(value["picture"]));
  if (const ContentValue* area = value.Find("area")) {
    // The area is written in the picture's own units and scaled to real pixels. At density 2, [10,
    // 0, 20, 30] becomes [20, 0, 40, 60].
    const Vector4 pixels = area->AsVector4() * sprite->density;
    sprite->area = {pixels.x, pixels.y, pixels.z, pixels.w};
  }
  sprite->border = value.Get("border", sprite->border);
  sprite->pivot = value.Get("pivot", sprite->pivot);
  sprite->pixelsPerUnit = value.Get("pixelsPerUnit", sprite->pixelsPerUnit);
  // Checked after the fallback, so an unusable value that came with the picture is caught as well.
  if (sprite->pixelsPerUnit <= 0) value.Fail("pixelsPerUnit must be above 0");
  return sprite;
}

// "size" is required, and fractions are rounded to whole pixels.
Ref<Asset> ReadTarget(const ContentValue& value, AssetContext&) {
  value.AllowKeys({"size"});
  const Vector2 size = value["size"].AsVector2();
  return New<RenderTarget>(Math::RoundToInt(size.x), Math::RoundToInt(size.y));
}

/// "dot" and "white" need no file.
Ref<Texture> BuiltInTexture(const ContentValue& name) {
  // These textures are shared by everyone who names them. Any other name gives null, which means
  // that it is no built-in.
  if (name.text == "dot") return Texture::SoftDot();
  return name.text == "white" ? Texture::White() : nullptr;
}

// Lists the picture extensions once more for .kTextures' own loader; keep them in step with the
// sprites below, since ReadTexture loads its "picture" as a sprite.
const AssetKindRegistration kTextures({.name = "texture",
                                       .type = typeid(Texture),
                                       .extensions = {".svg", ".png", ".png.svg", ".jpg", ".jpeg", ".texture.yaml"},
                                       .fromValue = ReadTexture,
                                       .fromBytes = DecodeTexture,
                                       .fromShorthand = [](const ContentValue& name, AssetContext&) -> Ref<Asset> {
                                         return BuiltInTexture(name);
                                       }});

const AssetKindRegistration kSprites({.name = "sprite",
                                      .type = typeid(Sprite),
                                      .extensions = {".svg", ".png", ".png.svg", ".jpg", ".jpeg", ".sprite.yaml"},
                                      .fromValue = ReadSprite,
                                      .fromBytes = DecodeSprite,
                                      .fromShorthand = [](const ContentValue& name, AssetContext&) -> Ref<Asset> {
                                        // The null check matters: without it, any unknown name
                                        // would become a sprite with no texture.
                                        const Ref<Texture> texture = BuiltInTexture(name);
                                        return texture ? New<Sprite>(texture) : nullptr;
                                      }});

// Has neither bytes nor shorthand to read from: a target is described only by its YAML.
const AssetKindRegistration kTargets(
    {.name = "render target", .type = typeid(RenderTarget), .extensions = {".target.yaml"}, .fromValue = ReadTarget});

}  // namespace
}  // namespace pelluna
