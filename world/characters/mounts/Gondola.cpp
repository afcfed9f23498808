#include "engine/scene/Component.h"

namespace pelluna {

/// Hangs upright from the wheel that is its parent.
class Gondola : public Component {
 public:
  void LateUpdate() override { Object()->SetLocalRotation(Object()->Parent()->LocalRotation().Inverse()); }
};

PELLUNA_COMPONENT(Gondola);

}  // namespace pelluna
