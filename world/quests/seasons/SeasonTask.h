#pragma once

#include "client/session/rules/RuledObject.h"
#include "client/shell/nodes/IQuestView.h"
#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Image;
class Label;
class RawPicture;

/// One task of a season's episode: what to do, how far it has come, and the points it gives.
class SeasonTask final : public Component, public IQuestView {
 public:
  static void Describe(Type<SeasonTask>& type);
  /// The share of the counted objectives that is done; objectives of no object and those excluded from display do
  /// not count.
  static float ProgressOf(const List<Ref<RuledObject>>& objectives, bool* complete = nullptr);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;

 private:
  Promise<> FillProgress();
  Promise<> FillPoints();

  Weak<RawPicture> image;
  Weak<Label> text;
  Weak<Label> textAwards;
  Weak<Image> progress;
  Weak<SceneObject> completionIcon;
  Weak<QuestController> questController;
};

}  // namespace pelluna
