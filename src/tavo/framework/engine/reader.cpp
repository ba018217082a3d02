#include "tavo/framework/engine/reader.h"

#include <algorithm>

namespace tavo::detail {
namespace {

constexpr int kMostTagNumberOctets = 3;  // What the runtime's AsnTag has room for.

// A buffer made from no octets has one empty block, of which the runtime would read one octet.
bool holdsNothing(const AsnBuf& buffer) {
  if (buffer.deck().size() != 1) return buffer.deck().empty();
  SNACC::Card& only = *buffer.deck().front();
  return only.bufType() == SNACC::RVS_BUF_TYPE &&
         static_cast<SNACC::AsnRvsBuf*>(only.rdbuf())->pcount() == 0;
}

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

// Takes at least one octet.
std::string_view Reader::chunk(AsnLen most) {
  const auto wanted = static_cast<std::streamsize>(std::min<AsnLen>(most, chunk_.size()));
  std::streamsize taken = block_ != nullptr ? block_->sgetn(chunk_.data(), wanted) : 0;
  while (taken <= 0) {
    if (!advanceBlock()) refuseShortData(message_);
    taken = block_->sgetn(chunk_.data(), wanted);
  }
  position_ += static_cast<AsnLen>(taken);
  return {chunk_.data(), static_cast<std::size_t>(taken)};
}

int Reader::octetOfLaterBlock() {
  int next = kNone;
  while (next == kNone && advanceBlock()) next = block_->sbumpc();
  return next;
}

// Has the buffer move on to the block with its next octet. The runtime reports the end of the data
// only by an exception, which is slow, so the plain cases come first.
bool Reader::advanceBlock() {
  if (holdsNothing(buffer_) || block_ == buffer_.deck().back()->rdbuf()) return false;
  try {
    buffer_.PeekByte();
  } catch (const SNACC::SnaccException&) {
    return false;
  }
  block_ = buffer_.card().first;
  return true;
}

}  // namespace tavo::detail
