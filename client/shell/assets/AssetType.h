#pragma once

#include <string_view>
#include <type_traits>

#include "core/data/JsonFields.h"
#include "core/object/Ref.h"

namespace pelluna {

class AudioClip;
class Bundle;
class HttpRequest;
class Template;
class Texture;
class TextureBundle;

/// What a download is to be turned into. This decides how it is opened, whatever kind the server says that it is.
struct AssetType {
  enum class Kind { None, Request, Bundle, TextureBundle, Texture, AudioClip, Template, Record };

  /// Any class that is not one of the engine's is a record, which is read from JSON.
  template <class T>
  static AssetType Of() {
    if constexpr (std::is_same_v<T, HttpRequest>) {
      return {Kind::Request};
    } else if constexpr (std::is_same_v<T, Bundle>) {
      return {Kind::Bundle};
    } else if constexpr (std::is_same_v<T, TextureBundle>) {
      return {Kind::TextureBundle};
    } else if constexpr (std::is_same_v<T, Texture>) {
      return {Kind::Texture};
    } else if constexpr (std::is_same_v<T, AudioClip>) {
      return {Kind::AudioClip};
    } else if constexpr (std::is_same_v<T, Template>) {
      return {Kind::Template};
    } else {
      return {Kind::Record, [](std::string_view text) -> Ref<Counted> { return FromJson<Ref<T>>(text); }};
    }
  }

  /// Whether the download is a bundle, which the device keeps.
  bool IsBundled() const {
    return kind == Kind::Bundle || kind == Kind::AudioClip || kind == Kind::Template || kind == Kind::TextureBundle;
  }
  /// Whether the result stays in memory for later requests: a picture is decoded once for all that show it.
  bool IsShared() const { return kind == Kind::Template || kind == Kind::TextureBundle || kind == Kind::Texture; }

  Kind kind = Kind::None;
  Ref<Counted> (*readRecord)(std::string_view json) = nullptr;
};

}  // namespace pelluna
