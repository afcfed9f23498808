/*
 * Keeps the generated Protocol Buffers types behind a class that takes plain structs, filling the
 * message once and then serialising it or parsing over it.
 */
#include "benchmarks/protocol/protobuf/ProtobufInventory.h"

#include "Inventory.pb.h"

namespace pelluna::protobuf {
namespace {

void Fill(Oid& target, const OidFields& source) {
  target.set_class_id(source.classId);
  target.set_type(source.type);
  target.set_server(source.server);
  target.set_number(source.number);
}

}  // namespace

ProtobufInventory::ProtobufInventory(const std::vector<ItemFields>& items) : message(std::make_unique<Inventory>()) {
  for (const ItemFields& item : items) {
    PlayerItem& added = *message->add_player_items();
    Fill(*added.mutable_oid(), item.oid);
    Fill(*added.mutable_item_id(), item.itemId);
    Fill(*added.mutable_player_id(), item.playerId);
    // Without a creation time the field stays unset, rather than being written as zero.
    if (item.createSeconds) added.set_create_date(*item.createSeconds);
    added.set_sell_price(item.sellPrice);
    added.set_quantity(item.quantity);
  }
}

// Defined here because unique_ptr needs the complete Inventory to delete it, and the header only
// declares that type.
ProtobufInventory::~ProtobufInventory() = default;

size_t ProtobufInventory::Encode(std::string& bytes) const {
  message->SerializeToString(&bytes);
  return bytes.size();
}

int ProtobufInventory::Decode(const std::string& bytes) {
  // Parsing clears the message first, so the count covers the items of these bytes alone, not
  // those added before.
  message->ParseFromString(bytes);
  return message->player_items_size();
}

}  // namespace pelluna::protobuf
