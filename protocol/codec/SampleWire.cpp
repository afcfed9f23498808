#include "protocol/codec/SampleWire.h"

#include "protocol/codec/WireDate.h"

namespace pelluna {

bool SampleWire::PlainElement() { return true; }

void SampleWire::Field(bool& value) { value = Next() % 2 != 0; }
void SampleWire::Field(uint8_t& value) { value = static_cast<uint8_t>(Next()); }
void SampleWire::Field(int16_t& value) { value = static_cast<int16_t>(Next()); }
void SampleWire::Field(int32_t& value) { value = Next(); }
void SampleWire::Field(int64_t& value) { value = 5'000'000'000 + Next(); }
void SampleWire::Field(float& value) { value = static_cast<float>(Next()) + 0.5f; }
void SampleWire::Field(double& value) { value = Next() + 0.25; }
void SampleWire::Field(String& value) { value = fmt::format("text {}", Next()); }
void SampleWire::Field(PlxOID& value) { value = PlxOID(4, 6, 0, 9'000'000 + Next()); }
void SampleWire::Field(std::optional<Bytes>& value) { value = Bytes{0xFF, static_cast<uint8_t>(Next())}; }

void SampleWire::Field(std::optional<DateTime>& value) {
  constexpr int64_t kYear2020 = 63'739'958'400;
  value = WireDate::FromSeconds(kYear2020 + Next());
}

void SampleWire::Enumeration(std::optional<int64_t>& value, const EnumTable& table) {
  value = table.Entries()[Next() % table.Entries().size()].value;
}

}  // namespace pelluna
