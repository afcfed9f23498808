#pragma once

#include <string>
#include <string_view>

namespace pelluna::cms {

/// The settings in a text like "Server=host;Port=5432;Database=content;User ID=cms;Password='a;b'".
/// It may hold a password: neither it nor any piece of it is ever logged or put into an error.
struct ConnectionString {
  /// A host name, or the folder of a Unix socket.
  std::string server;
  std::string port;
  std::string database;
  std::string userId;
  std::string password;
  std::string sslMode;
  /// Seconds allowed for connecting, and for each statement. 0 sets no limit.
  int timeout = 15;
  bool pooling = true;
  /// How many unused connections are kept open.
  int maxPoolSize = 100;

  /// Throws FormatError.
  static ConnectionString Parse(std::string_view text);

  /// A value in the form in which Parse reads it back, whatever it contains.
  static std::string Quote(std::string_view value);
};

}  // namespace pelluna::cms
