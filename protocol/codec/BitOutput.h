/*
 * Presents a bit stream as a Wire for writing: Write passes its values through the call operator,
 * and the private overrides append them to bitStream. The stream grows until CommitTo takes its
 * bytes, and the side given at construction decides whether PlainElement writes a bit.
 */
#pragma once

#include "protocol/codec/PlxBitStream.h"
#include "protocol/codec/Wire.h"

namespace pelluna {

/// Writes values in the bit protocol's forms.
class BitOutput final : public Wire {
 public:
  // The base is constructed before bitStream, so its constructor may keep the reference but must
  // not use the stream yet.
  explicit BitOutput(WireSide side = WireSide::Client) : Wire(bitStream, side) {}

  template <class... Types>
  void Write(Types... values) {
    (*this)(values...);
  }
  /// Appends what was written to `target`, filled up to a whole byte, and starts afresh.
  void CommitTo(Bytes& target);
  const PlxBitStream& Stream() const { return bitStream; }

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

  void WriteRun(ByteView bytes);
  template <class T>
  void Append(const T& value) {
    BitAppender out(bitStream, 1);
    out.Put(value);
    out.Pause();
  }

  PlxBitStream bitStream;
};

}  // namespace pelluna
