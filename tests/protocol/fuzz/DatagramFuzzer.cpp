/*
 * Runs the datagram target under libFuzzer, after writing its corpus into the last argument's
 * folder.
 */
#include "tests/protocol/fuzz/Targets.h"

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  return pelluna::fuzz::Seed("datagrams", (*arguments)[*count - 1]);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pelluna::fuzz::Datagrams({data, size});
  return 0;
}
