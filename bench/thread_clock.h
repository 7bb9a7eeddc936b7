#pragma once
// CPU time of the calling thread: side-by-side figures measured with it do not
// count the time the thread waited for a core on a busy machine.
#include <time.h>

namespace bench {

inline double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

}  // namespace bench
