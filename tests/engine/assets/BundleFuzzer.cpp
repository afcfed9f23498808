#include "core/object/Resets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleFormat.h"
#include "tests/engine/assets/Gadgets.h"
#include "tools/content/Sources.h"

namespace pelluna {
namespace {

void OpenAndInstantiate(ByteView bytes) {
  if (Ref<Template> main = Bundle::Open(bytes)->LoadMain<Template>()) Instantiate(main);
}

/// The first byte picks how deep the rest goes in, since few mutations survive the checksum, and
/// few of those make a template that means anything.
void Feed(uint8_t depth, ByteView input) {
  Bytes bytes(input.begin(), input.end());
  const std::string path = "delivered/A.yaml";
  switch (depth % 3) {
    case 0: BundleFormat::Seal(bytes); return OpenAndInstantiate(bytes);
    case 1: return OpenAndInstantiate(BundleFormat::Pack({{path, bytes}}));
    default: return OpenAndInstantiate(BundleFormat::Pack({{path, CompileSource(path, bytes)}}));
  }
}

}  // namespace
}  // namespace pelluna

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  try {
    pelluna::Feed(data[0], {data + 1, size - 1});
  } catch (const pelluna::FormatError&) {
    // The one way in which bad bytes may fail.
  }
  pelluna::Reset::All();
  return 0;
}
