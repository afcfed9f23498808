#pragma once

#include "core/collections/List.h"
#include "core/data/Bytes.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna::sandbox {

Bytes Encode(PlxTransportObject& record);
void Decode(ByteView bytes, PlxTransportObject& record);

/// A new record with all that the source would put on the wire. A record's own Copy leaves some fields out.
template <class Record>
Ref<Record> Clone(const Ref<Record>& source) {
  const auto clone = New<Record>();
  Decode(Encode(*source), *clone);
  return clone;
}

/// None when the list has no record with that id.
template <class Record>
Ref<Record> WithId(const List<Ref<Record>>& records, PlxOID id) {
  return records.Find([&](const Ref<Record>& record) { return record->oid == id; });
}

}  // namespace pelluna::sandbox
