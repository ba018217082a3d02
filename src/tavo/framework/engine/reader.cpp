#include "tavo/framework/engine/reader.h"

#include <algorithm>

#include "tavo/framework/engine/blocks.h"

namespace tavo::detail {
namespace {

constexpr int kMostTagNumberOctets = 3;  // What the runtime's AsnTag has room for.

}  // namespace

Reader::Reader(const AsnBuf& buffer, const Type& message) : buffer_(buffer), message_(message) {}

std::string_view Reader::manyOctets(AsnLen count) {
  const std::string_view first = chunk(count);
  if (first.size() == count) return first;
  longValue_ = first;
  while (longValue_.size() < count) longValue_ += chunk(count - longValue_.size());
  return longValue_;
}

bool Reader::skipTagNumber() {
  for (int i = 0; i < kMostTagNumberOctets; ++i) {
    const int next = octet();
    if (next < 0x80) return next != kNone;
  }
  return false;
}

AsnLen Reader::longLength(int size) {
  if (size == 0) return INDEFINITE_LEN;
  AsnLen length = INDEFINITE_LEN;
  if (size <= static_cast<int>(sizeof length)) {
    length = 0;
    for (int i = 0; i < size; ++i) length = length << 8 | static_cast<AsnLen>(dueOctet());
  }
  if (length == INDEFINITE_LEN) refuseOutOfBounds(message_, "ERROR - length overflows");
  return length;
}

// Takes at least one octet, and what more its block gives. A file gives nothing, and answers -1, if
// it is asked for more than it has. A caller's stream may claim more than it was asked for.
std::string_view Reader::chunk(AsnLen most) {
  chunk_[0] = static_cast<char>(dueOctet());
  const auto wanted = static_cast<std::streamsize>(std::min<AsnLen>(most, chunk_.size()) - 1);
  const auto more = static_cast<AsnLen>(
      std::clamp<std::streamsize>(block_->sgetn(&chunk_[1], wanted), 0, wanted));
  position_ += more;
  return {chunk_.data(), 1 + more};
}

int Reader::octetOfLaterBlock() {
  while (std::streambuf* const later = nextBlockToRead(buffer_, block_)) {
    block_ = later;
    if (const int next = block_->sbumpc(); next != kNone) return next;
  }
  return kNone;
}

}  // namespace tavo::detail
