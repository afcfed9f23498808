#pragma once

#include <optional>
#include "client/shell/nodes/NodeController.h"

#include "core/async/Promise.h"
#include "core/time/DateTime.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class CollectionQuestController;
class FriendServices;
class Image;
class Label;
class PlxPlayerFriend;
class PlxPlayerSocialRequest;
class Template;

/// The friends whom the player may ask for help with a collection, each with an ask button: one request a friend a
/// day, and no more than the day's maximum in all.
class CollectionRequest : public NodeController {
 public:
  using Friends = List<Ref<PlxPlayerFriend>>;
  using Requests = List<Ref<PlxPlayerSocialRequest>>;
  static constexpr const char* kRow = "UI/Controls/CollectionFriend";

  static void Describe(Type<CollectionRequest>& type);

  void Initialize(const Weak<CollectionQuestController>& collection);
  /// The first request sent to that friend on the device's today, or none.
  Ref<PlxPlayerSocialRequest> GetRequestByPlayerFriendIdToday(PlxOID playerFriendID) const;
  void HandleFriendsList(Friends friends);
  void AddFriendToList(const Ref<PlxPlayerFriend>& entry);
  /// At the day's maximum every ask button is disabled.
  bool CheckIfMaxReached();
  void RefreshRequestCount();
  /// Once the friends have come, says so when none of them can be asked, so that the list does not stand empty.
  void ShowEmptyNote();
  /// True once the request has gone out; false, without asking, at the day's maximum.
  Promise<bool> OnSendSocialInvite(PlxOID playerFriendID);

  int SocialRequestCount() const { return socialRequestCount; }

  void Start() override;
  void OnDisable() override;

 private:
  Weak<Label> socialRequestCountField;
  Ref<FriendServices> friendServices;
  /// Where the rows go: the content of the scroll list.
  Weak<SceneObject> listRect;
  /// Shown while the list has no friend to ask.
  Weak<SceneObject> emptyNote;
  Ref<Template> friendsListEntryTemplate;
  Weak<CollectionQuestController> questController;
  Requests existingPlayerSocialRequests;
  int socialRequestCount = 0;
  int maxSocialRequestAmount = 4;
};

/// One friend in the list, with when they were last seen and the button that asks them.
class CollectionSocialRequestFriend : public BaseController {
 public:
  static void Describe(Type<CollectionSocialRequestFriend>& type);

  void SetPlayerFriend(const Ref<PlxPlayerFriend>& entry);
  /// The dot and the line: online, seen in the last days, in the last months, or long ago.
  void DisplayDetails(int friendStatus, std::optional<DateTime> friendLastLoginDate, int friendOnlineStatusValue);
  Promise<> OnSendSocialRequest();
  void Disable();

  bool SocialRequestSent() const { return socialRequestSent; }

 private:
  Weak<Image> onlineStatus;
  Weak<Label> dateField;
  Weak<Label> friendName;
  Weak<SceneObject> askButton;
  Ref<PlxPlayerFriend> playerFriend;
  bool socialRequestSent = false;
};

}  // namespace pelluna
