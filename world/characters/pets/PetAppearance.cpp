/*
 * Composes one new pet material from accent pictures and puts it on the model's skinned meshes.
 * The downloading ReplacePetTexture stores the accents, reads the palette, starts loading the
 * small models and waits for the pictures; the other overload gets its pictures ready-made. Both
 * end in HandleAccentTextureAssets, which looks up accents in avatarAccents and colours in
 * petColors, so those fields must be set before it runs. Ids in heldDownloads stay there until
 * Release gives them back.
 */
#include "world/characters/pets/PetAppearance.h"

#include <optional>

#include "client/session/settings/PetColorPalette.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/text/Text.h"
#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "protocol/model/templates/PlxAsset.h"

namespace pelluna {
namespace {

constexpr int kMainType = 1;
constexpr int kLastLayerType = 9;
constexpr const char* kPartTag = "AccentPrefab";

/// A layer that takes two colours from the palette.
struct DyedLayer {
  std::string_view layer;
  std::string_view property;
  String PetColorPalette::* first;
  String PetColorPalette::* second;
  bool hasUseFlag = true;
};

// Layers without a row here, such as "_Main" or "_Eyes", are left undyed. The cutie mark has no
// UseColor switch to set.
constexpr DyedLayer kDyedLayers[] = {
    {"_Back", "_back", &PetColorPalette::back_color1, &PetColorPalette::back_color2},
    {"_Chest", "_chest", &PetColorPalette::chest_color1, &PetColorPalette::chest_color2},
    {"_Face", "_face", &PetColorPalette::face_color1, &PetColorPalette::face_color2},
    {"_Overlay", "_overlay", &PetColorPalette::overlay_color1, &PetColorPalette::overlay_color2},
    {"_Cutie", "_cutiemark", &PetColorPalette::cutiemark_color1, &PetColorPalette::cutiemark_color2, false}};

int ReflectionSize() {
  const int level = Graphics::QualityLevel();
  return level == 0 ? 128 : level <= 2 ? 256 : 512;
}

/// Builds one reflective layer up on the graphics processor, picture by picture.
class LayerMerger {
 public:
  explicit LayerMerger(std::string_view combinerName)
      : combiner(Resources::Load<Material>(fmt::format("Placeholders/Materials/{}CombinerMat", combinerName))->Clone()),
        layer(PetAppearance::GetTextureForReflection(ReflectionSize())),
        target(New<RenderTarget>(layer->Width(), layer->Height(), false)) {}

  // The blit reads the layer and writes to a separate target, and the result is copied back, so
  // the next picture is combined with all earlier ones. The same texture object is returned each
  // time.
  const Ref<Texture>& Add(const Ref<Texture>& picture) {
    combiner->SetTexture("_Texture2", picture);
    Graphics::Blit(layer, target, combiner);
    layer->SetPixels(target->ReadPixels());
    return layer;
  }

