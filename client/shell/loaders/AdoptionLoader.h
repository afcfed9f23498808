#pragma once

#include "client/account/tutorial/ITutorialView.h"
#include "client/shell/loaders/BaseLoader.h"

namespace pelluna {

/// Loads the adoption area for the tutorial, without a move on the servers.
class AdoptionLoader final : public BaseLoader, public ITutorialView {
 public:
  static constexpr PlxOID kTargetZone{4, 16, 0, 9307467};

  void Initialize(const Weak<TutorialStateMachine>& tutorial) override { controller = tutorial; }
  void Start() override;

 private:
  Promise<> Load();
  void OnAdoptionLoaded();

  Weak<TutorialStateMachine> controller;
};

}  // namespace pelluna
