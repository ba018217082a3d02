// Replaces operator new, to count blocks and to make one allocation fail. For a single thread.
#ifndef TAVO_TESTS_SUPPORT_COUNTING_HEAP_H
#define TAVO_TESTS_SUPPORT_COUNTING_HEAP_H

#include <cstddef>

namespace tavo::test {

struct CountingHeap {
  long blocks = 0;            ///< Allocated and not yet freed.
  long made = 0;              ///< Allocations so far.
  std::size_t requested = 0;  ///< The sum of all sizes asked for.
  long untilFailure = -1;     ///< How many more allocations succeed; negative once one has failed.
};

extern CountingHeap heap;

}  // namespace tavo::test

#endif
