#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace pelluna::sandbox {

/// Serves the files of one folder over HTTP on the loopback address, from a thread of its own.
class AssetHost {
 public:
  /// Port 0 takes a free one. A request must have been asked and answered within the deadline. Throws IoError when the
  /// port cannot be had.
  AssetHost(std::string folder, int port, std::chrono::milliseconds deadline = std::chrono::seconds(30));
  ~AssetHost();

  /// Ends with a slash.
  std::string Address() const;

  /// How many requests there have been, or for files whose names hold this text.
  int RequestCount(const std::string& namePart = {}) const;
  /// Answers the next request for a name that holds this text with 404.
  void FailNext(const std::string& namePart);

 private:
  class Server;
  std::unique_ptr<Server> server;
};

}  // namespace pelluna::sandbox
