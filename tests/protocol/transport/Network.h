#pragma once

#include <chrono>
#include <thread>

#include "core/crypto/RsaKey.h"
#include "core/data/Encoding.h"
#include "protocol/util/PlxTextUtils.h"

namespace pelluna {

namespace samples {

/// Polls until `condition` holds. The limit only keeps a broken test from hanging.
bool Eventually(auto condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

/// Makes a key pair and gives its public half to the client.
inline RsaKey ConfigureKey(int64_t id = 77) {
  RsaKey key = RsaKey::Generate(512);
  PlxTextUtils::Configure(Base64::Encode(key.Modulus()), Base64::Encode(key.Exponent()), id);
  return key;
}

}  // namespace samples

}  // namespace pelluna
