#pragma once

#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Label;
class PlxPlayerQuestObject;
class ProfileAvatar;
class RawPicture;
struct ItemDescriptor;

/// The card of a contest entry: what was entered, how big it is, who entered it and the ribbon of its place.
class CompetitionDisplay : public BaseController {
 public:
  static constexpr const char* kMissingDescriptor = "Missing item descriptor";

  static void Describe(Type<CompetitionDisplay>& type);

  /// Fills the card once the item's record and the owner's details have come.
  Promise<> SetData(Ref<PlxPlayerQuestObject> questItem);
  /// The entry's size with its unit, from its percentage of the item's range.
  String GetSize(int itemSizeInPercentages);

  const Ref<ItemDescriptor>& Descriptor() const { return itemDescriptor; }

 private:
  Weak<Label> itemName;
  Weak<Label> itemSize;
  Weak<Label> playerName;
  Weak<ProfileAvatar> profileAvatar;
  /// One ribbon for each place, the first place's first.
  List<Weak<SceneObject>> prizes;
  Weak<RawPicture> image;
  Ref<ItemDescriptor> itemDescriptor;
};

}  // namespace pelluna
