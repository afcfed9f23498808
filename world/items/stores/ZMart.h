#pragma once

#include "client/account/guidance/IDestination.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// The general store's dialog, which can turn into its sell panel.
class ZMart : public Component, public IDestination {
 public:
  static void Describe(Type<ZMart>& type);

  void OnSell();

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) override;
  /// There is no tutorial step here.
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;

 private:
  Weak<SceneObject> sellPanel;
  Weak<SceneObject> displayPanel;
};

}  // namespace pelluna
