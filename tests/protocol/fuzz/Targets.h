#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/data/Encoding.h"
#include "core/system/Files.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "protocol/codec/FrameDecoder.h"
#include "protocol/codec/PlxBitProtocolCodec.h"
#include "protocol/codec/SampleWire.h"
#include "protocol/codec/huffman/PlxHuffman.h"
#include "protocol/messages/MessageTables.h"
#include "protocol/messages/ServerMessageFactory.h"
#include "protocol/messages/ZqMessageFactory.h"
#include "protocol/session/PlxResponseMessage.h"
#include "protocol/util/PlxEndianBitConverter.h"
#include "tests/protocol/transport/RupEnd.h"

namespace pelluna {

// What the fuzzers run and the tests replay. A target may throw Error; anything else is a finding.
namespace fuzz {

inline void Require(bool holds) {
  if (!holds) std::abort();
}

/// Decodes a stream as either end would. What was decoded is written again.
inline void Frames(ByteView input) {
  const PlxBitProtocolCodec client(New<ZqMessageFactory>());
  const PlxBitProtocolCodec server(New<ServerMessageFactory>(), WireSide::Server);
  for (const auto& [reader, writer] : {std::pair(&client, &server), std::pair(&server, &client)}) {
    FrameDecoder frames;
    try {
      for (const ByteView half : {input.first(input.size() / 2), input.subspan(input.size() / 2)}) {
        frames.Append(half);
        while (const auto payload = frames.Next(*reader)) {
          if (const Ref<PlxMessage> message = reader->ReadMessage(*payload)) writer->EncodeFrame(*message);
        }
      }
    } catch (const Error&) {
    }
  }
}

/// Reads the input as one datagram, then as a script for an open channel: an action byte, a length and the bytes.
inline void Datagrams(ByteView input) {
  if (const auto header = PlxRupHeader::From(input)) {
    Require(PlxRupHeader::From(header->Serialize(input.subspan(header->SerializedLength())))->ToString() ==
            header->ToString());
  }
  ManualClock clock;
  samples::RupEnd end(0);
  end.Accept(0);
  while (input.size() >= 2) {
    const int action = input[0];
    const ByteView data = input.subspan(2, std::min<size_t>(input[1], input.size() - 2));
    input = input.subspan(2 + data.size());
    Bytes datagram(data.begin(), data.end());
    if (action < 200 && datagram.size() >= PlxRupHeader::kLength) {
      // Mends the checksum, which no fuzzer would guess.
      const auto big = PlxEndianBitConverter::Big();
      PlxRupHeader::SetReceiveWindow(datagram, big.To<int32_t>(data, 8), big.To<uint16_t>(data, 6));
      end.Arrive(datagram);
    } else if (action < 230) {
      end.Send(data, action % 2 != 0);
    } else if (action < 255) {
      clock.AdvanceSeconds(0.01 * (1 << (action - 230)));
      end.Tick();
    } else {
      end.channel.Close();
    }
    for (const Bytes& sent : end.TakeSent()) Require(PlxRupHeader::From(sent).has_value());
  }
}

/// The first eight bytes shape a code, and the rest is decoded with it and encoded with it.
inline void Huffman(ByteView input) {
  if (input.size() < 8) return;
  std::vector<int64_t> frequencies(256);
  for (size_t i = 0; i < frequencies.size(); ++i) frequencies[i] = int64_t{input[i % 8]} << (i * input[0] % 55);
  const PlxHuffman coder = PlxHuffman::FromFrequencies(frequencies);
  const ByteView rest = input.subspan(8);
  ByteStream block;
  coder.enhuff(rest, block);
  Require(coder.dehuff(block.Content()) == Bytes(rest.begin(), rest.end()));
  try {
    coder.dehuff(rest);
    PlxHuffman(rest.first(std::min<size_t>(rest.size(), 256))).dehuff(input);
  } catch (const Error&) {
  }
}

/// A filled frame of every message that either end can decode.
inline std::vector<Bytes> FrameSeeds() {
  const PlxBitProtocolCodec client(nullptr), server(nullptr, WireSide::Server);
  const auto filled = [](auto body) {
    SampleWire().Record(*body);
    return body;
  };
  std::vector<Bytes> seeds;
  const auto addCalls = [&](ServiceClass serviceClass, std::span<const CallClass> calls) {
    for (const CallClass& call : calls) {
      PlxRequestMessage request(serviceClass, call.type, filled(call.newRequest()));
      seeds.push_back(client.EncodeFrame(request));
      seeds.push_back(
          server.EncodeFrame(*New<PlxResponseMessage>(request.Header().Answer(), filled(call.newResponse()))));
    }
  };
  addCalls(ServiceClass::UserServer, MessageTables::Commands());
  addCalls(ServiceClass::UserServer, MessageTables::Queries());
  addCalls(ServiceClass::SyncServer, MessageTables::SyncCalls());
  for (const auto table : {MessageTables::Pushes(), MessageTables::SyncNotifications()}) {
    for (const NotifyClass& notify : table) {
      const Ref<PlxNotifyMsg> message = notify.newMessage();
      filled(message->Body());
      seeds.push_back(server.EncodeFrame(*message));
    }
  }
  return seeds;
}

/// The inputs kept in tests/protocol/fuzz/<name>.hex, one a line.
inline std::vector<Bytes> Corpus(std::string_view name) {
  std::vector<Bytes> inputs = name == "frames" ? FrameSeeds() : std::vector<Bytes>();
  const std::string text = Files::ReadText(fmt::format("tests/protocol/fuzz/{}.hex", name));
  for (const auto& line : Text::Split(text, '\n')) inputs.push_back(Hex::Decode(line));
  return inputs;
}

/// Puts the corpus into the folder that a fuzzer was given as its last argument.
inline int Seed(std::string_view name, const char* folder) {
  if (!Files::IsFolder(folder)) return 0;
  int number = 0;
  for (const Bytes& input : Corpus(name)) Files::WriteBytes(fmt::format("{}/seed-{}", folder, ++number), input);
  return 0;
}

}  // namespace fuzz

}  // namespace pelluna
