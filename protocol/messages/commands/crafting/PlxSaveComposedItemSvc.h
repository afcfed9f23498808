/*
 * Sends a composed item to be saved: its name, an optional block of bytes, the ids of the items
 * used up and the ids that classify it. The reply returns two ids, one for the stored blob and one
 * for the object.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/data/Bytes.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxSaveComposedItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SAVE_COMPOSED_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // mimeTypeID and objectTypeID are neighbours of the same type, so swapped arguments would
    // still compile.
    PlxRequest(PlxOID inventoryObjectID, String objectName, std::optional<Bytes> objectBlob, int blobSize,
               List<PlxOID> consumedItemList, PlxOID mimeTypeID, PlxOID objectTypeID, int totalStylePoint)
        : inventoryObjectID(inventoryObjectID),
          objectName(std::move(objectName)),
          objectBlob(std::move(objectBlob)),
          blobSize(blobSize),
          consumedItemList(std::move(consumedItemList)),
          mimeTypeID(mimeTypeID),
          objectTypeID(objectTypeID),
          totalStylePoint(totalStylePoint) {}

    PlxOID inventoryObjectID;
    String objectName;
    std::optional<Bytes> objectBlob;
    // The constructor stores this as given and does not work it out from objectBlob, so the caller
    // supplies both.
    int blobSize = 0;
    List<PlxOID> consumedItemList;
    PlxOID mimeTypeID;
    PlxOID objectTypeID;
    int totalStylePoint = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID player_object_blob_id;
    PlxOID object_id;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
