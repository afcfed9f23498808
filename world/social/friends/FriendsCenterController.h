#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/async/Promise.h"
#include "protocol/model/collections/ICollectionManager.h"

namespace pelluna {

class FriendPreviewPanelController;
class FriendServices;
class Label;
class PlxOtherPlayerDetails;
class PlxPlayerFriend;
class ProfileAvatar;
class Template;

/// The friend list with the requests that the player has sent, kept current while it shows, and the preview of the
/// row that is picked.
class FriendsCenterController : public NodeController {
 public:
  using Friends = List<Ref<PlxPlayerFriend>>;

  static constexpr const char* kFriendRow = "UI/Controls/FriendCenter/FriendListEntry";
  static constexpr const char* kPendingRow = "UI/Controls/FriendCenter/PendingFriendListEntry";

  static void Describe(Type<FriendsCenterController>& type);

  /// The shown ones in the order of the list: by status, online first, latest login first; blocked and later kinds left
  /// out.
  static Friends Ordered(Friends friends);

  void HandleFriendsList(Friends friends);
  void AddFriendToList(const Ref<PlxPlayerFriend>& entry);
  void UpdateFriendSelectedDisplay(Ref<PlxPlayerFriend> entry);

  void OnFriendAdded(Ref<PlxPlayerFriend> entry, AddContext context);
  void OnFriendUpdated(Ref<PlxPlayerFriend> old, Ref<PlxPlayerFriend> changed);
  void OnFriendRemoved(Ref<PlxPlayerFriend> entry);
  /// A friend who comes into the home or leaves it while the window is open: the mark on their row and the way to
  /// send them out follow.
  void OnPresenceChanged(PlxOID playerId);

  void OnDeletePressed();
  void OnKickPressed();
  void CancelPendingRequest(Ref<PlxPlayerFriend> entry);
  void ListDragEnd() {}

  const Ref<PlxPlayerFriend>& CurrentFriendSelected() const { return currentFriendSelected; }
  bool WaitingListRequest() const { return waitingListRequest; }

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Select(const Ref<PlxPlayerFriend>& entry, bool selected);
  void ShowCount(const Friends& friends);
  void RecountAfterChange();

  Weak<Label> worldName;
  Weak<SceneObject> introField;
  Weak<Label> countDisplay;
  Weak<FriendPreviewPanelController> previewPanel;
  /// Where the rows go: the content of the scroll list.
  Weak<SceneObject> rows;
  Weak<ProfileAvatar> profileAvatar;
  Ref<FriendServices> friendServices;
  Ref<Template> friendsListEntryTemplate;
  Ref<Template> pendingFriendsListEntryTemplate;
  Ref<PlxPlayerFriend> currentFriendSelected;
  bool waitingListRequest = true;
  List<Ref<PlxOtherPlayerDetails>> friendsInHome = List<Ref<PlxOtherPlayerDetails>>::Create();
};

}  // namespace pelluna
