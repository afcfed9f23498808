#pragma once

#include "protocol/model/collections/ICollectionManager.h"

namespace pelluna {

class PlxItem;
struct PlxOIDIntPair;
class PlxPlayerAvatar;
class PlxPlayerItem;
class PlxQuestAwardElement;

/// The pets of one player or one property, with the calls that their owner's record passes on.
class IAvatarCollection : public ICollectionManager<PlxPlayerAvatar> {
 public:
  /// Takes the pet out without asking the server. Returns whether it was there.
  virtual bool RemoveAvatar(Ref<PlxPlayerAvatar> pet) = 0;
  /// Reports a game event to the rules, and yields what it earned.
  virtual Promise<List<Ref<PlxQuestAwardElement>>> AddEvent(String eventId, PlxOID eventObjectId, PlxOID targetEventId,
                                                            PlxOID targetEventTemplateId, int eventQuantity,
                                                            bool returnRewards, List<String> dynamicAttributes,
                                                            bool broadcast) = 0;
  /// Uses a skill card up, in place of `replaceSkill` unless that is none. Yields the skills that changed.
  virtual Promise<List<Ref<PlxOIDIntPair>>> ConsumeSkillItem(PlxOID playerAvatarId, Ref<PlxPlayerItem> skillCard,
                                                             PlxOID replaceSkill) = 0;
  /// Sets the background, image and border of the profile picture. Yields whether the server agreed.
  virtual Promise<bool> SetAvatarItems(List<Ref<PlxItem>> itemList) = 0;
  // These yield the flag that was sent.
  virtual Promise<bool> SetAllowVisitor(bool allowed) = 0;
  virtual Promise<bool> SetAllowTrading(bool allowed) = 0;
};

}  // namespace pelluna
