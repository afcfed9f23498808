#pragma once

#include <memory>
#include <string>

namespace pelluna::sandbox {

/// Serves the files of one folder over HTTP on the loopback address, from a thread of its own.
class AssetHost {
 public:
  /// Port 0 takes a free one. Throws IoError when the port cannot be had.
  AssetHost(std::string folder, int port);
  ~AssetHost();

  /// Ends with a slash.
  std::string Address() const;

  /// How many requests there have been for names that hold this text.
  int RequestCount(const std::string& namePart = {}) const;
  /// Answers the next request for a name that holds this text with 404.
  void FailNext(const std::string& namePart);

 private:
  class Server;
  std::unique_ptr<Server> server;
};

}  // namespace pelluna::sandbox
