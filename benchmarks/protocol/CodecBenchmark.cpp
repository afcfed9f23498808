/*
 * Times writing and reading one made-up inventory answer, both with the game's own codec and with
 * Protocol Buffers. InventoryAnswer makes the items for both, and ProtobufAnswer copies their
 * fields over, so that the two formats carry the same values. Each timed function prepares its
 * input before its loop, which keeps the making of the items out of the time. The benchmarks
 * register themselves while the program's statics are initialised, before main runs.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "benchmarks/protocol/protobuf/ProtobufInventory.h"
#include "protocol/model/items/PlxPlayerItem.h"

#include "protocol/codec/PlxBitProtocolCodec.h"
#include "protocol/messages/ZqMessageFactory.h"
#include "protocol/messages/queries/players/PlxGetInventoryObjectsSvc.h"
#include "protocol/session/PlxResponseMessage.h"

namespace pelluna {
namespace {

Ref<PlxResponseMessage> InventoryAnswer(int count) {
  const auto body = New<PlxGetInventoryObjectsSvc::PlxResponse>();
  for (int i = 0; i < count; ++i) {
    const auto item = New<PlxPlayerItem>();
    item->oid = PlxOID(4, 24, 1, 70'000'000 + i);
    // Item ids recur while each oid is new: item 701 has the number 9,200,001 again, like item 1,
    // so 5,000 items share 700 ids.
    item->itemID = PlxOID(4, 6, 0, 9'200'000 + i % 700);
    item->playerId = PlxOID(4, 1, 1, 12'345);
    item->createDate = DateTime(2024, 5, 1) + TimeSpan::FromSeconds(i);
    item->sellPrice = 5 * (i % 90);
    item->quantity = 1 + i % 9;
    body->playerItems.Add(item);
  }
  // The answer's header is derived from a request's, so the class and type must be set before
  // Answer is called.
  MessageHeader request(1);
  request.svcClass = PlxGetInventoryObjectsSvc::kClass;
  request.msgType = PlxGetInventoryObjectsSvc::kType;
  return New<PlxResponseMessage>(request.Answer(), body);
}

void Encode(benchmark::State& state, int count) {
  const Ref<PlxResponseMessage> answer = InventoryAnswer(count);
  const PlxBitProtocolCodec server(nullptr, WireSide::Server);
  for (auto _ : state) benchmark::DoNotOptimize(server.EncodeFrame(*answer));
}

void Decode(benchmark::State& state, int count) {
  Bytes payload;
  // Written once and read again in each round; WriteMessage fills the payload here, whereas Encode
  // times EncodeFrame.
  PlxBitProtocolCodec(nullptr, WireSide::Server).WriteMessage(*InventoryAnswer(count), payload);
  const PlxBitProtocolCodec client(New<ZqMessageFactory>());
  for (auto _ : state) benchmark::DoNotOptimize(client.ReadMessage(payload));
}

protobuf::OidFields FieldsOf(PlxOID id) { return {id.ObjectClass(), id.ObjectType(), id.Server(), id.ObjectNumber()}; }

/// The same items in Protocol Buffers.
protobuf::ProtobufInventory ProtobufAnswer(int count) {
  std::vector<protobuf::ItemFields> items;
  const auto answer = InventoryAnswer(count)->BodyAs<PlxGetInventoryObjectsSvc::PlxResponse>();
  for (const auto& item : answer->playerItems) {
    // Ticks become whole seconds; nothing is lost, since the dates lie whole seconds apart from
    // midnight on.
    items.push_back({FieldsOf(item->oid), FieldsOf(item->itemID), FieldsOf(item->playerId),
                     item->createDate->Ticks() / TimeSpan::kTicksPerSecond, item->sellPrice, item->quantity});
  }
  return protobuf::ProtobufInventory(items);
}

void EncodeProtobuf(benchmark::State& state, int count) {
  const protobuf::ProtobufInventory answer = ProtobufAnswer(count);
  for (auto _ : state) {
    // A fresh string each round, so the time includes growing its buffer.
    std::string bytes;
    benchmark::DoNotOptimize(answer.Encode(bytes));
  }
}

void DecodeProtobuf(benchmark::State& state, int count) {
  std::string bytes;
  ProtobufAnswer(count).Encode(bytes);
  for (auto _ : state) {
    // Starts from an empty message each round, so making and freeing it is timed too.
    protobuf::ProtobufInventory read({});
    benchmark::DoNotOptimize(read.Decode(bytes));
  }
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("Codec/EncodeInventory5000Protobuf", EncodeProtobuf, 5'000)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Codec/DecodeInventory5000Protobuf", DecodeProtobuf, 5'000)
      ->Unit(benchmark::kMillisecond);
  // Ten times the items shows how the cost grows with the size.
  for (const int count : {5'000, 50'000}) {
    benchmark::RegisterBenchmark(fmt::format("Codec/DecodeInventory{}", count).c_str(), Decode, count)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(fmt::format("Codec/EncodeInventory{}", count).c_str(), Encode, count)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace pelluna
