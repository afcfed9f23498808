#pragma once

#include "core/object/CallbackDelegate.h"
#include "world/quests/inworld/HoveringItem.h"

namespace pelluna {

/// A reminder's pop-in: a tap opens its offer, and then counts as the click event's tap. Whoever made it hears, through
/// the click callback, when the offer closes, or when the pop-in goes without having opened it.
class OfferEvent : public ClickEvent {
 public:
  void OnClick() override;
  /// Opens the offer; each kind of reminder says what it is.
  virtual Promise<Weak<SceneObject>> InstantiateOffer();
  void OnClickCallback(const CallbackDelegate<>& callback) { onClickCallback = callback; }
  bool OpenedOffer() const { return instantiateOffer; }

  void OnDestroy() override;

 protected:
  CallbackDelegate<> onClickCallback;
  bool instantiateOffer = false;

 private:
  bool clicked = false;
};

}  // namespace pelluna
