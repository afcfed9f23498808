/*
 * Shows a set of announcements as a carousel that turns by itself until it is stopped. Start
 * creates an item for each announcement and selects the first; from then on a routine selects the
 * next at a fixed interval. Every selection, whether by the routine or by a click, travels up from
 * the item to SelectActiveObject, which loads picture, texts and icon side by side. Because these
 * loads can finish after the selection has moved on, selectedObject serves as the mark by which
 * late results are recognized.
 */
#include "client/account/news/AnnouncementsController.h"

#include "client/account/guidance/DestinationController.h"
#include "client/account/news/AnnouncementController.h"
#include "client/account/news/WhatsNewSurvey.h"
#include "client/services/reference/AnnouncementServices.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionContext.h"
#include "client/session/settings/AnnouncementSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "engine/ui/layout/AspectFitter.h"
#include "protocol/model/notifications/PlxAnnouncementType.h"

namespace pelluna {
namespace {

constexpr float kTurnSeconds = 5;
constexpr int16_t kNoAnswer = -1;

String KindOf(const PlxAnnouncement& announcement) { return announcement.type ? announcement.type->typeName : nullptr; }

}  // namespace

PELLUNA_COMPONENT(AnnouncementsController);

void AnnouncementsController::Describe(Type<AnnouncementsController>& type) {
  using Self = AnnouncementsController;
  type.Field("announcementTreatment", &Self::announcementTreatment);
  type.Field("announcementImage", &Self::announcementImage).Field("announcementText", &Self::announcementText);
  type.Field("announcementIcon", &Self::announcementIcon).Field("goButton", &Self::goButton);
  type.Field("announcementsFilter", &Self::announcementsFilter).Field("cancelWhenNoData", &Self::cancelWhenNoData);
  type.Field("surveyTreatment", &Self::surveyTreatment).Field("surveyQuestion", &Self::surveyQuestion);
  type.Field("templatePath", &Self::templatePath);
  type.Operation("SelectActiveObject", &Self::SelectActiveObject);
  type.Operation("StopAndSelectActiveObject", &Self::StopAndSelectActiveObject);
  type.Operation("StopCarousel", &Self::StopCarousel).Operation("OnGo", &Self::OnGo);
}

void AnnouncementsController::Start() {
  services = GetSessionContext()->GetService<AnnouncementServices>();
  if (surveyTreatment) surveyTreatment->SetActive(false);
  const auto announcements = services->GetFilteredCollection(announcementsFilter);
  // With nothing to show, carouselStarted stays false, so a later OnEnable does not start a
  // routine over an empty list.
  if (announcements.IsEmpty()) {
    if (cancelWhenNoData) Object()->SendUp("OnCancel");
    return;
  }

  const auto itemTemplate = Resources::Load<Template>(templatePath);
  for (const Ref<PlxAnnouncement>& announcement : announcements) {
    const Weak<SceneObject> item = Instantiate(itemTemplate, Object());
    item->GetComponent<IAnnouncementView>()->Initialize(announcement);
    AddObject(announcement->oid, item);
  }
  // Selecting the item sends SelectActiveObject back up to this object, which fills the display
  // before the first turn.
  GetObjects().First()->GetComponent<IAnnouncementView>()->Select();
  // Tells OnEnable that the items exist. Enabling before this point must not start a routine of
  // its own.
  carouselStarted = true;
  StartRoutine(RunCarousel());
}

void AnnouncementsController::OnEnable() {
  // Hiding the panel, as a store does with its spotlight when another category is chosen, ends the carousel with the
  // object; shown again, it goes on turning from the next announcement, unless the player stopped it.
  if (!carouselStarted || stopProgress) return;
  // Once turning, the current item has already had its showing, so move on; with 3 items, index 2
  // wraps to 0. If the panel was hidden during the initial wait, the index stays where it is.
  if (carouselTurning) currentAnnouncement = (currentAnnouncement + 1) % GetObjects().Count();
  StartRoutine(RunCarousel());
}

Routine AnnouncementsController::RunCarousel() {
  // Gives the item that is already on display its time before the loop selects anything.
  co_await Seconds(kTurnSeconds);
  const List<Weak<SceneObject>> items = GetObjects();
  // Tested after the wait as well, so a stop that comes during it ends the routine without another
  // selection.
  while (!stopProgress) {
    carouselTurning = true;
    // Must precede Select, which leads to SelectActiveObject and there replaces lastAnnouncement
    // with the new item.
    if (lastAnnouncement) lastAnnouncement->Deselect();
    items[currentAnnouncement]->GetComponent<IAnnouncementView>()->Select();
    co_await Seconds(kTurnSeconds);
    currentAnnouncement = (currentAnnouncement + 1) % items.Count();
  }
}

void AnnouncementsController::StopAndSelectActiveObject(Weak<AnnouncementController> item) {
  // Stopping comes first, so the item the player picked is not replaced at the next turn.
  StopCarousel();
  SelectActiveObject(item);
}

void AnnouncementsController::SelectActiveObject(Weak<AnnouncementController> item) {
  // Compared by oid, so selecting the announcement already on display does not clear and reload
  // it.
  if (selectedObject && selectedObject->oid == item->Announcement()->oid) return;
  // Set before the loads start, since ShowIcon and ShowSettings compare against it when their
  // downloads finish.
  selectedObject = item->Announcement();
  if (lastAnnouncement) lastAnnouncement->Deselect();
  lastAnnouncement = item;
  ShowPicture(selectedObject);
  ShowSettings(selectedObject);
  ShowIcon(selectedObject);
}

Promise<> AnnouncementsController::ShowPicture(Ref<PlxAnnouncement> announcement) {
  // Clears the previous picture so that it does not stand beside the new text during the download.
  announcementImage->SetTexture(nullptr);
  co_await DownloadManager::LoadDefaultRawImage(announcement, announcementImage);
  const Ref<Texture> picture = announcementImage->GetTexture();
  // A picture of 1600 by 800 gives a ratio of 2. The casts matter: integer division would turn 800
  // by 1600 into 0.
  if (const auto fitter = announcementImage->GetComponent<AspectFitter>(); fitter && picture)
    fitter->SetRatio(static_cast<float>(picture->Width()) / static_cast<float>(picture->Height()));
}

Promise<> AnnouncementsController::ShowIcon(Ref<PlxAnnouncement> announcement) {
  if (!announcementIcon) co_return;
  bool loaded = false;
  if (announcement->type)
    loaded = co_await DownloadManager::LoadDefaultRawImage(announcement->type, announcementIcon).Succeeds();
  // Another announcement may have been selected during the download; its icon state must not be
  // overwritten by this one.
  if (announcement != selectedObject) co_return;
  announcementIcon->SetEnabled(loaded);
  // An announcement without a type ends up here too, because loaded is still false.
  if (!loaded) announcementIcon->SetTexture(nullptr);
}

Promise<> AnnouncementsController::ShowSettings(Ref<PlxAnnouncement> announcement) {
  // Nothing of the announcement before may stay if this one has no settings.
  ShowText("");
  goButton->Object()->SetActive(false);
  // If this load is rejected, the coroutine ends here and leaves the text empty and the button
  // hidden, as set above.
  const auto settings = co_await DownloadManager::LoadFirst<AnnouncementSettings>(announcement, AssetKinds::kJson);
  if (announcement != selectedObject) co_return;

  // A survey without answers is shown as plain text, since there would be nothing to choose.
  if (KindOf(*announcement) == "Login.Survey" && !settings->surveyAnswers.IsEmpty()) {
    ShowSurvey(*settings);
  } else {
    ShowText(settings->description);
    // Displaying the text counts as reading it, so it is marked at once, unless that has happened
    // this session. A survey is not marked here; that is left to MarkSurveyAnswered.
    if (!announcement->isReadThisSession) services->MarkAnnouncement(announcement->oid, true, kNoAnswer);
  }
  selectedObjectDestinations = settings->destinations;
  // The button returns only when there is somewhere to go.
  goButton->Object()->SetActive(!selectedObjectDestinations.IsEmpty());
}

void AnnouncementsController::ShowText(const String& text) {
  if (surveyTreatment) surveyTreatment->SetActive(false);
  announcementTreatment->SetActive(true);
  announcementText->SetText(text);
}

// Reads selectedObject directly, which is sound because ShowSettings has just checked that it is
// still the announcement whose settings are passed in.
void AnnouncementsController::ShowSurvey(const AnnouncementSettings& settings) {
  surveyTreatment->SetActive(true);
  announcementTreatment->SetActive(false);
  surveyQuestion->SetText(settings.description);
  const auto survey = surveyTreatment->GetComponent<WhatsNewSurvey>();
  // The id and parent are in place before Init, which also receives the read state and the earlier
  // answer.
  survey->SetId(selectedObject->oid);
  survey->SetParentController(this);
  survey->Init(settings.surveyAnswers, selectedObject->isReadThisSession, selectedObject->surveyAnswer);
}

void AnnouncementsController::OnGo() {
  // The flag that closes an empty panel in Start also decides whether following a destination
  // closes it.
  if (cancelWhenNoData) Object()->SendUp("OnCancel");
  DestinationController::AddNewDestination(selectedObjectDestinations, false);
  AnalyticsUtility::OnClick(KindOf(*selectedObject), "Go");
}

// Returns the service's promise, so the caller can tell whether the answer was accepted.
Promise<> AnnouncementsController::MarkSurveyAnswered(PlxOID surveyId, int16_t surveyAnswer) {
  return services->MarkAnnouncement(surveyId, true, surveyAnswer);
}

}  // namespace pelluna
