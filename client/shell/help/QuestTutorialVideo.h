#pragma once

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/nodes/IQuestView.h"

namespace pelluna {

class Label;

/// The dialog that plays a video: one from the help list, or that of a quest, which OK then completes.
class QuestTutorialVideo final : public OkCancelUIScript, public IQuestView {
 public:
  static void Describe(Type<QuestTutorialVideo>& type);

  void Initialize(const Weak<QuestController>& quest, bool isNew) override;
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;

  void SetName(const String& name);
  void SetURL(const String& url);
  void Play();
  /// Does nothing without a quest.
  void OnOK() override;

 private:
  void OnCompleted();

  Weak<Label> title;
  Weak<QuestController> controller;
};

}  // namespace pelluna
