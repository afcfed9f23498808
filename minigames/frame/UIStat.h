#pragma once

#include "core/object/Event.h"
#include "engine/tween/Tween.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsKinds.h"

namespace pelluna {

class Label;
class RawPicture;
class UIStatDropDown;

/// The counter of one of the player's statistics, such as a currency. It counts up or down to each new value.
class UIStat : public BaseController {
 public:
  static void Describe(Type<UIStat>& type);
  void OnCreate() override;
  void Start() override;

  const Ref<PlxPlayerStats>& GetStat() const { return stat; }

  /// With the new level.
  Event<int> OnStatsChanged;

 private:
  /// Shows the signed-in player's statistic as it stands; false when nobody is signed in.
  bool ShowStat();
  void UpdateData(Ref<PlxPlayerStats> updatedStats, int delta, String contextTag);
  void UpdateAmount(int value);
  void PlayHeartAnimation();

  // These two are optional.
  Weak<UIStatDropDown> deltaDropDown;
  Weak<RawPicture> icon;
  Weak<Label> amount;
  /// The seconds that a large change takes.
  float tweenLength = 2;
  PlxPlayerStatsKinds::PlxValue statsTypeId = PlxPlayerStatsKinds::PlxValue::MONEY;

  Ref<PlxPlayerStats> stat;
  /// Where the last count ended.
  int oldValue = 0;
  Tween counting;
};

}  // namespace pelluna
