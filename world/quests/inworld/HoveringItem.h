#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "core/math/Random.h"
#include "engine/tween/TweenSequence.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerQuest;
class QuestController;
class RawPicture;
class UiRect;
struct EventSettings;

/// A picture or a small model that floats across the main canvas for a quest, in the direction that the quest's
/// settings name. When the flight ends, the quest takes its things away.
class HoveringItem : public BaseController, public IQuestView {
 public:
  static void Describe(Type<HoveringItem>& type);

  void Initialize(const Weak<QuestController>& controller, bool newQuest) override;
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;

  /// Where the flight begins and the moves that follow, for a canvas of that size.
  struct Move {
    Vector3 to;
    float seconds = 0;
    /// Stays where it is for that long instead.
    bool hold = false;
  };
  struct Flight {
    Vector3 start;
    List<Move> moves;
  };
  static Flight PlanFlight(const EventSettings& settings, float width, float height, float sizeOffset,
                           float peekDistance, Random& random);
  /// What a wavy flight adds to the position at that time.
  static Vector3 Wave(const EventSettings& settings, float time);

 protected:
  Promise<> SetUp();
  bool IsStillShown() const;
  void StartClickEvent();

  Weak<RawPicture> image;
  Weak<SceneObject> modelParent;
  Ref<EventSettings> settings;
  Weak<QuestController> questController;
  float sizeOffset = 50;
  float peekDistance = 500;
  Weak<UiRect> canvasTransform;
  Weak<UiRect> myTransform;

 private:
  TweenSequence flight;
  bool flying = false;
};

/// A floating item that a tap collects: the quest gets its reward item and the item goes.
class ClickEvent : public HoveringItem {
 public:
  /// The item that a tap adds to the quest.
  static constexpr PlxOID kRewardItemId{4, 6, 0, 9267910};

  static void Describe(Type<ClickEvent>& type);

  void Initialize(const Weak<QuestController>& controller, bool newQuest) override;
  virtual void OnClick();
  void OnDestroy() override;

 private:
  void OnQuestCompleted(Ref<PlxPlayerQuest> finished);
};

}  // namespace pelluna
