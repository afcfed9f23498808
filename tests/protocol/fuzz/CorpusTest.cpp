/*
 * Replays the stored inputs through the fuzz targets; a broken Require aborts the whole test
 * program, not just this test.
 */
#include <gtest/gtest.h>

#include "tests/protocol/fuzz/Targets.h"

namespace pelluna {
namespace {

TEST(FuzzCorpus, ReplaysWithoutAFinding) {
  for (const Bytes& input : fuzz::Corpus("frames")) fuzz::Frames(input);
  for (const Bytes& input : fuzz::Corpus("datagrams")) fuzz::Datagrams(input);
  for (const Bytes& input : fuzz::Corpus("huffman")) fuzz::Huffman(input);
}

}  // namespace
}  // namespace pelluna
