#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxOIDIntPair;
class PlxPlayerAvatar;
class PlxPlayerItem;

/// Breeds two pets, or only prices or previews that. A parent that the answer leaves out is no longer the player's.
struct PlxBreedAvatarSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::BREED_AVATAR;

  // A bred pet's accent origins: from which parent, and by which rule, it got each accent.
  static constexpr int SLOT_INHERITANCE_DEFAULT_PRIMARY_PARENT = 0;
  static constexpr int SLOT_INHERITANCE_DEFAULT_SECONDARY_PARENT = 1;
  static constexpr int SLOT_INHERITANCE_GENETIC_PRIMARY_PARENT = 2;
  static constexpr int SLOT_INHERITANCE_GENETIC_SECONDARY_PARENT = 3;
  static constexpr int SLOT_INHERITANCE_RANDOM_PRIMARY_PARENT = 4;
  static constexpr int SLOT_INHERITANCE_RANDOM_SECONDARY_PARENT = 5;
  static constexpr int SLOT_INHERITANCE_PRIMARY_PARENT = 6;
  static constexpr int SLOT_INHERITANCE_SECONDARY_PARENT = 7;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID firstParentID, PlxOID secondParentID, PlxOID claimedBabyID, bool preview, bool costOnly,
               bool virtualOnly, bool isPlush, bool useToken)
        : firstParentID(firstParentID),
          secondParentID(secondParentID),
          claimedBabyID(claimedBabyID),
          preview(preview),
          costOnly(costOnly),
          virtualOnly(virtualOnly),
          isPlush(isPlush),
          useToken(useToken) {}

    PlxOID firstParentID;
    PlxOID secondParentID;
    PlxOID claimedBabyID;
    bool preview = false;
    bool costOnly = false;
    bool virtualOnly = false;
    bool isPlush = false;
    bool useToken = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerAvatar> babyAvatar;
    Ref<PlxPlayerAvatar> firstParent;
    Ref<PlxPlayerAvatar> secondParent;
    List<Ref<PlxPlayerItem>> avatarItems;
    List<Ref<PlxOIDIntPair>> cost;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
