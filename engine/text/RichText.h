#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/Color.h"

namespace pelluna {

struct TextStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeThrough = false;
  std::optional<Color> color;
  /// The type size is sizeFactor times the label's size, plus sizeOffset.
  float sizeFactor = 1;
  float sizeOffset = 0;

  float SizeAt(float baseSize) const { return baseSize * sizeFactor + sizeOffset; }
};

/// Characters with their styles. Each run lasts until its `end`, and starts where the one before it ended.
struct RichText {
  struct Run {
    int end = 0;
    TextStyle style;
  };

  std::u32string characters;
  std::vector<Run> runs;

  static RichText Plain(std::string_view text);
  /// Understands <b>, <i>, <u>, <s>, <br>, <color=#f80 or red>, <size=40 or 150% or +4> and <noparse>.
  /// Anything else between angle brackets is shown as it stands.
  static RichText Parse(std::string_view markup);
};

}  // namespace pelluna
