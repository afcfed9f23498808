/*
 * Builds a wire record with a single field from a string, and maps a none string to a null
 * reference instead of an empty record.
 */
#include "protocol/model/players/PlxEncryptedString.h"

#include "protocol/codec/Wire.h"
#include "protocol/util/PlxTextUtils.h"

namespace pelluna {

void PlxEncryptedString::Fields(Wire& wire) { wire(text); }

Ref<PlxEncryptedString> PlxEncryptedString::Create(const String& plainText) {
  if (plainText.IsNone()) return nullptr;
  return New<PlxEncryptedString>(plainText);
}

Bytes PlxEncryptedString::Encrypt(const String& plainText) { return PlxTextUtils::GetBytes(plainText); }

}  // namespace pelluna
