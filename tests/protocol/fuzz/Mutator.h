#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "core/data/Bytes.h"
#include "core/math/Random.h"

namespace pelluna::fuzz {

/// Changes real frames the way a broken or hostile peer would: flipped bits, bytes that are edges of a range, cuts,
/// repeats and pieces of other frames. Seeded, so that a finding can be run again.
class Mutator {
 public:
  explicit Mutator(int64_t seed, std::span<const Bytes> pool = {}) : random(seed), pool(pool) {}

  /// One to four changes of a copy.
  Bytes Mutate(ByteView input) {
    Bytes bytes(input.begin(), input.end());
    for (int changes = 1 + random.Next(4); changes > 0; --changes) Change(bytes);
    return bytes;
  }

  int Next(int count) { return random.Next(count); }

 private:
  size_t At(const Bytes& bytes) { return bytes.empty() ? 0 : static_cast<size_t>(random.Next(int(bytes.size()))); }

  void Change(Bytes& bytes) {
    static constexpr uint8_t kEdges[] = {0x00, 0x01, 0x7f, 0x80, 0xfe, 0xff};
    switch (random.Next(bytes.empty() ? 1 : 8)) {
      case 0: {  // a few bytes more, somewhere
        const size_t at = bytes.empty() ? 0 : At(bytes) + 1;
        const int count = 1 + random.Next(8);
        for (int i = 0; i < count; ++i) bytes.insert(bytes.begin() + at, uint8_t(random.Next(256)));
        break;
      }
      case 1: bytes[At(bytes)] ^= uint8_t(1 << random.Next(8)); break;
      case 2: bytes[At(bytes)] = kEdges[random.Next(std::size(kEdges))]; break;
      case 3: bytes[At(bytes)] = uint8_t(random.Next(256)); break;
      case 4:  // cut short
        bytes.resize(At(bytes));
        break;
      case 5: {  // a piece taken out
        const size_t at = At(bytes);
        bytes.erase(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + 1 + random.Next(16)));
        break;
      }
      case 6: {  // a piece repeated
        const size_t at = At(bytes);
        const Bytes piece(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + 1 + random.Next(32)));
        bytes.insert(bytes.begin() + At(bytes), piece.begin(), piece.end());
        break;
      }
      default: {  // the tail of another frame
        if (pool.empty()) break;
        const Bytes& other = pool[random.Next(int(pool.size()))];
        if (other.empty()) break;
        const size_t from = static_cast<size_t>(random.Next(int(other.size())));
        bytes.resize(At(bytes));
        bytes.insert(bytes.end(), other.begin() + from, other.end());
        break;
      }
    }
  }

  Random random;
  std::span<const Bytes> pool;
};

}  // namespace pelluna::fuzz
