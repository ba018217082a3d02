#ifndef TAVO_FRAMEWORK_ENGINE_READER_H
#define TAVO_FRAMEWORK_ENGINE_READER_H

#include <array>
#include <streambuf>
#include <string>
#include <string_view>

#include "tavo/framework/engine/failure.h"
#include "tavo/framework/engine/identifier.h"

namespace tavo::detail {

/// The only code that touches the input, so nothing above it can read past the data.
///
/// It reads straight from the blocks of an `AsnBuf` and never looks ahead: the buffer stays right
/// behind the last octet taken, and what follows the message costs nothing.
class Reader {
 public:
  /// Stands for an octet beyond the data, and for an identifier that cannot be read.
  static constexpr int kNone = std::streambuf::traits_type::eof();

  /// `message` is the type in whose name bad input is refused.
  Reader(const AsnBuf& buffer, const Type& message);

  /// The number of octets taken so far.
  AsnLen position() const { return position_; }

  /// The next octet, or kNone.
  int octet() {
    int next = block_ != nullptr ? block_->sbumpc() : kNone;
    if (next == kNone) next = octetOfLaterBlock();
    if (next != kNone) ++position_;
    return next;
  }

  /// Takes a whole identifier and returns its first octet, or kNone.
  int identifier() {
    const int first = octet();
    return (first & kTagNumberMask) != kTagNumberMask || skipTagNumber() ? first : kNone;
  }

  /// A length in any form; INDEFINITE_LEN only for the indefinite one. Throws if it is cut short.
  AsnLen length() {
    const int first = dueOctet();
    return first < 0x80 ? static_cast<AsnLen>(first) : longLength(first & 0x7F);
  }

  /// The next `count` octets, valid until the next call. Throws if the data is shorter. Memory
  /// grows with the octets that arrive, never with `count`.
  std::string_view octets(AsnLen count) {
    if (count > kFewOctets) return manyOctets(count);
    for (AsnLen i = 0; i < count; ++i) chunk_[i] = static_cast<char>(dueOctet());
    return {chunk_.data(), count};
  }

 private:
  static constexpr AsnLen kFewOctets = 4;  // Taking these singly is faster than a call.

  int dueOctet() {
    const int next = octet();
    if (next == kNone) refuseShortData(message_);
    return next;
  }

  bool skipTagNumber();
  AsnLen longLength(int size);
  std::string_view manyOctets(AsnLen count);
  std::string_view chunk(AsnLen most);
  int octetOfLaterBlock();

  const AsnBuf& buffer_;
  const Type& message_;
  std::streambuf* block_ = nullptr;
  AsnLen position_ = 0;
  std::array<char, 512> chunk_;
  std::string longValue_;
};

}  // namespace tavo::detail

#endif
