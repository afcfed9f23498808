#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/async/Promise.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class AnnouncementController;
class AnnouncementServices;
class Button;
class Label;
class PlxAnnouncement;
class RawPicture;
struct AnnouncementSettings;
struct Destination;

/// Shows the server's announcements of one kind in turn, with an item for each as its children.
class AnnouncementsController : public NodeController {
 public:
  static void Describe(Type<AnnouncementsController>& type);

  void SelectActiveObject(Weak<AnnouncementController> item);
  void StopAndSelectActiveObject(Weak<AnnouncementController> item);
  void StopCarousel() { stopProgress = true; }
  void OnGo();
  Promise<> MarkSurveyAnswered(PlxOID surveyId, int16_t surveyAnswer = -1);

  void Start() override;
  void OnEnable() override;

 private:
  Routine RunCarousel();
  Promise<> ShowPicture(Ref<PlxAnnouncement> announcement);
  Promise<> ShowIcon(Ref<PlxAnnouncement> announcement);
  Promise<> ShowSettings(Ref<PlxAnnouncement> announcement);
  void ShowText(const String& text);
  void ShowSurvey(const AnnouncementSettings& settings);

  Weak<SceneObject> announcementTreatment;
  Weak<RawPicture> announcementImage;
  Weak<Label> announcementText;
  Weak<RawPicture> announcementIcon;
  Weak<Button> goButton;
  /// How the names of the kinds to show begin.
  String announcementsFilter = "Login";
  bool cancelWhenNoData = true;
  Weak<SceneObject> surveyTreatment;
  Weak<Label> surveyQuestion;
  String templatePath = "UI/Controls/WhatsNewItem";

  Ref<AnnouncementServices> services;
  Ref<PlxAnnouncement> selectedObject;
  List<Ref<Destination>> selectedObjectDestinations;
  Weak<AnnouncementController> lastAnnouncement;
  int currentAnnouncement = 0;
  bool stopProgress = false;
  /// The carousel has started, and has turned to `currentAnnouncement` once it is past its first wait.
  bool carouselStarted = false;
  bool carouselTurning = false;
};

}  // namespace pelluna
