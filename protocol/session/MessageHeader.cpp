/*
 * Writes and reads the header, whose length depends on its own first fields: a notification ends
 * after flags, class and type, a request adds its id and correlator, and an answer its id and
 * codes.
 */
#include "protocol/session/MessageHeader.h"

#include "protocol/codec/Wire.h"
#include "protocol/session/PlxAC.h"

namespace pelluna {
namespace {

void CodeList(Wire& wire, List<PlxAppCode>& codes) {
  const int count = wire.Count(codes.Count());
  // Starts a fresh list, so entries from an earlier read do not stay in front.
  if (wire.IsReading()) codes = List<PlxAppCode>::Create();
  for (int i = 0; i < count; ++i) {
    if (wire.IsReading()) codes.Add({});
    wire(codes[i].code, codes[i].str);
  }
}

}  // namespace

void MessageHeader::SetDiscardable(bool discardable) {
  flags = discardable ? flags | PlxHeaderFlags::Discardable : flags & ~PlxHeaderFlags::Discardable;
}

MessageHeader MessageHeader::Answer(int result, int code, String text) const {
  MessageHeader answer(requestId);
  // Replaces the flags outright, so a discardable request does not get a discardable answer.
  answer.flags = PlxHeaderFlags::Response;
  answer.svcClass = svcClass;
  answer.msgType = msgType;
  answer.resultCode = result;
  answer.appCode = code;
  answer.appString = std::move(text);
  return answer;
}

void MessageHeader::Fields(Wire& wire) {
  int classNumber = static_cast<int>(svcClass);
  wire(flags, classNumber, msgType);
  svcClass = ServiceClass{classNumber};
  if (IsNotify()) return;

  wire(requestId);
  if (IsRequest()) return wire(logCorrelator);

  wire(resultCode, appCode);
  // A text given together with code 0 stays behind, as for Answer(0, 0, text).
  if (appCode != PlxAC::OK) wire(appString);
  if (appCode == PlxAC::MULT_ERRS) CodeList(wire, appCodeArray);
}

std::string MessageHeader::ToString() const {
  return fmt::format("MessageHeader(rc={}, ac={}, appString={})", resultCode, appCode, appString.Or("null"));
}

}  // namespace pelluna
