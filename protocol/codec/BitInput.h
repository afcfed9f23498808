#pragma once

#include "protocol/codec/PlxBitStream.h"
#include "protocol/codec/Wire.h"

namespace pelluna {

/// Reads values in the bit protocol's forms from bytes that must outlive it. The bytes are not trusted: counts are
/// checked before anything is allocated for them.
class BitInput final : public Wire {
 public:
  /// The most elements that the collections of one message may hold together.
  static constexpr int kMaxElements = 2'000'000;

  explicit BitInput(ByteView bytes, WireSide side = WireSide::Client) : Wire(true, side), bitStream(bytes) {}

  template <class T>
  T Read() {
    T value{};
    (*this)(value);
    return value;
  }
  const PlxBitStream& Stream() const { return bitStream; }

  bool Present(bool) override { return !bitStream.Get(); }
  int Count(int) override;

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

  PlxBitStream bitStream;
  int elementsLeft = kMaxElements;
};

}  // namespace pelluna
