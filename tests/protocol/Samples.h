/*
 * Supplies message bodies, a message factory and small helpers for the protocol tests. A body
 * names its members to a Wire in Fields, and that one list serves both writing and reading, so its
 * order is the order on the wire. Factory picks the body class from the header alone, so a test
 * must choose its type number to suit the body it sends.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/data/Encoding.h"
#include "core/diagnostics/Error.h"
#include "protocol/codec/IMessageFactory.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/WirePairs.h"
#include "protocol/session/PlxNotifyMsg.h"
#include "protocol/session/PlxResponseMessage.h"

namespace pelluna {

namespace samples {

PELLUNA_ENUM(Fruit, APPLE, ORANGE);

/// A body with one field of every form.
struct Everything : PlxService::PlxResponse {
  bool flag = false;
  uint8_t byte = 0;
  int16_t small = 0;
  char16_t letter = 0;
  int number = 0;
  int64_t large = 0;
  float single = 0;
  double precise = 0;
  std::optional<int> maybe;
  String text;
  PlxOID id;
  std::optional<DateTime> date;
  std::optional<Bytes> bytes;
  std::optional<std::vector<int32_t>> ints;
  Fruit fruit = Fruit::APPLE;
  std::optional<Fruit> maybeFruit;
  // The same type again, so that a body can nest; a null child ends the chain.
  Ref<Everything> child;
  List<Ref<PlxOIDIntPair>> pairs;
  List<int> plainList;
  List<std::optional<int>> optionalList;
  Map<String, int> plainMap;
  Map<String, List<String>> listMap;

  void Fields(Wire& wire) override {
    wire(flag, byte, small, letter, number, large, single, precise, maybe, text, id, date, bytes, ints, fruit,
         maybeFruit, child, pairs, plainList, optionalList, plainMap, listMap);
  }
};

template <class Base>
struct TextBody : Base {
  // The initializer moves from the parameter, which hides the member of the same name. The default
  // lets Factory create an empty body for Fields to fill.
  explicit TextBody(String text = {}) : text(std::move(text)) {}
  void Fields(Wire& wire) override { wire(text); }
  String text;
};
using TextRequest = TextBody<PlxNotifyMsg::PlxRequest>;
using TextResponse = TextBody<PlxService::PlxResponse>;

inline constexpr int kEverythingType = 1;
inline constexpr int kUnknownType = 10;

/// Builds messages for either end, with a text for a body.
class Factory : public IMessageFactory {
 public:
  Ref<PlxMessage> BuildMessage(const MessageHeader& header) override {
    // Tested first, so this type yields null for notifications and requests as well as for
    // responses.
    if (header.msgType == kUnknownType) return nullptr;
    if (header.IsNotify()) return New<PlxNotifyMsg>(header, New<TextRequest>());
    if (header.IsRequest()) return New<PlxRequestMessage>(header, New<TextRequest>());
    // Only responses get this far: a request of type 1 has a text body.
    if (header.msgType == kEverythingType) return New<PlxResponseMessage>(header, New<Everything>());
    return New<PlxResponseMessage>(header, New<TextResponse>());
  }
};

inline Ref<PlxNotifyMsg> Notification(ServiceClass serviceClass, int type, String text) {
  auto message = New<PlxNotifyMsg>(New<TextRequest>(std::move(text)));
  message->Header().svcClass = serviceClass;
  message->Header().msgType = type;
  return message;
}

/// The message of the failure that `action` throws.
std::string FailureOf(auto action) {
  try {
    action();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  // Comes back as ordinary text, so a comparison with the expected message fails and shows that
  // nothing was thrown.
  return "no failure";
}

}  // namespace samples

}  // namespace pelluna
