#include "tavo/framework/engine/blocks.h"

#include <algorithm>
#include <iterator>
#include <typeinfo>

namespace tavo::detail {
namespace {

// The most that one new block holds. A longer value takes several: a buffer that is emptied keeps
// its last block for the next message, and should not keep megabytes with it.
constexpr std::size_t kMostPerBlock = std::size_t{32} * 1024;

// Both members are mutable, and the runtime's own const functions change them too. Its public ways
// to do so either visit every block, or fail on an empty one.
struct Inside : AsnBuf {
  static SNACC::Deck& blocksOf(const AsnBuf& buffer) {
    return const_cast<AsnBuf&>(buffer).*(&Inside::m_deck);
  }
  static SNACC::Deck::iterator& currentOf(const AsnBuf& buffer) {
    return const_cast<AsnBuf&>(buffer).*(&Inside::m_card);
  }
};

// The runtime makes its blocks of memory of this very class, as we do.
SNACC::AsnRvsBuf* runtimeMemoryOf(SNACC::Card* block) {
  std::streambuf* const buffer = block->rdbuf();
  if (buffer == nullptr || typeid(*buffer) != typeid(SNACC::AsnRvsBuf)) return nullptr;
  return static_cast<SNACC::AsnRvsBuf*>(buffer);
}

SNACC::AsnRvsBuf* memoryOf(SNACC::Card* block) {
  SNACC::AsnRvsBuf* const memory = runtimeMemoryOf(block);
  return memory != nullptr ? memory : dynamic_cast<SNACC::AsnRvsBuf*>(block->rdbuf());  // Slow.
}

// The runtime counts the octets of a block in an int, which a block of more than 2 GiB overflows,
// or else with seeks, which a caller's block may refuse. Where the block's memory begins gives the
// true count, but is private: an explicit instantiation may name it, and so hands it out.
using StartOfMemory = char* SNACC::AsnRvsBuf::*;
StartOfMemory startOfMemory();
template <StartOfMemory Member>
struct PrivateMember {
  friend StartOfMemory startOfMemory() { return Member; }
};
template struct PrivateMember<&SNACC::AsnRvsBuf::m_buf>;

// The block is filled from its end, so its room lies in front of its octets.
std::ptrdiff_t roomOf(SNACC::AsnRvsBuf& memory) { return memory.str() - memory.*startOfMemory(); }

// Asked for an octet, an empty block of memory may hand out the one behind its end.
bool isEmpty(SNACC::Card* block) {
  SNACC::AsnRvsBuf* const memory = memoryOf(block);
  return memory != nullptr && roomOf(*memory) == memory->max_size();
}

// Passed as a function pointer, it was not inlined where blocks are searched.
constexpr auto kIsEmpty = [](SNACC::Card* block) { return isEmpty(block); };

SNACC::Deck::iterator firstWithOctets(SNACC::Deck& blocks, const SNACC::Deck::iterator& from) {
  return std::find_if_not(from, blocks.end(), kIsEmpty);
}

SNACC::Deck::iterator freeSomeBlocks(SNACC::Deck& blocks, const SNACC::Deck::iterator& first,
                                     const SNACC::Deck::iterator& end) {
  std::for_each(first, end, [](SNACC::Card* block) { delete block; });
  return blocks.erase(first, end);
}

// Empty blocks stay until they are freed, and each later call of the runtime visits them again.
[[gnu::always_inline]] inline SNACC::Deck::iterator freeBlocks(SNACC::Deck& blocks,
                                                               const SNACC::Deck::iterator& first,
                                                               const SNACC::Deck::iterator& end) {
  return first == end ? first : freeSomeBlocks(blocks, first, end);  // Most often there are none.
}

// Frees the empty blocks behind all octets from `current` on. Reading never gets to them.
void freeEmptyTail(SNACC::Deck& blocks, const SNACC::Deck::iterator& current) {
  if (*current == blocks.back() || !isEmpty(blocks.back())) return;  // As almost always.
  const auto stop = std::make_reverse_iterator(std::next(current));
  const auto tail = std::find_if_not(blocks.rbegin(), stop, kIsEmpty);
  freeBlocks(blocks, tail.base(), blocks.end());
}

// Frees the empty blocks in front of all octets and of `current`, which stays on its block.
void freeEmptyHead(SNACC::Deck& blocks, SNACC::Deck::iterator& current) {
  if (current == blocks.begin() || !isEmpty(blocks.front())) return;  // As almost always.
  const auto end = std::find_if_not(blocks.begin(), current, kIsEmpty);
  const auto behind = current - end;
  current = freeBlocks(blocks, blocks.begin(), end) + behind;
}

}  // namespace

std::streambuf* nextBlockToRead(const AsnBuf& buffer, const std::streambuf* finished) {
  SNACC::Deck& blocks = Inside::blocksOf(buffer);
  SNACC::Deck::iterator& current = Inside::currentOf(buffer);
  if (blocks.empty() || current == blocks.end()) return nullptr;
  if (finished == nullptr) {
    freeEmptyTail(blocks, current);
    freeEmptyHead(blocks, current);
  }
  if ((*current)->rdbuf() == finished) {
    if (*current == blocks.back()) return nullptr;
    ++current;
  }
  auto next = firstWithOctets(blocks, current);
  if (next == current) return (*current)->rdbuf();
  if (next == blocks.end()) --next;  // Past the last block, the runtime's own writing crashes.
  current = freeBlocks(blocks, current, next);
  return isEmpty(*current) ? nullptr : (*current)->rdbuf();
}

bool canPrepend(const AsnBuf& buffer) {
  SNACC::Deck& blocks = Inside::blocksOf(buffer);
  const auto first = firstWithOctets(blocks, blocks.begin());
  return first == blocks.end() || memoryOf(*first) != nullptr;
}

bool prependInPlace(AsnBuf& buffer, std::string_view octets) {
  SNACC::Deck& blocks = Inside::blocksOf(buffer);
  if (blocks.empty()) return false;
  auto first = firstWithOctets(blocks, blocks.begin());
  if (first == blocks.end()) --first;  // All are empty: the last is kept.
  // Only the runtime's own class is known to write all that it has room for; short of room, it
  // writes a part.
  SNACC::AsnRvsBuf* const memory = runtimeMemoryOf(*first);
  const auto size = static_cast<std::streamsize>(octets.size());
  if (memory == nullptr || roomOf(*memory) < size) return false;
  Inside::currentOf(buffer) = freeBlocks(blocks, blocks.begin(), first);
  memory->sputn(octets.data(), size);  // Given the room, it writes all and allocates nothing.
  freeEmptyTail(blocks, blocks.begin());
  return true;
}

void NewBlocks::add(std::string_view octets) {
  while (!octets.empty()) {
    const std::string_view part = octets.substr(0, kMostPerBlock);
    octets.remove_prefix(part.size());
    const auto size = static_cast<std::streamsize>(part.size());
    auto memory = std::make_unique<SNACC::AsnRvsBuf>(std::max<long>(size, _SEG_SIZE));
    memory->sputn(part.data(), size);
    auto block = std::make_unique<SNACC::Card>(memory.get());
    static_cast<void>(memory.release());  // The block owns it.
    blocks_.push_back(std::move(block));
  }
}

void NewBlocks::attachInFrontOf(AsnBuf& buffer) {
  if (blocks_.empty()) return;
  SNACC::Deck& blocks = Inside::blocksOf(buffer);
  SNACC::Deck::iterator& current = Inside::currentOf(buffer);
  const auto count = static_cast<std::ptrdiff_t>(blocks_.size());
  const auto currentPlace = current - blocks.begin();
  try {
    blocks.insert(blocks.begin(), blocks_.size(), nullptr);  // All places, or none if it throws.
  } catch (...) {
    // Even then the row may have moved its blocks' places, and the current one with them.
    current = blocks.begin() + currentPlace;
    throw;
  }
  std::transform(blocks_.begin(), blocks_.end(), blocks.begin(),
                 [](std::unique_ptr<SNACC::Card>& block) { return block.release(); });
  blocks_.clear();
  const auto behind = blocks.begin() + count;
  freeBlocks(blocks, behind, firstWithOctets(blocks, behind));
  freeEmptyTail(blocks, blocks.begin());
  current = blocks.begin();
}

}  // namespace tavo::detail
