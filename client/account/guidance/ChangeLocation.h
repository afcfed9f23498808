#pragma once

#include "client/shell/dialogs/OkCancelUIScript.h"

namespace pelluna {

class Label;

/// Asks whether the player wants to go to another place. Whoever opens it takes them there.
class ChangeLocation : public OkCancelUIScript {
 public:
  static void Describe(Type<ChangeLocation>& type);

  Weak<Label> locationtext;
};

}  // namespace pelluna
