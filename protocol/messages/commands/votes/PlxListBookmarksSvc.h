/*
 * Asks for one page of bookmarks of a given object type, and gets back a list of references to
 * them.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerBookmark;

/// The client does not send it.
struct PlxListBookmarksSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_BOOKMARKS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(int bookmarkObjectType, int page, int pageSize)
        : bookmarkObjectType(bookmarkObjectType), page(page), pageSize(pageSize) {}

    // A plain number, not a PlxBookmarkObjectType record.
    int bookmarkObjectType = 0;
    int page = 0;
    int pageSize = 0;

    void Fields(Wire& wire) override;
  };

  // Carries no page or total count, so a caller cannot tell from its fields alone whether more
  // pages follow.
  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerBookmark>> playerBookmarks;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
