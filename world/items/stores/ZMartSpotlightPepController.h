#pragma once

#include "client/account/news/AnnouncementController.h"

namespace pelluna {

/// An announcement in the general store's spotlight, whose toggle follows its selection.
class ZMartSpotlightPepController : public AnnouncementController {
 public:
  void Initialize(const Ref<PlxAnnouncement>& shown) override;
  void Select() override;
  void Deselect() override;

 private:
  void SetToggle(bool isOn) const;
};

}  // namespace pelluna
