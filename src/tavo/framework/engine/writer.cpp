#include "tavo/framework/engine/writer.h"

#include <algorithm>

#include "tavo/framework/engine/blocks.h"
#include "tavo/framework/engine/failure.h"

namespace tavo::detail {
namespace {

constexpr std::size_t kBlockSize = std::size_t{32} * 1024;

}  // namespace

AsnLen Writer::deliver(AsnBuf& buffer, const Type& message) const {
  if (!canPrepend(buffer)) refuseStreamOrFile(message);
  if (full_.empty() && prependInPlace(buffer, {front_, end_})) return size();
  NewBlocks blocks;
  blocks.add({front_, end_});
  std::for_each(full_.rbegin(), full_.rend(), [&](std::string_view octets) { blocks.add(octets); });
  blocks.attachInFrontOf(buffer);
  return size();
}

// Returns the number of octets written.
std::size_t Writer::prependLongLength(std::size_t length) {
  std::size_t count = 0;
  for (; length != 0; length >>= 8, ++count) *claim(1) = static_cast<char>(length);
  return count;
}

void Writer::startBlock(std::size_t least) {
  fullSize_ += full_.emplace_back(front_, end_).size();
  const std::size_t capacity = std::max(least, kBlockSize);
  begin_ = laterBlocks_.emplace_back(std::make_unique_for_overwrite<char[]>(capacity)).get();
  front_ = end_ = begin_ + capacity;
}

}  // namespace tavo::detail
