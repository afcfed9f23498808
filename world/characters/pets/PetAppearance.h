#pragma once

#include "client/shell/assets/DownloadManager.h"
#include "client/shell/assets/TextureBundle.h"
#include "protocol/model/templates/PlxAvatarAccent.h"

namespace pelluna {

class Material;
struct PetColorPalette;

/// Makes the coat of one pet model out of its accents: pictures that the pet shader lays over one another and dyes from
/// the palette, reflective layers that are merged beforehand, and small models that hang on the skeleton.
class PetAppearance : public Counted {
 public:
  using Accents = List<Ref<PlxAvatarAccent>>;
  /// By the id of their accent.
  using Pictures = DownloadManager::Group<TextureBundle>;

  explicit PetAppearance(const Weak<SceneObject>& model);
  ~PetAppearance() override;

  /// Downloads and composes. Resolves also when that fails, and the model then looks as it did.
  Promise<> ReplacePetTexture(Accents accents);
  /// Composes at once, from pictures that the caller has loaded.
  void ReplacePetTexture(const Accents& accents, const Ref<PetColorPalette>& colors, const Pictures& pictures);
  /// Gives the downloads back and lets go of all that was made.
  void Release();

  /// What the shader calls the layer of an accent slot. None outside 1 to 10.
  static String GetAccentTypeName(int type);
  /// A clear square without mipmaps.
  static Ref<Texture> GetTextureForReflection(int size);

 private:
  void ReadPalette(const String& json);
  void AttachPart(const Ref<PlxAsset>& asset, const Ref<Template>& part);
  void HandleAccentTextureAssets(const Pictures& pictures);
  void Dye(Material& material, std::string_view layer) const;
  void Wear(const Ref<Material>& material) const;

  Weak<SceneObject> model;
  Accents avatarAccents;
  Ref<PetColorPalette> petColors;
  /// The delivery ids of what the download manager counts as in use.
  List<String> heldDownloads;
  // The reflective layers.
  Ref<Texture> fabric;
  Ref<Texture> mask;
  Ref<Texture> bump;
};

}  // namespace pelluna
