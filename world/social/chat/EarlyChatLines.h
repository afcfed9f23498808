#pragma once

#include <vector>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The public lines of players whose pets are still being built, kept so that the pet can say them once it stands.
/// A line waits a short while; what has waited longer is dropped, and so is the oldest beyond a handful a player.
class EarlyChatLines {
 public:
  static constexpr float kLifetime = 10;
  static constexpr int kMostPerSpeaker = 8;

  void Hold(PlxOID speaker, const String& line, float now);
  /// The speaker's lines that are still fresh, oldest first; none are held for that speaker afterwards.
  List<String> Take(PlxOID speaker, float now);

 private:
  struct Line {
    PlxOID speaker;
    String text;
    float heldAt = 0;
  };

  void DropStale(float now);

  std::vector<Line> lines;
};

}  // namespace pelluna
