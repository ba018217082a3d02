#ifndef TAVO_FRAMEWORK_ENGINE_WRITER_H
#define TAVO_FRAMEWORK_ENGINE_WRITER_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "tavo/framework/type.h"

namespace tavo::detail {

/// Collects an encoding from its last octet to its first, so that each length is known when it is
/// due. The `AsnBuf` gets it at the end, in blocks: that is faster than octet by octet, and a
/// message that cannot be encoded leaves the buffer as it was.
class Writer {
 public:
  Writer() = default;
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  std::size_t size() const { return fullSize_ + static_cast<std::size_t>(end_ - front_); }

  /// The identifier and the shortest definite length (X.690, 8.1.3).
  void prependHeader(std::uint8_t identifier, std::size_t length) {
    if (length >= kLongForm) length = kLongForm | prependLongLength(length);
    putHeader(claim(2), identifier, length);
  }

  /// A whole primitive value.
  void prependValue(std::uint8_t identifier, std::string_view octets) {
    if (octets.size() >= kLongForm) [[unlikely]] {
      std::memcpy(claim(octets.size()), octets.data(), octets.size());
      prependHeader(identifier, octets.size());
      return;
    }
    char* const value = claim(2 + octets.size());
    putHeader(value, identifier, octets.size());
    if (octets.size() == 1) {  // As most numbers are, and not worth a call.
      value[2] = octets.front();
    } else {
      std::memcpy(value + 2, octets.data(), octets.size());
    }
  }

  /// Puts the encoding in front of what `buffer` holds, and returns its size: all of it, or nothing
  /// if it throws. A stream or a file is refused in the name of `message`.
  AsnLen deliver(AsnBuf& buffer, const Type& message) const;

 private:
  static constexpr std::size_t kLongForm = 0x80;

  static void putHeader(char* header, std::uint8_t identifier, std::size_t lengthOctet) {
    header[0] = static_cast<char>(identifier);
    header[1] = static_cast<char>(lengthOctet);
  }

  char* claim(std::size_t count) {
    if (static_cast<std::size_t>(front_ - begin_) < count) [[unlikely]]
      startBlock(count);
    return front_ -= count;
  }

  std::size_t prependLongLength(std::size_t length);
  void startBlock(std::size_t least);

  std::array<char, 4096> firstBlock_;  // Enough for most messages.
  std::vector<std::unique_ptr<char[]>> laterBlocks_;
  std::vector<std::string_view> full_;  // What the earlier blocks hold, the last octets first.
  std::size_t fullSize_ = 0;

  // The current block, which is filled from `front_` to its end.
  char* begin_ = firstBlock_.data();
  char* end_ = begin_ + firstBlock_.size();
  char* front_ = end_;
};

}  // namespace tavo::detail

#endif
