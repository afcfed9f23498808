#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "client/shell/nodes/NodeController.h"

namespace pelluna {

class PlxPlayerQuestObject;

/// Shows the items of one quest, each as an instance of a template that has an IQuestData.
class QuestPlaceholder : public NodeController, public IQuestView {
 public:
  Weak<QuestController> GetQuestController() const override { return questController; }
  void Initialize(const Weak<QuestController>& controller, bool) override { questController = controller; }
  /// Under this object, unless a parent is given.
  virtual Weak<SceneObject> Instantiate(const Ref<PlxPlayerQuestObject>& questItem, const String& templatePath,
                                        const Weak<SceneObject>& parent = nullptr);

 protected:
  Weak<QuestController> questController;
};

}  // namespace pelluna
