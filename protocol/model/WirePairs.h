#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// A record of two values.
template <class A, class B>
struct WirePair : PlxTransportObject {
  WirePair() = default;
  WirePair(A a, B b) : a(a), b(b) {}

  /// Defined for the pairs below, beside the field list of the records' base.
  void Fields(Wire& wire) override;

  A a{};
  B b{};
};

/// An id with a flag.
struct PlxOIDBooleanPair : WirePair<PlxOID, std::optional<bool>> {
  using WirePair::WirePair;
};

/// An id with a quantity, a level or an ordinal.
struct PlxOIDIntPair : WirePair<PlxOID, std::optional<int>> {
  using WirePair::WirePair;

  bool Equals(const PlxOIDIntPair& other) const { return a == other.a && b == other.b; }
  int32_t GetHashCode() const { return static_cast<int32_t>(int64_t{a.GetHashCode()} * b.value_or(0)); }
  std::string ToString() const override {
    return "OID = " + a.ToString() + ", ordinal = " + (b ? std::to_string(*b) : "");
  }
};

/// An id with a count.
struct PlxOIDLongPair : WirePair<PlxOID, std::optional<int64_t>> {
  using WirePair::WirePair;
};

struct PlxIntegerDoublePair : WirePair<int, double> {
  using WirePair::WirePair;
};

/// A level with its probability.
struct PlxShortDoublePair : WirePair<std::optional<int16_t>, std::optional<double>> {
  using WirePair::WirePair;
};

}  // namespace pelluna