 private:
  Ref<Material> combiner;
  Ref<Texture> layer;
  Ref<RenderTarget> target;
};

struct ReflectionMergers {
  LayerMerger fabric{"Texture"};
  LayerMerger mask{"Mask"};
  LayerMerger bump{"Bump"};
};

// An empty group name picks the accent's plain picture. The first match wins, and null means that
// the accent has none.
Ref<Texture> PictureOfGroup(const auto& pictures, std::string_view group) {
  for (const auto& [asset, picture] : pictures) {
    if (asset->groupName.View() == group) return picture->GetTexture();
  }
  return nullptr;
}

}  // namespace

PetAppearance::PetAppearance(const Weak<SceneObject>& model) : model(model) {}
PetAppearance::~PetAppearance() = default;

// Slots count from 1: type 3 reads index 2 and gives "_Back", while 0 and 11 give an empty string.
String PetAppearance::GetAccentTypeName(int type) {
  constexpr const char* kNames[] = {"_Main",    "_Eyes", "_Back",  "_Chest", "_Cutie",
                                    "_Overlay", "_Face", "_Flair", "_Ears",  "Accent_10"};
  return type >= 1 && type <= std::ssize(kNames) ? String(kNames[type - 1]) : String();
}

Ref<Texture> PetAppearance::GetTextureForReflection(int size) {
  return New<Texture>(size, size, TextureOptions{.mipmaps = false});
}

// The list is taken by value because the coroutine still needs it after the wait, when a caller's
// reference could be gone.
Promise<> PetAppearance::ReplacePetTexture(Accents accents) {
  if (accents.IsEmpty()) co_return;
  // Stored before the wait, so that a newer call replaces it and the comparison after the download
  // drops the older result.
  avatarAccents = accents;
  OrderedMap<PlxOID, DownloadManager::Assets> wanted;
  for (const Ref<PlxAvatarAccent>& accent : accents) {
    if (!accent) continue;
    if (accent->accentType == kMainType) ReadPalette(accent->param);
    if (const auto* pictures = accent->assetMap.Find(AssetKinds::kBundledPicture)) wanted[accent->oid] = *pictures;
    // Small models load on their own: the returned promise does not wait for them, and one that
    // fails does not stop the coat.
    if (const Ref<PlxAsset> asset = DownloadManager::FirstAsset(accent, AssetKinds::kTemplate)) {
      DownloadManager::LoadAsset<Template>(asset)
          .Done(this, [this, asset](const Ref<Template>& part) { AttachPart(asset, part); })
          .Fail(kNoOwner, [] { Log::Error("Cannot load avatar physical accent"); });
    }
  }

  const Promise<Pictures> download = DownloadManager::LoadAssetGroup<TextureBundle>(wanted);
  if (!co_await download.Succeeds()) co_return;
  const Pictures pictures = download.Value();
  // Recorded before the checks below, so that Release also covers pictures that are no longer
  // wanted.
  for (const auto& [id, ofAccent] : pictures) {
    for (const auto& [asset, picture] : ofAccent) heldDownloads.Add(asset->cdnId);
  }
  if (!model) {
    Release();
  } else if (avatarAccents.IsSameAs(accents)) {
    Guarded("a pet's coat", [&] { HandleAccentTextureAssets(pictures); });
  }
}

void PetAppearance::ReplacePetTexture(const Accents& accents, const Ref<PetColorPalette>& colors,
                                      const Pictures& pictures) {
  avatarAccents = accents;
  petColors = colors;
  HandleAccentTextureAssets(pictures);
}

// The old palette goes first, so empty text leaves none and accents that inherit colour stay
// undyed.
void PetAppearance::ReadPalette(const String& json) {
  petColors = nullptr;
  if (!json.IsEmpty()) Guarded("a pet's palette", [&] { petColors = FromJson<Ref<PetColorPalette>>(json.View()); });
}

// Hangs a copy of the part on the descendant named by the second word of the group name:
// "Part_Head_Left" would look for "Head". An empty name is skipped silently, and a missing anchor
// is logged. If the model has gone during the download, the resource is given back at once.
void PetAppearance::AttachPart(const Ref<PlxAsset>& asset, const Ref<Template>& part) {
  if (!model) return DownloadManager::ReleaseResource(asset->cdnId);
  heldDownloads.Add(asset->cdnId);
  if (asset->groupName.IsEmpty()) return;
  const List<String> words = Text::Split(asset->groupName.View(), '_');
  const Weak<SceneObject> anchor = words.Count() > 1 ? model->FindDescendant(words[1].View()) : nullptr;
  if (!anchor) return Log::Error("Missing accent for:{}", asset->groupName);
  const Weak<SceneObject> copy = Instantiate(part, anchor);
  copy->SetLayerWithChildren(anchor->GetLayer());
  // Wear recognises parts by this tag and leaves their own material on them.
  copy->SetTag(kPartTag);
}

void PetAppearance::HandleAccentTextureAssets(const Pictures& pictures) {
  if (!model || !model->FindInChildren<SkinnedMeshRenderer>(Inactive::Include)) return;
  const auto material = New<Material>("Pelluna/Pelluna_Pet");
  material->SetColor(Color::White());
  std::optional<ReflectionMergers> mergers;

  for (const auto& [id, ofAccent] : pictures) {
    // The pictures must be keyed by ids of accents in avatarAccents, because the match is used
    // without a further check.
    const Ref<PlxAvatarAccent> accent =
        avatarAccents.Find([&](const auto& known) { return known && known->oid == id; });
    const std::string layer = GetAccentTypeName(accent->accentType).Str();
    const Ref<Texture> picture = PictureOfGroup(ofAccent, "");
    const Ref<Texture> fabricPicture = PictureOfGroup(ofAccent, "Accent_Fabric");
    const Ref<Texture> maskPicture = PictureOfGroup(ofAccent, "Accent_Mask");
    const Ref<Texture> normalPicture = PictureOfGroup(ofAccent, "Accent_Normal");

    if (accent->isReflective && fabricPicture && maskPicture && normalPicture) {
      // The mergers are made for the first complete reflective accent and then shared, so later
      // ones add to the same three layers.
      if (!mergers) mergers.emplace();
      fabric = mergers->fabric.Add(fabricPicture);
      mask = mergers->mask.Add(maskPicture);
      bump = mergers->bump.Add(normalPicture);
    }
    // Comes before the picture check, so an accent without a plain picture can still dye its
    // layer.
    if (accent->inheritColor && petColors) Dye(*material, layer);
    // Type 10 has a name but lies above the last layer type, so it gets no texture here.
    if (!picture || layer.empty() || accent->accentType > kLastLayerType) continue;
    // For type 3 this sets "_BackTex" and then switches "is_Back" on. The main layer has no
    // switch, but may bring the normal map.
    material->SetTexture(layer + "Tex", picture);
    if (accent->accentType != kMainType) {
      material->SetFloat("is" + layer, 1);
    } else if (normalPicture) {
      material->SetTexture("_NormalMap", normalPicture);
    }
  }

  if (fabric && mask && bump) {
    material->SetFloat("is_Reflective", 1);
    material->SetTexture("_ReflectiveTex", fabric);
    material->SetTexture("_ReflectiveMask", mask);
    material->SetTexture("_ReflectiveBump", bump);
  }
  Wear(material);
}

// For "_Chest" this sets "_chest_color1", "_chest_color2" and "_chestUseColor". A colour that
// cannot be parsed becomes white. The caller must have checked petColors.
void PetAppearance::Dye(Material& material, std::string_view layer) const {
  const auto read = [&](String PetColorPalette::* field) {
    return Color::Parse(((*petColors).*field).View()).value_or(Color::White());
  };
  for (const DyedLayer& dyed : kDyedLayers) {
    if (dyed.layer != layer) continue;
    material.SetColor(fmt::format("{}_color1", dyed.property), read(dyed.first));
    material.SetColor(fmt::format("{}_color2", dyed.property), read(dyed.second));
    if (dyed.hasUseFlag) material.SetFloat(fmt::format("{}UseColor", dyed.property), 1);
  }
}

void PetAppearance::Wear(const Ref<Material>& material) const {
  for (const auto& renderer : model->FindAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
    const Weak<SceneObject> object = renderer->Object();
    // The parent is checked too, since a part's mesh may sit one level below its tagged root.
    const bool isPart = object->HasTag(kPartTag) || (object->Parent() && object->Parent()->HasTag(kPartTag));
    if (!isPart) renderer->SetSharedMaterial(material);
  }
}

void PetAppearance::Release() {
  // The list is emptied as it is read, so a second Release gives nothing back twice.
  for (const String& id : std::exchange(heldDownloads, {})) DownloadManager::ReleaseResource(id);
  // A download still under way no longer matches this field, so it does not dress the model after
  // the release.
  avatarAccents = nullptr;
  petColors = nullptr;
  fabric = mask = bump = nullptr;
}

}  // namespace pelluna
