/*
 * Moves textures, meshes and drawing surfaces between memory and OpenGL. Changed textures and
 * meshes wait in a queue that UploadAhead works through within a time budget; Prepare and Bind
 * send what is still out of date when a draw needs it, and strike it from the queue. Once a plain
 * texture is sent, its pixels live only in the driver, and TakeBackPixels has to fetch them while
 * the context is still there. Surfaces with several samples per pixel are drawn in renderbuffers,
 * and Resolve copies them into a texture before they are sampled, read or shown.
 */
#include <GLES3/gl3.h>

#include <chrono>
#include <cstddef>
#include <deque>
#include <unordered_set>

#include "core/diagnostics/Log.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/gl/Device.h"

namespace pelluna::gl {
namespace {

using Kind = Handle::Kind;

/// The textures whose pixels are only on the graphics processor. Never freed: textures in statics end after it would.
std::unordered_set<Texture*>& OnlyOnDevice() {
  static auto* const textures = new std::unordered_set<Texture*>;
  return *textures;
}

/// The textures and meshes that have changes the graphics processor has not had yet, in the order in which they first
/// changed. One is in the queue only while it is in the set; one that went and something that came under the same
/// address are found twice in the queue, and what is there then is sent once. Never freed, like the set above.
struct UploadQueue {
  // This set decides what is sent; the order only gives the turn. An entry of the order that is
  // missing here is passed over.
  std::unordered_set<const Asset*> waiting;
  std::deque<const Asset*> order;
};

UploadQueue& Uploads() {
  static auto* const queue = new UploadQueue;
  return *queue;
}

/// The locations that the vertex shader gives its inputs.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kBones, kWeights, kEdge };

void SetSampling(const TextureOptions& options) {
  const bool smooth = options.filter == TextureFilter::Smooth;
  const GLint near = smooth ? GL_LINEAR : GL_NEAREST;
  // Only shrinking can use the smaller levels, so this filter is never given for enlarging.
  // Without mipmaps the plain one serves both, since a texture that lacks the levels its filter
  // asks for cannot be sampled.
  const GLint far = smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  const GLint wrap = options.wrap == TextureWrap::Clamp
                         ? GL_CLAMP_TO_EDGE
                         : (options.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_MIRRORED_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? far : near);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void AttachTexture(Handle& texture, GLenum attachment, GLenum format, int width, int height,
                   const TextureOptions& options) {
  // Storage from glTexStorage2D cannot be resized or given again, so a new texture is made each
  // time. It is attached to whichever framebuffer is bound, which the caller has to see to first.
  texture.Make(Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  SetSampling(options);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
}

// A renderbuffer cannot be sampled in a shader; what is drawn into it reaches one through Resolve.
void AttachSampled(Handle& buffer, GLenum attachment, GLenum format, int width, int height, int samples) {
  buffer.Make(Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

// glClear heeds the scissor and the write masks, so callers set both for the whole surface first.
void ClearEverything() {
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void BindForUpload(Geometry& geometry) {
  if (!geometry.layout) {
    geometry.layout.Make(Kind::VertexArray);
    geometry.vertices.Make(Kind::Buffer);
    geometry.indices.Make(Kind::Buffer);
  }
  // The layout comes first, because the binding of the index buffer is stored in it. Bound the
  // other way round, the indices would go to the layout that was bound before.
  glBindVertexArray(geometry.layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices.Id());
}

void Describe(Attribute attribute, int components, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Only colours are normalized: a byte of 255 arrives as 1.0, while a bone number of 7 arrives as
  // 7.0. The pointer refers to the buffer bound to GL_ARRAY_BUFFER at this moment.
  glVertexAttribPointer(attribute, components, type, attribute == kColor, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

template <class T>
GLsizeiptr SizeOf(const std::vector<T>& list) {
  return static_cast<GLsizeiptr>(list.size() * sizeof(T));
}

/// Returns the bytes that the shape takes on the graphics processor.
size_t Upload(const MeshData& data) {
  const GLsizeiptr vertexBytes =
      SizeOf(data.positions) + SizeOf(data.normals) + SizeOf(data.uvs) + SizeOf(data.colors) + SizeOf(data.skin);
  glBufferData(GL_ARRAY_BUFFER, vertexBytes, nullptr, GL_STATIC_DRAW);
  GLsizeiptr end = 0;
  const auto add = [&end](const auto& list, Attribute attribute, int components, GLenum type) {
    // The layout may still have this input enabled from an earlier shape of the mesh, and would
    // then read from a block that is no longer there.
    if (list.empty()) return glDisableVertexAttribArray(attribute);
    glBufferSubData(GL_ARRAY_BUFFER, end, SizeOf(list), list.data());
    Describe(attribute, components, type, sizeof list[0], end);
    end += SizeOf(list);
  };
  add(data.positions, kPosition, 3, GL_FLOAT);
  add(data.normals, kNormal, 3, GL_FLOAT);
  add(data.uvs, kUv, 2, GL_FLOAT);
  add(data.colors, kColor, 4, GL_UNSIGNED_BYTE);
  add(data.skin, kBones, 4, GL_UNSIGNED_BYTE);
  if (data.skin.empty()) {
    glDisableVertexAttribArray(kWeights);
  } else {
    // The skin block holds bones and weights together and is already sent, so `end` lies behind
    // it. Going back by its size finds its start, and the offset then finds the weights in each
    // entry.
    Describe(kWeights, 4, GL_FLOAT, sizeof(BoneWeights), end - SizeOf(data.skin) + offsetof(BoneWeights, weights));
  }
  const std::vector<uint32_t> indices = data.Triangles();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, SizeOf(indices), indices.data(), GL_STATIC_DRAW);
  return static_cast<size_t>(vertexBytes + SizeOf(indices));
}

}  // namespace

// Leaves the texture bound to the active unit, with its pixels, sampling and smaller levels up to
// date. A surface is resolved instead of sent. A plain texture gets storage if it has none in this
// context, and then only its changed rows are sent.
void Device::Prepare(Texture& texture) {
  auto* surface = dynamic_cast<RenderTarget*>(&texture);
  if (surface) {
    Resolve(*surface);
    // Resolving may have bound other framebuffers, so the one being drawn into is put back. This
    // needs `target` to be set.
    BindTarget();
    // The storage of a surface has a single level.
    texture.options.mipmaps = false;
  } else if (!texture.storage) {
    if (std::exchange(texture.onlyOnDevice, false)) {
      // Its context went before the device could take the pixels back.
      Log::Error("A texture of {} by {} has lost its pixels", texture.width, texture.height);
      OnlyOnDevice().erase(&texture);
      // The upload below reads every row, so there has to be a picture of full size again.
      texture.picture = Picture(texture.width, texture.height);
    }
    texture.storage.Make(Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.storage.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    texture.uploadedOptions.reset();
    // The storage was made without contents, so all rows have to follow, whatever had changed
    // before.
    texture.MarkRowsChanged(0, texture.height);
  }
  // Its entry in the order stays behind, and UploadAhead passes over it.
  Uploads().waiting.erase(&texture);
  glBindTexture(GL_TEXTURE_2D, texture.storage.Id());

  // The end is exclusive: with 10 and 14, the four rows 10 to 13 are sent. With none changed but
  // other options, only the sampling and the smaller levels are set anew.
  const int rows = texture.endChangedRow - texture.firstChangedRow;
  if (rows <= 0 && texture.uploadedOptions == texture.options) return;
  const auto start = std::chrono::steady_clock::now();
  if (rows > 0)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.firstChangedRow, texture.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    &texture.picture.At(0, texture.firstChangedRow));
  SetSampling(texture.options);
  if (texture.options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  if (rows > 0) {
    ++statistics.uploads;
    // This is the time the calls took here; the driver may finish the work later.
    statistics.uploadMilliseconds +=
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  texture.uploadedOptions = texture.options;
  // An empty range lets the next call return early.
  texture.firstChangedRow = texture.endChangedRow = 0;
  if (!surface && !texture.onlyOnDevice) {
    // The driver keeps a copy of its own, and another here would be read only rarely.
    texture.picture = {};
    texture.onlyOnDevice = true;
    OnlyOnDevice().insert(&texture);
  }
}

// Has to run while the context is current, as Read asks the driver. Afterwards the textures hold
// their pictures again, so that Prepare can send them to a new context instead of reporting them
// lost.
void Device::TakeBackPixels() {
  for (Texture* texture : std::exchange(OnlyOnDevice(), {})) {
    texture->picture = Read(*texture);
    texture->onlyOnDevice = false;
  }
}

void Device::Forget(Texture& texture) { OnlyOnDevice().erase(&texture); }

void Device::QueueUpload(const Asset& asset) {
  // Something that changes again while it waits keeps its first place and is sent once, with its
  // latest contents.
  if (Uploads().waiting.insert(&asset).second) Uploads().order.push_back(&asset);
}

void Device::Unqueue(const Asset& asset) {
  UploadQueue& queue = Uploads();
  // Where nothing draws, nothing empties the queue otherwise.
  if (queue.waiting.erase(&asset) && queue.waiting.empty()) queue.order.clear();
}

// The time is checked before each entry and not during one, so the last may overrun: with a budget
// of 2000 microseconds, one that starts at 1900 and takes 500 ends at 2400. A budget of zero sends
// nothing.
int Device::UploadAhead(std::chrono::microseconds budget) {
  using Clock = std::chrono::steady_clock;
  UploadQueue& queue = Uploads();
  const Clock::time_point start = Clock::now();
  int sent = 0;
  bool boundMesh = false;
  while (!queue.order.empty() && Clock::now() - start < budget) {
    const Asset* asset = queue.order.front();
    queue.order.pop_front();
    // It was sent by a draw in the meantime, or has gone. The pointer must not be followed before
    // this test.
    if (!queue.waiting.contains(asset)) continue;
    if (const auto* mesh = dynamic_cast<const Mesh*>(asset)) {
      const Clock::time_point began = Clock::now();
      queue.waiting.erase(asset);
      BindForUpload(mesh->geometry);
      statistics.meshBytes += Upload(mesh->data);
      // With the revisions equal, the first draw finds the mesh ready and Bind only binds its
      // layout.
      mesh->uploadedRevision = mesh->revision;
      boundMesh = true;
      ++statistics.meshesSentAhead;
      statistics.meshSentAheadMilliseconds += std::chrono::duration<float, std::milli>(Clock::now() - began).count();
    } else if (auto* texture = const_cast<Texture*>(dynamic_cast<const Texture*>(asset))) {
      // A target is drawn into, not sent.
      if (dynamic_cast<RenderTarget*>(texture)) continue;
      // Prepare binds to whichever unit is active, so a known one is chosen.
      glActiveTexture(GL_TEXTURE0);
      Prepare(*texture);
    } else {
      continue;
    }
    ++sent;
  }
  // What is drawn next binds its own.
  if (boundMesh) glBindVertexArray(0);
  // What is left in the order then stands for nothing that waits.
  if (queue.waiting.empty()) queue.order.clear();
  return sent;
}

// Does nothing while the surface has its framebuffer and texture in this context. Otherwise it
// makes them anew and clears them, so an earlier picture is not kept.
void Device::Prepare(RenderTarget& surface) {
  if (surface.framebuffer && surface.storage) return;
  surface.framebuffer.Make(Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.Id());
  AttachTexture(surface.storage, GL_COLOR_ATTACHMENT0, GL_RGBA8, surface.width, surface.height, {.mipmaps = false});
  if (surface.withDepth)
    AttachTexture(surface.depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, surface.width, surface.height,
                  {.mipmaps = false, .filter = TextureFilter::Nearest});
  surface.uploadedOptions.reset();
  surface.samples = 0;
  surface.resolved = true;
  SetScissor({{}, surface.Size()});
  SetState({}, false);
  ClearEverything();
}

// Changes how many samples a pixel has; 0 means drawing straight into the texture. What was drawn
// so far is resolved first, since the old buffers are dropped. The new ones start cleared, without
// that picture.
void Device::SetSamples(RenderTarget& surface, int samples) {
  if (surface.samples == samples) return;
  Resolve(surface);
  surface.samples = samples;
  if (samples == 0) {
    for (Handle* handle : {&surface.sampledFramebuffer, &surface.sampledColor, &surface.sampledDepth}) handle->Reset();
    return;
  }
  surface.sampledFramebuffer.Make(Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.sampledFramebuffer.Id());
  AttachSampled(surface.sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, surface.width, surface.height, samples);
  AttachSampled(surface.sampledDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, surface.width, surface.height,
                samples);
  SetScissor({{}, surface.Size()});
  SetState({}, false);
  ClearEverything();
}

// Brings the texture up to date with the sampled buffers, at most once until `resolved` is set to
// false again. Only colour is copied. It may leave other framebuffers bound, so a caller that goes
// on drawing has to bind its own.
void Device::Resolve(RenderTarget& surface) {
  Prepare(surface);
  if (std::exchange(surface.resolved, true)) return;
  // The scissor limits a blit as well, and would leave part of the texture old.
  SetScissor({{}, surface.Size()});
  glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.sampledFramebuffer.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface.framebuffer.Id());
  glBlitFramebuffer(0, 0, surface.width, surface.height, 0, 0, surface.width, surface.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

void Device::BindTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, (target->samples > 0 ? target->sampledFramebuffer : target->framebuffer).Id());
}

// Sends the shape only if its revision has moved on or its layout is not of this context. Either
// way the layout is bound afterwards, ready for drawing.
void Device::Bind(const Mesh& mesh) {
  if (mesh.geometry.layout && mesh.uploadedRevision == mesh.revision)
    return glBindVertexArray(mesh.geometry.layout.Id());
  const auto start = std::chrono::steady_clock::now();
  Uploads().waiting.erase(&mesh);
  BindForUpload(mesh.geometry);
  statistics.meshBytes += Upload(mesh.data);
  mesh.uploadedRevision = mesh.revision;
  ++statistics.meshUploads;
  statistics.meshUploadMilliseconds +=
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Unlike Mesh, a flat mesh has a flag instead of a revision, and its vertices lie whole, one after
// another, so that each input has the same stride. Inputs not described here stay disabled.
void Device::Bind(const FlatMesh& mesh) {
  if (mesh.geometry.layout && mesh.uploaded) return glBindVertexArray(mesh.geometry.layout.Id());
  BindForUpload(mesh.geometry);
  glBufferData(GL_ARRAY_BUFFER, SizeOf(mesh.vertices), mesh.vertices.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, SizeOf(mesh.indices), mesh.indices.data(), GL_DYNAMIC_DRAW);
  Describe(kPosition, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
  Describe(kUv, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
  Describe(kColor, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
  Describe(kEdge, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, edge));
  mesh.uploaded = true;
}

Picture Device::Read(RenderTarget& source) {
  // glReadPixels cannot read from a framebuffer with several samples.
  Resolve(source);
  Picture picture(source.width, source.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer.Id());
  glReadPixels(0, 0, source.width, source.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  return picture;
}

// OpenGL ES cannot read a texture directly, so it is attached to a framebuffer made for this one
// call. Only the full-size level is read, and the storage has to exist.
Picture Device::Read(Texture& source) {
  Picture picture(source.width, source.height);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.storage.Id(), 0);
  glReadPixels(0, 0, source.width, source.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return picture;
}

void Device::Write(Texture& texture, int x, int y, int width, int height, const void* rgba, int rowLength) {
  glBindTexture(GL_TEXTURE_2D, texture.storage.Id());
  // For an area 10 pixels wide out of a picture 256 wide, the driver takes 10 from each row and
  // skips 246. It goes back to 0 below, because the other uploads have rows without gaps and would
  // be read askew.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // The smaller levels are made again when it is next drawn.
  texture.uploadedOptions.reset();
}

void Device::Present(RenderTarget& source) {
  Resolve(source);
  SetScissor({{}, source.Size()});
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer.Id());
  // Framebuffer 0 is the window. The picture is copied pixel for pixel from the lowest left
  // corner, without scaling.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, source.width, source.height, 0, 0, source.width, source.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace pelluna::gl
