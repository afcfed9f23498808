#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/Handle.h"

namespace pelluna {
struct ShaderSource;
}

namespace pelluna::gl {

/// One variant of a shader, compiled, with the places of its uniforms.
struct Program {
  struct PropertyPlaces {
    int value = -1;
    int sampler = -1;
  };

  /// Returns the compiler's complaints; with any, the program stays unusable.
  std::string Compile(const ShaderSource& source);

  /// The lines that set this variant's keywords.
  std::string defines;
  Handle handle;
  bool usable = false;
  /// The view whose uniforms it holds.
  unsigned viewSerial = 0;

  int viewProjection = -1;
  int frame = -1;
  int model = -1;
  int bones = -1;
  int sceneDepth = -1;
  int sceneNormals = -1;
  std::vector<PropertyPlaces> properties;
};

}  // namespace pelluna::gl
