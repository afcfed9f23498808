#pragma once

#include <set>
#include <string>

#include "engine/assets/Bundle.h"

namespace pelluna {

/// A delivered asset as a server hands it out.
struct Delivery {
  std::string id;
  Bytes bytes;

  /// `used` are the folded paths of all that `file` refers to.
  static Delivery Make(Bundle& sources, Bundle::File& file, const std::set<std::string>& used);
  /// What the manifest says of the asset at this path.
  static std::string NameOf(const std::string& path);
  static std::string KindOf(const std::string& path);
};

}  // namespace pelluna
