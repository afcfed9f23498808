#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelluna::protobuf {

class Inventory;

/// An object id as its four numbers.
struct OidFields {
  int32_t classId = 0;
  int32_t type = 0;
  int32_t server = 0;
  int64_t number = 0;
};

/// The fields of an owned item that the inventory benchmark fills.
struct ItemFields {
  OidFields oid;
  OidFields itemId;
  OidFields playerId;
  std::optional<int64_t> createSeconds;
  int32_t sellPrice = 0;
  int32_t quantity = 0;
};

/// The same items as a Protocol Buffers message, built once and serialised on demand.
class ProtobufInventory {
 public:
  explicit ProtobufInventory(const std::vector<ItemFields>& items);
  ~ProtobufInventory();

  /// Serialises the whole message into `bytes`, and gives its size.
  size_t Encode(std::string& bytes) const;
  /// Parses the bytes, and gives the number of items read.
  int Decode(const std::string& bytes);

 private:
  std::unique_ptr<Inventory> message;
};

}  // namespace pelluna::protobuf
