#pragma once

#include <string>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/session/PlxAppCode.h"
#include "protocol/session/ServiceClass.h"

namespace pelluna {

class Wire;

/// The bits of MessageHeader::flags.
struct PlxHeaderFlags {
  static constexpr int Response = 1;
  static constexpr int Notify = 2;
  static constexpr int TraceLog = 4;
  static constexpr int Received = 8;
  static constexpr int Discardable = 16;
};

/// What stands before the body of every message.
struct MessageHeader {
  MessageHeader() = default;
  explicit MessageHeader(int requestId) : requestId(requestId) {}

  bool IsService() const { return !IsNotify(); }
  bool IsResponse() const { return IsService() && (flags & PlxHeaderFlags::Response); }
  bool IsRequest() const { return IsService() && !(flags & PlxHeaderFlags::Response); }
  bool IsNotify() const { return flags & PlxHeaderFlags::Notify; }
  bool IsDiscardable() const { return flags & PlxHeaderFlags::Discardable; }
  void SetDiscardable(bool discardable);

  /// For a server: the header of the answer to this request.
  MessageHeader Answer(int result = 0, int code = 0, String text = {}) const;

  void Fields(Wire& wire);
  std::string ToString() const;

  int priority = 30;  // never travels
  int flags = 0;
  ServiceClass svcClass = ServiceClass{7};
  int msgType = -1;
  int requestId = -1;
  String logCorrelator = "";
  int resultCode = 0;
  int appCode = 0;
  String appString;
  List<PlxAppCode> appCodeArray;  // only with the application code MULT_ERRS
};

}  // namespace pelluna
