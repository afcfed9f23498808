#include <gtest/gtest.h>

#include <chrono>

#include "tests/protocol/fuzz/Mutator.h"
#include "tests/protocol/fuzz/Targets.h"

namespace pelluna {
namespace {

/// Reads a frame as the reader's side does. None when it does not decode to a message.
Ref<PlxMessage> Read(const PlxBitProtocolCodec& reader, ByteView frame) {
  FrameDecoder frames;
  frames.Append(frame);
  const auto payload = frames.Next(reader);
  return payload ? reader.ReadMessage(*payload) : nullptr;
}

// Changed frames of every message, read by either end: a reader may refuse one with an Error, and must do no worse.
// What it does read, it writes in a form that it reads back to the same bytes, so nothing read from a peer comes out
// changed when it is passed on or saved.
TEST(FrameMutations, AreRefusedOrReadBackAsWritten) {
  const std::vector<Bytes> seeds = fuzz::Corpus("frames");
  const PlxBitProtocolCodec client(New<ZqMessageFactory>());
  const PlxBitProtocolCodec server(New<ServerMessageFactory>(), WireSide::Server);
  const std::pair<const PlxBitProtocolCodec*, const PlxBitProtocolCodec*> ends[] = {{&client, &server},
                                                                                    {&server, &client}};
  fuzz::Mutator mutator(20'260'101, seeds);
  int read = 0;
  for (int round = 0; round < 40; ++round) {
    for (const Bytes& seed : seeds) {
      const Bytes input = mutator.Mutate(seed);
      const auto started = std::chrono::steady_clock::now();
      fuzz::Frames(input);
      for (const auto& [reader, writer] : ends) {
        Ref<PlxMessage> message;
        try {
          message = Read(*reader, input);
        } catch (const Error&) {
        }
        if (!message) continue;
        Bytes written;
        try {
          written = writer->EncodeFrame(*message);
        } catch (const Error&) {
          continue;
        }
        ++read;
        Ref<PlxMessage> again;
        ASSERT_NO_THROW(again = Read(*reader, written)) << Hex::EncodeLower(input);
        ASSERT_TRUE(again) << Hex::EncodeLower(input);
        ASSERT_EQ(Hex::EncodeLower(writer->EncodeFrame(*again)), Hex::EncodeLower(written)) << Hex::EncodeLower(input);
      }
      ASSERT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << Hex::EncodeLower(input);
    }
  }
  // The changes leave many frames readable, so the check above is not idle.
  EXPECT_GT(read, int(seeds.size()));
}

}  // namespace
}  // namespace pelluna
