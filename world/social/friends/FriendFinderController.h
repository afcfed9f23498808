#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/async/Promise.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class Button;
class FriendPreviewPanelController;
class FriendServices;
class IPlayer;
class InputField;
class PlxOtherPlayerDetails;
class PlxPlayer;
class Template;

/// Players whom the server suggests as friends, and a search by world name and number, both of which send friend
/// requests within the limit of those that may wait for an answer.
class FriendFinderController : public NodeController {
 public:
  static constexpr const char* kRow = "UI/Controls/FriendCenter/FriendListEntry";

  static void Describe(Type<FriendFinderController>& type);

  /// Newest play of the current pet first; those without a date last.
  static List<Ref<PlxOtherPlayerDetails>> Ordered(List<Ref<PlxOtherPlayerDetails>> players);
  /// Whether the search may start for these texts.
  static bool CanSearch(const String& worldName, const String& number);

  void GetSomeFriends();
  void RefreshList() { GetSomeFriends(); }
  void HandlePlayerList(List<Ref<PlxOtherPlayerDetails>> players);
  void UpdateFriendSelectedDisplay(Ref<PlxOtherPlayerDetails> player);
  void AddSelectedPlayerAsFriend();
  Promise<> AddFriendById(PlxOID pId);
  void SearchForAndAddPlayer();
  void HandlePlayerSearchAddFriend(List<Ref<PlxPlayer>> players);
  void OpenSearchPanel();
  void CloseSearchPanel();
  void CloseFriendCenter() {}

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  static void Tell(const String& title, const String& text);
  void Select(const Ref<IPlayer>& player, bool selected);

  Ref<Template> friendEntryTemplate;
  Ref<FriendServices> friendServices;
  Ref<IPlayer> currentPlayerSelected;
  bool waitingListRequest = false;
  int16_t getMax = 10;
  Weak<FriendPreviewPanelController> previewPanel;
  Weak<SceneObject> rows;
  Weak<SceneObject> searchPanel;
  Weak<Button> searchButton;
  Weak<InputField> searchField;
  Weak<InputField> searchFieldNum;
};

}  // namespace pelluna
