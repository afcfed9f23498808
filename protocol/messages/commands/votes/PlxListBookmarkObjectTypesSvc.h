/*
 * Sends a request with no fields of its own and gets back a list of object type records.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

// Declared as a struct to match its definition, since some compilers warn when the two differ.
struct PlxBookmarkObjectType;

/// The client does not send it.
struct PlxListBookmarkObjectTypesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_BOOKMARK_OBJECT_TYPES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxBookmarkObjectType>> bookmarkObjectTypes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
