/*
 * Defines a message pair that asks, without parameters of its own, for a list of
 * PlxNotificationCategory references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

// Code that reads a category's members must include the full definition.
class PlxNotificationCategory;

/// The client does not send it.
struct PlxGetNotificationCategoriesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NOTIFICATION_CATEGORIES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxNotificationCategory>> notificationCategories;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
