#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace pelluna {

class QuestController;

/// The table from the server's quest types to the classes that run them.
class QuestKinds {
 public:
  using Factory = Weak<QuestController> (*)(SceneObject& parent);

  /// None for an unknown type. Case matters.
  static Factory Find(std::string_view questType);

 protected:
  QuestKinds(std::initializer_list<const char*> questTypes, Factory factory);
};

/// Making one, beside its class, enters that class in the table:
///
///     const QuestKind<ParentQuestController> kKind({"Parent"});
template <class Controller>
class QuestKind : QuestKinds {
 public:
  explicit QuestKind(std::initializer_list<const char*> questTypes)
      : QuestKinds(questTypes,
                   [](SceneObject& parent) -> Weak<QuestController> { return parent.AddComponent<Controller>(); }) {}
};

}  // namespace pelluna
