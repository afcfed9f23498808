#pragma once

#include <ctime>

namespace pelluna {

/// The processor time that the calling thread has used, in milliseconds: the game's own work in a frame, whatever
/// else the machine is busy with.
inline double ThreadMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The processor time that the whole process has used, in milliseconds: with drawing, the renderer's threads too. It
/// moves with the machine's load far less than the real time does.
inline double ProcessMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace pelluna
