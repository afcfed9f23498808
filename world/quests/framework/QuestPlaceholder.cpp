/*
 * Creates the view object of a quest item from a template, hands it the item and registers it
 * under the item's id.
 */
#include "world/quests/framework/QuestPlaceholder.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "world/quests/framework/IQuestData.h"

namespace pelluna {

PELLUNA_COMPONENT(QuestPlaceholder);

Weak<SceneObject> QuestPlaceholder::Instantiate(const Ref<PlxPlayerQuestObject>& questItem, const String& templatePath,
                                                const Weak<SceneObject>& parent) {
  const auto instance = pelluna::Instantiate(Resources::Load<Template>(templatePath), parent ? parent : Object());
  // The template must carry an IQuestData, as the result is used without a test.
  instance->GetComponent<IQuestData>()->SetData(questItem);
  AddObject(questItem->oid, instance);
  return instance;
}

}  // namespace pelluna
