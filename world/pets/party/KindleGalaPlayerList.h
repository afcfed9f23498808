#pragma once

#include "client/shell/nodes/NodeController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class Label;
class PartyQuestController;
class ProfileAvatar;
class QueueDetailsController;
class Template;
class UIScrollKeepAtBottom;

/// One player of a party in its list: their picture, and their place in the queue.
class KindleGalaPlayerListItem : public BaseController {
 public:
  static void Describe(Type<KindleGalaPlayerListItem>& type);

  /// The words of a place: "Next" for 1, then 2nd, 3rd and so on; none below 1.
  static String PlaceText(int queue);

  Weak<KindleGalaPlayerListItem> SetData(PlxOID playerId, int queue, bool active);
  void Refresh(int queue);

  int Queue() const { return queue; }
  PlxOID PlayerId() const { return playerId; }

 private:
  Weak<ProfileAvatar> avatar;
  Weak<SceneObject> meIcon;
  List<Weak<SceneObject>> backgrounds;
  int queue = -1;
  PlxOID playerId;
};

/// The players of a party, those queued first in the order of their turns, then those who only watch.
class KindleGalaPlayerList : public NodeController {
 public:
  static constexpr const char* kTemplate = "UI/Controls/AdoptionCenter/KindleGalaPlayerList";

  static void Describe(Type<KindleGalaPlayerList>& type);

  /// Queued players by their place, then the others by their id.
  static List<std::pair<PlxOID, int>> InOrder(List<std::pair<PlxOID, int>> places);

  void SetData(const Ref<QueueDetailsController>& party);
  void SetActive(bool value);
  void Setup();
  void RefreshList();
  void RefreshQueue();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnPlayerJoined(PlxOID player);
  void OnPlayerLeft(PlxOID player);
  void OnChanged(PlxOID);
  void OnInstanceAdded(Weak<PartyQuestController>);
  void DoRefreshQueue();
  void RefreshOrder();
  void AddItem(PlxOID player);
  void Follow(bool on);

  Weak<SceneObject> content;
  Weak<UIScrollKeepAtBottom> scroll;
  Weak<SceneObject> listItemTemplate;
  bool isActive = true;
  Ref<QueueDetailsController> controller;
};

}  // namespace pelluna
