#pragma once

#include "core/object/Event.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class Label;

/// A cheer that floats over the pads for everyone at the party, with the name of who sent it.
class KindleGalaCheer : public BaseController {
 public:
  static void Describe(Type<KindleGalaCheer>& type);

  void SetData(PlxOID senderId);
  /// Called by the icon's own animation at its end.
  void Animation_OnAnimationEnding();

  Event<> OnAnimationEnd;

 private:
  Weak<Label> text;
  List<Weak<SceneObject>> optionsPreafab;
};

}  // namespace pelluna
