#pragma once

#include "core/diagnostics/Failure.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxPlayerAvatar;

/// The base of the controllers that lead through an adoption.
class AdoptionControllerBase : public BaseController {
 public:
  void OnPetPurchasedFromNPCShop(const Ref<PlxPlayerAvatar>& pet) { NotBuiltYet("naming a bought pet"); }
};

}  // namespace pelluna
