#include "engine/video/Codecs.h"

#include <dlfcn.h>

#include <array>

namespace pelluna::codecs {
namespace {

/// By the major versions that the headers were written for, so that a library of another version is never taken.
constexpr std::array kLibraries = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
};

/// Opened once and for the rest of the run: their functions stay in use until the program ends.
const std::array<void*, kLibraries.size()>& Opened() {
  static const auto opened = [] {
    std::array<void*, kLibraries.size()> handles{};
    for (size_t i = 0; i < kLibraries.size(); ++i) {
      handles[i] = dlopen(kLibraries[i], RTLD_NOW | RTLD_LOCAL);
      if (!handles[i]) throw IoError("Cannot open {}: {}", kLibraries[i], dlerror());
    }
    return handles;
  }();
  return opened;
}

}  // namespace

void* Function(const char* name) {
  for (void* library : Opened()) {
    if (void* found = dlsym(library, name)) return found;
  }
  throw IoError("FFmpeg has no function {}", name);
}

}  // namespace pelluna::codecs
