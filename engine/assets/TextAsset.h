#pragma once

#include <string>
#include <utility>

#include "engine/scene/Asset.h"

namespace pelluna {

/// The contents of a .json, .xml, .txt, .csv or .bytes file.
class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string text) : text(std::move(text)) {}

  const std::string& Text() const { return text; }

 private:
  std::string text;
};

}  // namespace pelluna
