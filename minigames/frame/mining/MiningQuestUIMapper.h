#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "core/collections/List.h"
#include "engine/scene/Routine.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class InworldQuestController;
class Label;
class PlxPlayerQuestObject;
class RawPicture;

/// The panel of the mining quest: a slot fills with the picture of each gem or piece of slag that the pet breaks out
/// of a rock, a short notice tells of each new find, and the gem shop's gem of the day shows beside them. It hides
/// itself a little after the third find.
class MiningQuestUIMapper : public BaseController, public IQuestView {
 public:
  static void Describe(Type<MiningQuestUIMapper>& type);

  /// The gem shop, whose buy-back offers tag the gem of the day.
  static constexpr PlxOID kGemOfTheDayStore{4, 72, 0, 9596273};
  static constexpr int kSlots = 3;
  static constexpr float kNoticeDelay = 0.5f;
  static constexpr float kNoticeSeconds = 3;
  static constexpr float kHideDelay = 3.5f;

  void Start() override;
  void OnDestroy() override;

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override;

  void QuestController_OnQuestItemAdded(Ref<PlxPlayerQuestObject> item, int delta);
  void DisplayItem(const Ref<PlxPlayerQuestObject>& item, int delta, bool justFound);

  int CurrentGem() const { return currentGem; }
  const Weak<SceneObject>& CurrentShownGem() const { return currentShownGem; }

 private:
  Promise<> PopulateZeroState(List<Ref<PlxPlayerQuestObject>> items);
  Promise<> ShowGemOfTheDay();
  void Popup(const Ref<PlxPlayerQuestObject>& item);
  Promise<> ShowGemName(Ref<PlxPlayerQuestObject> item);
  Routine EnableObject(Weak<SceneObject> object);
  Routine WaitToHide();
  void Listen(bool listen);

  List<Weak<RawPicture>> gems = List<Weak<RawPicture>>::Create();
  Weak<RawPicture> gemOfTheDay;
  Weak<SceneObject> gotGem;
  Weak<SceneObject> gotSlag;
  Weak<RawPicture> gemImage;
  Weak<Label> gemName;
  Weak<RawPicture> slagImage;
  Weak<SceneObject> currentShownGem;
  int currentGem = 0;
  Weak<InworldQuestController> questController;
  RoutineHandle waitToHide;
};

}  // namespace pelluna
