#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"

namespace pelluna {

/// A protected text as it travels. It never holds the plain text.
class PlxEncryptedString : public PlxTransportObject {
 public:
  std::optional<Bytes> text;

  PlxEncryptedString() = default;
  explicit PlxEncryptedString(const String& plainText) : text(Encrypt(plainText)) {}

  /// None for none.
  static Ref<PlxEncryptedString> Create(const String& plainText);
  static Bytes Encrypt(const String& plainText);

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
