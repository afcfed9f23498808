#include "client/session/DevicePassword.h"

#include "core/crypto/Hash.h"
#include "core/crypto/SecureRandom.h"
#include "core/system/Files.h"
#include "engine/platform/Profile.h"

namespace pelluna {
namespace {

/// In a file that only the user can read. The keyring will not do: where there is none, the account would be lost with
/// the end of the program.
Bytes DeviceSecret() {
  const std::string path = Files::Join(Profile::DataFolder(), "device-secret");
  // Never replaced, even by a second copy of the game that starts at the same moment: the account needs the first.
  if (!Files::Exists(path)) Files::WriteBytesIfNew(path, SecureRandom::NextBytes(32), Files::Access::OwnerOnly);
  return Files::ReadBytes(path);
}

}  // namespace

String DevicePassword() {
  const Bytes digest = Hash::Sha256(DeviceSecret());
  uint32_t bits = 0;
  for (size_t index = 0; index < sizeof bits; ++index) bits = bits << 8 | digest[index];
  return std::to_string(static_cast<int32_t>(bits));
}

}  // namespace pelluna
