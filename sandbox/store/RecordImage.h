#pragma once

#include "protocol/codec/Wire.h"

namespace pelluna::sandbox {

/// A record's fields laid end to end as plain bytes, for telling quickly whether it changed. Two records have the same
/// image exactly when they encode to the same bytes: each value is kept in the form that the encoding keeps of it
/// (dates in whole seconds, enumerations by name), and structure as the encoding writes it. Making one takes no bit
/// packing, and the buffer is kept from one record to the next.
class RecordImage final : public Wire {
 public:
  RecordImage() : Wire(false, WireSide::Server) {}

  /// The image of a record, good until the next call.
  const Bytes& Of(PlxTransportObject& record);

  bool Present(bool present) override;
  int Count(int count) override;

 private:
  void Field(bool& value) override;
  void Field(uint8_t& value) override;
  void Field(int16_t& value) override;
  void Field(int32_t& value) override;
  void Field(int64_t& value) override;
  void Field(float& value) override;
  void Field(double& value) override;
  void Field(String& value) override;
  void Field(PlxOID& value) override;
  void Field(std::optional<DateTime>& value) override;
  void Field(std::optional<Bytes>& value) override;
  void Enumeration(std::optional<int64_t>& value, const EnumTable& table) override;
  bool PlainElement() override;

  template <class T>
  void Put(T value);
  void PutRun(ByteView bytes);

  Bytes image;
};

}  // namespace pelluna::sandbox
