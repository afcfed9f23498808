#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/WirePairs.h"

namespace pelluna::sandbox {

/// What a player has read, and what they have told us.
struct Correspondence : PlxTransportObject {
  static constexpr const char* kName = "correspondence";
  /// The most comments kept: a comment past them lets the oldest go.
  static constexpr int kMostComments = 50;
  List<Ref<PlxOIDIntPair>> readAnnouncements;  // with the survey's answer
  List<String> comments;

  void Fields(Wire& wire) override { wire(readAnnouncements, comments); }
};

/// What the sandbox says of the client's version: the newest revision and whether it is mandatory, "18342.true".
struct NewestClient {
  String version = "0.false";
};

}  // namespace pelluna::sandbox
