#pragma once

#include <optional>

#include "client/shell/widgets/CursorOver.h"
#include "core/async/Promise.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

/// A placed box that a tap opens. The server turns it into its contents, which the award window shows.
class GiftboxController : public CursorOver, public PointerDownHandler, public PointerUpHandler {
 public:
  static void Describe(Type<GiftboxController>& type);

  void OnCreate() override;
  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;

 protected:
  virtual Promise<> ConsumeItem(Ref<PlxPlayerItem> item);

 private:
  float consumptionDelay = 3;
  float startTime = 0;
  std::optional<float> lastClickTime;
};

/// A gift box whose contents the player chooses.
class GiftPickBoxController : public GiftboxController {
 protected:
  Promise<> ConsumeItem(Ref<PlxPlayerItem> item) override;

 private:
  Promise<> OnSelection(PlxOID selection);

  Ref<PlxPlayerItem> playerItem;
};

}  // namespace pelluna
