// All that the engine knows about the inside of an AsnBuf: a row of blocks, one of them current.
// A block is memory, which fills from its end, or else a stream or a file.
#ifndef TAVO_FRAMEWORK_ENGINE_BLOCKS_H
#define TAVO_FRAMEWORK_ENGINE_BLOCKS_H

#include <memory>
#include <streambuf>
#include <string_view>
#include <vector>

#include "tavo/framework/runtime.h"

namespace tavo::detail {

/// Moves `buffer` on to the block to read after `finished`, which is null at first. Returns that
/// block, or null at the end of the data. Frees the empty blocks that it steps over and, at first,
/// those in front of and behind all octets.
std::streambuf* nextBlockToRead(const AsnBuf& buffer, const std::streambuf* finished);

/// Whether an encoding can go in front of all that `buffer` holds. Not if that begins with a stream
/// or a file: those append, and could not take back half a message.
bool canPrepend(const AsnBuf& buffer);

/// Writes `octets` in front of what `buffer` holds, which `canPrepend` must allow, if the first
/// block is of the runtime's own class and has room for them. Then frees the empty blocks in front
/// of the older octets and behind all octets. Returns false, and changes nothing, if not.
bool prependInPlace(AsnBuf& buffer, std::string_view octets);

/// Blocks of memory that hold one message, in reading order, until a buffer takes them. Each holds
/// at most 32 KiB, and is at least as large as the runtime's, to leave room for later messages.
class NewBlocks {
 public:
  /// Appends a copy of `octets`.
  void add(std::string_view octets);

  /// Puts them all in front of what `buffer` holds, which `canPrepend` must allow, makes the first
  /// current, and frees empty blocks as `prependInPlace` does. If that throws, the buffer is as it
  /// was.
  void attachInFrontOf(AsnBuf& buffer);

 private:
  std::vector<std::unique_ptr<SNACC::Card>> blocks_;
};

}  // namespace tavo::detail

#endif
