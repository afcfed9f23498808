#pragma once

#include "core/collections/List.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class IDestination;
struct Destination;
struct PointerEvent;

/// Lies over the hole of the tutorial overlay, and has the target take its step when it is pressed.
class TutorialMaskedInputLayer : public Component, public PointerClickHandler {
 public:
  void Initialize(const Weak<IDestination>& target, const List<Ref<Destination>>& wholePath,
                  const Ref<Destination>& next);
  void OnPointerClick(const Ref<PointerEvent>& event) override;

 private:
  Weak<IDestination> buttonReference;
  List<Ref<Destination>> path;
  Ref<Destination> nextDestination;
};

}  // namespace pelluna
