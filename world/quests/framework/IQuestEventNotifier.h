#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "engine/scene/Type.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// A component that an in-world quest hangs on scene objects to report what happens to them as quest events.
class IQuestEventNotifier {
 public:
  virtual ~IQuestEventNotifier() = default;

  virtual void SetEventParameters(const String& eventType, PlxOID eventId, const String& attribute) = 0;
};

/// The component classes that a quest's data may ask to be added as notifiers. Only those registered here can be:
/// a quest never adds a class merely because the server names it.
class QuestEventNotifiers {
 public:
  static void Register(const TypeInfo& type);
  /// None unless a notifier class of that name was registered.
  static const TypeInfo* Find(std::string_view name);
};

/// Registers a notifier class, as a static beside its code.
template <class T>
struct QuestEventNotifierKind {
  QuestEventNotifierKind() { QuestEventNotifiers::Register(TypeOf<T>()); }
};

}  // namespace pelluna
