#pragma once

#include <fstream>
#include <string>

namespace pelluna {

/// Writes down, frame by frame, every message that the client's sessions write and read, so that two runs of a
/// journey can be compared line by line: calls.txt in the output folder, calls-NAME.txt for another client. A line
/// gives the frame (of those that take time), the way ("->" written, "<-" read), the class and type, the message and
/// its fields, texts and bytes by their length alone.
class CallTrace {
 public:
  explicit CallTrace(const std::string& path);
  CallTrace(const CallTrace&) = delete;
  CallTrace& operator=(const CallTrace&) = delete;
  ~CallTrace();

 private:
  std::ofstream file;
};

}  // namespace pelluna
