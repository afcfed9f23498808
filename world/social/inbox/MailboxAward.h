#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Label;
class MailboxAwardQuestController;
class PlxAsset;
class RawPicture;

/// An entry of the inbox: an award of a quest that waits to be claimed.
class MailboxAward : public Component {
 public:
  static void Describe(Type<MailboxAward>& type);

  /// Shows the quest's picture and its description.
  void SetData(const Weak<MailboxAwardQuestController>& award);
  void SetImage(const Ref<PlxAsset>& asset);
  void OnClaim();

 private:
  Weak<Label> textField;
  Weak<RawPicture> icon;
  Weak<MailboxAwardQuestController> controller;
};

}  // namespace pelluna
