#pragma once

#include <span>

#include "protocol/session/PlxNotifyMsg.h"

namespace pelluna {

/// How to make the empty bodies of one server call.
struct CallClass {
  template <class Call>
  static constexpr CallClass Of() {
    return {Call::kType, []() -> Ref<PlxService::PlxRequest> { return New<typename Call::PlxRequest>(); },
            []() -> Ref<PlxService::PlxResponse> { return New<typename Call::PlxResponse>(); }};
  }

  int type;
  Ref<PlxService::PlxRequest> (*newRequest)();
  Ref<PlxService::PlxResponse> (*newResponse)();
};

/// How to make an empty one-way message.
struct NotifyClass {
  template <class Notify>
  static constexpr NotifyClass Of() {
    return {Notify::kType, []() -> Ref<PlxNotifyMsg> { return New<Notify>(); }};
  }

  int type;
  Ref<PlxNotifyMsg> (*newMessage)();
};

/// The messages that can be decoded. A frame of any other type is a decoding failure, even where its class exists.
struct MessageTables {
  static std::span<const CallClass> Commands();
  static std::span<const CallClass> Queries();
  static std::span<const CallClass> SyncCalls();
  static std::span<const NotifyClass> SyncNotifications();
  static std::span<const NotifyClass> Pushes();

  /// Null for a type without a row. Throws PlxCommsException for a service class that has no such messages.
  static const CallClass* FindCall(ServiceClass serviceClass, int type);
  static const NotifyClass* FindNotify(ServiceClass serviceClass, int type);
};

}  // namespace pelluna
