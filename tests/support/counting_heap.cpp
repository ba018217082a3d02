#include "support/counting_heap.h"

#include <cstdlib>
#include <new>

constinit tavo::test::CountingHeap tavo::test::heap;

using tavo::test::heap;

void* operator new(std::size_t size) {
  heap.requested += size;
  ++heap.made;
  void* block = heap.untilFailure-- == 0 ? nullptr : std::malloc(size);
  if (block == nullptr) throw std::bad_alloc();
  ++heap.blocks;
  return block;
}

void operator delete(void* block) noexcept {
  if (block != nullptr) --heap.blocks;
  std::free(block);
}

// The sanitizers bring their own of these, which would not lead to the two above.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t /*size*/) noexcept { operator delete(block); }
