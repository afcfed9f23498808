#pragma once

#include "protocol/codec/Wire.h"

namespace pelluna {

/// Fills any record through its own field list, for tests, benchmarks and fuzzing corpora:
///
///     SampleWire().Record(*record);
///
/// Every field gets a value of its own that survives the wire, and every collection two elements. Records nested
/// deeper than `maxDepth` stay none. Two wires with the same seed fill alike.
class SampleWire final : public Wire {
 public:
  explicit SampleWire(int seed = 0, int maxDepth = 3) : Wire(true, WireSide::Client), next(seed), maxDepth(maxDepth) {}

  bool Present(bool) override { return Depth() < maxDepth; }
  int Count(int) override { return Depth() < maxDepth ? 2 : 0; }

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

  int Next() { return ++next; }

  int next;
  int maxDepth;
};

}  // namespace pelluna
