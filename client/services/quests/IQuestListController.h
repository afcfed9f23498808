#pragma once

#include "core/text/String.h"

namespace pelluna {

class PlxOID;

/// Which quests a list shows. Its two services choose their queries by this.
class IQuestListController {
 public:
  virtual ~IQuestListController() = default;

  virtual PlxOID ParentInstanceId() const = 0;
  virtual PlxOID ParentId() const = 0;
  virtual String Hierarchy() const = 0;
  virtual bool RetrieveUnlocked() const = 0;
  /// Whether the services start without asking the server.
  virtual bool SkipInitialization() const = 0;
  /// Whether the list offers just one quest.
  virtual bool SingletonBehavior() const = 0;
  virtual bool InstancesByInvite() const = 0;
  virtual PlxOID InvitationPlayerQuestId() const = 0;
};

}  // namespace pelluna
