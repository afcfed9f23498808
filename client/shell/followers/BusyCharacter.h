#pragma once

#include "client/shell/followers/SpriteObjectFollower.h"

namespace pelluna {

class SpriteRenderer;

/// The sign over a pet that says what its player is busy with.
class BusyCharacter : public SpriteObjectFollower {
 public:
  static void Describe(Type<BusyCharacter>& type);

  void SetImage(const String& statusIcon);

 private:
  Weak<SpriteRenderer> image;
};

}  // namespace pelluna
