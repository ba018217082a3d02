#include "tavo/framework/engine/blocks.h"

namespace tavo::detail {
namespace {

// The public ways to change the current block either visit every block, or fail on an empty one.
struct Cursor : AsnBuf {
  static SNACC::Deck::iterator& of(const AsnBuf& buffer) {
    return const_cast<AsnBuf&>(buffer).*(&Cursor::m_card);  // The member is mutable.
  }
};

SNACC::AsnRvsBuf* memoryOf(SNACC::Card* block) {
  return dynamic_cast<SNACC::AsnRvsBuf*>(block->rdbuf());
}

// Asked for an octet, an empty block of memory may hand out the one behind its end.
bool isEmpty(SNACC::Card* block) {
  SNACC::AsnRvsBuf* const memory = memoryOf(block);
  return memory != nullptr && memory->pcount() == 0;
}

}  // namespace

std::streambuf* nextBlockToRead(const AsnBuf& buffer, const std::streambuf* finished) {
  const SNACC::Deck& blocks = buffer.deck();
  SNACC::Deck::iterator& current = Cursor::of(buffer);
  if (blocks.empty() || current == blocks.end()) return nullptr;
  for (; (*current)->rdbuf() == finished || isEmpty(*current); ++current) {
    if (*current == blocks.back()) return nullptr;  // Past it, the runtime's own writing crashes.
  }
  return (*current)->rdbuf();
}

bool prepareToPrepend(AsnBuf& buffer) {
  const SNACC::Deck& blocks = buffer.deck();
  if (blocks.empty()) return true;
  std::size_t unused = 0;
  while (unused + 1 < blocks.size() && isEmpty(blocks[unused])) ++unused;
  if (memoryOf(blocks[unused]) == nullptr) return false;

  SNACC::Deck::iterator& current = Cursor::of(buffer);
  current += blocks.begin() - current;
  // Unused blocks go, or every later message would search them again. Splicing in nothing deletes
  // the current block if it is empty, and makes the next one current.
  for (; unused != 0; --unused) {
    AsnBuf nothing;
    buffer.splice(nothing);
  }
  return true;
}

}  // namespace tavo::detail
