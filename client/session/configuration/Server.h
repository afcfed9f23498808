#pragma once

#include "core/data/JsonFields.h"

namespace pelluna {

/// A user server that the player can choose.
struct Server : Counted {
  /// Where a server without an address is looked for, whatever its port.
  static constexpr const char* kDefaultHost = "localhost";
  static constexpr int kDefaultPort = 80;

  String name;
  String url;
  int port = 0;
  bool allowNewRegistrations = true;
  String environment;  ///< For analytics.
  // The public key under which credentials travel to it. The two numbers are big-endian, in Base64.
  String keyModulus;
  String keyExponent;
  int64_t keyId = 0;

  void Fields(JsonFields& json) {
    json("name", name)("url", url)("port", port)("allowNewRegistrations", allowNewRegistrations);
    json("environment", environment)("keyModulus", keyModulus)("keyExponent", keyExponent)("keyId", keyId);
  }
};

}  // namespace pelluna
