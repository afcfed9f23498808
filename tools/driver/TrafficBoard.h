#pragma once

#include <cstdint>
#include <vector>

#include "sandbox/Sandbox.h"

namespace pelluna {

/// What a journey's sandbox has sent each of its open connections and read from it, posted by the first client in
/// memory that its other clients map, so that each of them can tell, frame by frame, whether a message between it and
/// the sandbox is on its way, as the first client tells from the sandbox itself. Counts are posted whole: a reader
/// never sees one connection's sent count from one post and its read count from another.
class TrafficBoard {
 public:
  /// The most connections posted; more are left off, as they are the sandbox's own peers.
  static constexpr size_t kMostConnections = 4096;

  /// A board to post on, made for the other clients to map.
  TrafficBoard();
  /// Maps a board that another process made, through its descriptor, to read.
  explicit TrafficBoard(int descriptor);
  TrafficBoard(const TrafficBoard&) = delete;
  TrafficBoard& operator=(const TrafficBoard&) = delete;
  ~TrafficBoard();

  /// The descriptor that another process maps the board through.
  int Descriptor() const { return descriptor; }
  /// Whether a board was found, when reading.
  bool IsOpen() const { return table != nullptr; }

  void Post(const std::vector<sandbox::Sandbox::Sent>& sent);
  /// The last counts posted; none before the first post or when there is no board.
  std::vector<sandbox::Sandbox::Sent> Read() const;

 private:
  struct Table;

  int descriptor = -1;
  Table* table = nullptr;
  bool writes = false;
};

}  // namespace pelluna
