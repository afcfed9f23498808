/*
 * Creates driver objects and keeps track of which are still valid. Make takes a name from the
 * current context and notes that context's number. Reset only adds the name to a shared list,
 * which DeleteDropped empties later with a context current. ForgetAll raises the number when a
 * context goes, so that handles made before test false at once.
 */
#include "engine/render/gl/Handle.h"

#include <GLES3/gl3.h>

#include <utility>
#include <vector>

namespace pelluna::gl {
namespace {

// Starts above 0, which is the number in a handle never made.
unsigned currentContext = 1;

std::vector<std::pair<Handle::Kind, GLuint>>& Dropped() {
  // Never freed: static destructors drop handles too.
  static auto* const dropped = new std::vector<std::pair<Handle::Kind, GLuint>>;
  return *dropped;
}

}  // namespace

Handle& Handle::operator=(const Handle&) {
  Reset();
  return *this;
}

void Handle::Make(Kind newKind) {
  Reset();
  kind = newKind;
  context = currentContext;
  switch (kind) {
    case Kind::Texture: return glGenTextures(1, &id);
    case Kind::Buffer: return glGenBuffers(1, &id);
    case Kind::VertexArray: return glGenVertexArrays(1, &id);
    case Kind::Framebuffer: return glGenFramebuffers(1, &id);
    case Kind::Renderbuffer: return glGenRenderbuffers(1, &id);
    case Kind::Program: id = glCreateProgram();
  }
}

void Handle::Reset() {
  // A name from a lost context is not listed, as a newer object may have the same one.
  if (*this) Dropped().emplace_back(kind, id);
  id = 0;
}

Handle::operator bool() const { return id != 0 && context == currentContext; }

void Handle::DeleteDropped() {
  for (const auto& [kind, id] : std::exchange(Dropped(), {})) {
    switch (kind) {
      case Kind::Texture: glDeleteTextures(1, &id); break;
      case Kind::Buffer: glDeleteBuffers(1, &id); break;
      case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
      case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
      case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
      case Kind::Program: glDeleteProgram(id); break;
    }
  }
}

void Handle::ForgetAll() {
  Dropped().clear();
  ++currentContext;
}

}  // namespace pelluna::gl
