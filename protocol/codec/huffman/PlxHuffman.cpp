#include "protocol/codec/huffman/PlxHuffman.h"

#include <array>
#include <functional>
#include <optional>

#include "protocol/codec/PlxBitStream.h"
#include "protocol/codec/PlxCommsException.h"
#include "protocol/util/PlxCRC.h"
#include "protocol/util/PlxPriorityQueue.h"

namespace pelluna {
namespace {

constexpr int kValues = 256;
constexpr int kHeaderBits = 3;

/// By code length, how many byte values have it.
using Counts = std::array<int, 256>;

bool FillsCodeSpace(const Counts& counts) {
  int nodes = 0;
  for (size_t length = counts.size() - 1; length >= 1; --length) {
    nodes += counts[length];
    if (nodes % 2 != 0) return false;
    nodes /= 2;
  }
  return nodes == 1 && counts[0] == 0;
}

// The longest codes are the smallest numbers, and within a length codes rise with the byte value.
std::vector<PlxBitCode> CanonicalCodes(ByteView depths) {
  Counts counts = {};
  for (const uint8_t depth : depths) ++counts[depth];
  if (depths.size() != kValues || !FillsCodeSpace(counts)) throw CommsError("da is invalid");

  std::array<std::optional<PlxBitCode>, 256> next;
  int length = static_cast<int>(counts.size()) - 1;
  while (counts[length] == 0) --length;
  next[length].emplace(length);
  for (int left = kValues - counts[length]; left > 0; left -= counts[--length]) {
    next[length - 1] = next[length]->popLevel(counts[length]);
  }

  std::vector<PlxBitCode> codes;
  for (const uint8_t depth : depths) {
    codes.push_back(*next[depth]);
    if (--counts[depth] > 0) next[depth] = next[depth]->increment();
  }
  return codes;
}

}  // namespace

PlxHuffman PlxHuffman::FromFrequencies(std::span<const int64_t> frequencies) {
  if (frequencies.size() != kValues) throw CommsError("fa not valid");

  // Nodes are numbered as they are made, the leaves first. The rarest leaves the queue first, and of equals the oldest.
  using Node = std::pair<__int128, int>;
  PlxPriorityQueue<Node, Node, std::greater<>> queue;
  for (int id = 0; id < kValues; ++id) queue.Enqueue({frequencies[id], id}, {frequencies[id], id});
  constexpr int kRoot = 2 * kValues - 2;
  std::array<int, kRoot> parents;
  for (int id = kValues; id <= kRoot; ++id) {
    const Node left = queue.Dequeue();
    const Node right = queue.Dequeue();
    parents[left.second] = parents[right.second] = id;
    const Node joined = {left.first + right.first, id};
    queue.Enqueue(joined, joined);
  }

  Bytes depths(kRoot + 1);
  for (int id = kRoot - 1; id >= 0; --id) depths[id] = depths[parents[id]] + 1;
  return PlxHuffman(ByteView(depths).first(kValues));
}

PlxHuffman::PlxHuffman(ByteView depths)
    : depths(depths.begin(), depths.end()), codes(CanonicalCodes(depths)), decodes(PlxBitDecode::create(codes)) {}

// A block starts with the number of bits used in its last byte, in three bits; 0 stands for all eight.
void PlxHuffman::enhuff(ByteView plain, ByteStream& stream) const {
  PlxBitStream bits;
  bits.SetPosition(kHeaderBits);
  for (const uint8_t value : plain) bits.PutBits(codes[value].array(), codes[value].depth());

  const size_t start = stream.Position();
  Bytes content = stream.Content();
  content.resize(start);
  content.insert(content.end(), bits.Written().begin(), bits.Written().end());
  content[start] |= bits.Position() % 8 << (8 - kHeaderBits);
  stream = ByteStream(std::move(content));
  stream.Seek(static_cast<int64_t>(start));
}

Bytes PlxHuffman::dehuff(ByteView block) const {
  if (block.empty()) throw IoError("Buffer underflow");
  const int usedInLast = block[0] >> (8 - kHeaderBits);
  const int64_t end = 8 * std::ssize(block) - (-usedInLast & 7);

  Bytes padded(block.begin(), block.end());
  padded.push_back(0);  // so that the last code can be looked up eight bits at a time
  PlxBitStream bits(padded);
  bits.SetPosition(kHeaderBits);
  Bytes plain;
  while (bits.Position() < end) plain.push_back(decodes.decode(bits));
  if (bits.Position() > end) throw IoError("Buffer underflow");
  return plain;
}

bool PlxHuffman::verify() const {
  for (int i = 0; i < kValues; ++i) {
    for (int j = 0; j < i; ++j) {
      if (codes[i].equalPrefix(codes[j])) return false;
    }
  }
  return true;
}

int32_t PlxHuffman::GetHashCode() const { return static_cast<int32_t>(629u + PlxCRC::Compute(depths)); }

}  // namespace pelluna
