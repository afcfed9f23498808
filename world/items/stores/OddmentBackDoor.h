#pragma once

#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The back door of the curiosity shop, open while the shop's rare offer can be bought.
class OddmentBackDoor : public BaseController {
 public:
  static constexpr PlxOID kStore{4, 72, 0, 9596270};
  static constexpr PlxOID kCategory{4, 88, 0, 9294412};

  static void Describe(Type<OddmentBackDoor>& type);

  void UpdateDisplay(bool = true);

  void Start() override;
  void OnDestroy() override;

 private:
  void Show(bool isOpen);

  Weak<SceneObject> DoorOn;
  Weak<SceneObject> DoorOff;
};

}  // namespace pelluna
