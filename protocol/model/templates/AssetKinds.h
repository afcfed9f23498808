#pragma once

namespace pelluna {

/// The keys of a template's asset map.
struct AssetKinds {
  static constexpr const char* kJson = "JSON";
  static constexpr const char* kPng = "Image_PNG";
  /// A picture inside a bundle.
  static constexpr const char* kBundledPicture = "Image_Prefab";
  static constexpr const char* kSky = "Skybox";

  // The servers' data decides these four.
  static constexpr const char* kTemplate = "Template3D";
  static constexpr const char* kScene = "Scene";
  static constexpr const char* kMusic = "Music";
  static constexpr const char* kAmbience = "Ambience";
};

}  // namespace pelluna
