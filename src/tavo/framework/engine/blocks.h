// All that the engine knows about the inside of an AsnBuf: a row of blocks, one of them current.
// A block is memory, which fills from its end, or else a stream or a file.
#ifndef TAVO_FRAMEWORK_ENGINE_BLOCKS_H
#define TAVO_FRAMEWORK_ENGINE_BLOCKS_H

#include <streambuf>

#include "tavo/framework/runtime.h"

namespace tavo::detail {

/// Moves `buffer` on to the block to read after `finished`, which is null at first. Returns that
/// block, or null at the end of the data.
std::streambuf* nextBlockToRead(const AsnBuf& buffer, const std::streambuf* finished);

/// Has `PutSegRvs` write in front of all that `buffer` holds. Returns false, and changes nothing,
/// if that begins with a stream or a file: those append, and could not take back half a message.
[[nodiscard]] bool prepareToPrepend(AsnBuf& buffer);

}  // namespace tavo::detail

#endif
