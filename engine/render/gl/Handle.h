#pragma once

#include <cstdint>

namespace pelluna::gl {

class Device;

/// Owns one object of the graphics driver. It tests false until made, and again once its context has gone, so that
/// its owner makes it anew. Dropping one never calls the driver: the object is deleted before the next drawing.
class Handle {
 public:
  enum class Kind : uint8_t { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  Handle() = default;
  /// A copy starts out empty.
  Handle(const Handle&) {}
  Handle& operator=(const Handle&);
  ~Handle() { Reset(); }

  void Make(Kind newKind);
  void Reset();
  explicit operator bool() const;
  unsigned Id() const { return id; }

  static void DeleteDropped();
  static void ForgetAll();

 private:
  unsigned id = 0;
  unsigned context = 0;
  Kind kind = Kind::Texture;
};

/// Vertices and indices on the graphics processor.
struct Geometry {
  Handle layout;
  Handle vertices;
  Handle indices;
};

}  // namespace pelluna::gl
