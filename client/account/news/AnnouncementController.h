#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class Control;
class PlxAnnouncement;

/// What stands for one announcement in a carousel.
class IAnnouncementView {
 public:
  virtual ~IAnnouncementView() = default;
  virtual void Initialize(const Ref<PlxAnnouncement>& announcement) = 0;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
};

/// An item of the carousel of the AnnouncementsController above it.
class AnnouncementController : public BaseController, public IAnnouncementView {
 public:
  static void Describe(Type<AnnouncementController>& type);

  void Initialize(const Ref<PlxAnnouncement>& shown) override;
  void Select() override;
  void Deselect() override {}
  virtual void OnClick();

  const Ref<PlxAnnouncement>& Announcement() const { return announcement; }

 protected:
  Ref<PlxAnnouncement> announcement;
  /// A toggle is switched on while the item is selected.
  Weak<Control> selectable;
};

}  // namespace pelluna
