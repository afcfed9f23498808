#pragma once

#include "engine/ui/UiComponent.h"

namespace pelluna {

/// Keeps a child of a full-screen object clear of notches and rounded corners.
class SafeArea final : public UiComponent {
 public:
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace pelluna
