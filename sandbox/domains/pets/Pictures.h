#pragma once

#include "core/data/Bytes.h"
#include "protocol/codec/Wire.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// A picture that a player uploaded from the photo booth.
struct UploadedPicture : PlxTransportObject {
  String name;
  std::optional<Bytes> png;
  /// The pet in the picture, and the quest of the booth.
  PlxOID pet;
  PlxOID quest;
  std::optional<DateTime> uploaded;

  void Fields(Wire& wire) override { wire(name, png, pet, quest, uploaded); }
};

/// A player's uploaded pictures, oldest first.
struct Pictures : PlxTransportObject {
  static constexpr const char* kName = "pictures";
  /// The most that one upload may be, in bytes.
  static constexpr size_t kMostBytes = 4 << 20;
  static constexpr int kMostSide = 8192;
  /// The most pictures kept for a player: an upload past them lets the oldest go.
  static constexpr int kMostKept = 20;

  List<Ref<UploadedPicture>> pictures;

  void Fields(Wire& wire) override { wire(pictures); }
};

/// Whether the bytes are a whole PNG: the signature, then chunks whose lengths fit and whose checksums hold, the first
/// a header of a picture no wider or higher than `Pictures::kMostSide`, and among them an end. Chunks may follow the
/// end, as the client's stamp does.
bool IsSoundPng(ByteView file);
/// The description without separators, "..", braces and control characters, as a picture's name; never empty.
String SafePictureName(const String& description);

}  // namespace pelluna::sandbox
