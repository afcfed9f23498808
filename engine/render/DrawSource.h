#pragma once

#include <cstddef>
#include <vector>

namespace pelluna {

class DrawQueue;

/// Something that has things to draw: a renderer or a canvas. It is asked only when a picture is really made.
class DrawSource {
 public:
  /// Once for each camera. The source checks `queue.Sees(...)` itself.
  virtual void Collect(DrawQueue&) {}
  /// Once a frame, for what lies over all cameras. Positions are screen pixels from the bottom-left corner.
  virtual void CollectOverlay(DrawQueue&) {}
  /// Whether what it puts over all cameras hides the whole screen, so that nothing that they see would show.
  virtual bool CoversScreen() const { return false; }

  /// Those that are shown, in the order in which they were shown.
  static std::vector<DrawSource*> AllShown();

 protected:
  DrawSource() = default;
  DrawSource(const DrawSource&) = delete;
  DrawSource& operator=(const DrawSource&) = delete;
  virtual ~DrawSource() { SetShown(false); }

  /// A source starts out hidden.
  void SetShown(bool value);

 private:
  bool shown = false;
  DrawSource* previous = nullptr;
  DrawSource* next = nullptr;
};

}  // namespace pelluna
