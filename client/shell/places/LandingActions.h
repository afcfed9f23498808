#pragma once

#include "client/shell/places/LandingActionData.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

/// A task that runs once on the root of a place that has just loaded.
class BaseLandingAction : public BaseController {
 public:
  virtual void Execute() = 0;
  /// Gives up whatever the action is waiting for.
  virtual void CleanUp();
  void OnDestroy() override { CleanUp(); }

  LandingActionData data;

 protected:
  /// Calls OnLoadingScreenFinished, once.
  void AwaitLoadingScreen();
  virtual void OnLoadingScreenFinished() {}

 private:
  void StopListening();
};

/// Lets the player choose a room for a baby, once the home's recipient of waiting babies is there.
class PlaceBabyLandingAction final : public BaseLandingAction {
 public:
  void Execute() override { StartRoutine(FindRecipient()); }

 private:
  Routine FindRecipient();
};

/// Puts the pet beside the shop's keeper, and starts the talk.
class MirabelGemOfferLandingAction final : public BaseLandingAction {
 public:
  void Execute() override { StartRoutine(WalkUpToKeeper()); }

 private:
  Routine WalkUpToKeeper();
};

/// Moves a pet on to its next stage of life.
class GrowBabyLandingAction final : public BaseLandingAction {
 public:
  void Execute() override { AwaitLoadingScreen(); }

 private:
  void OnLoadingScreenFinished() override;
};

/// Opens the store that has the landing tag.
class PurchaseLandingOffer final : public BaseLandingAction {
 public:
  void Execute() override { AwaitLoadingScreen(); }

 private:
  void OnLoadingScreenFinished() override { StartRoutine(OpenStore()); }
  Routine OpenStore();
};

}  // namespace pelluna
