// Decodes BER into records and lists. The order of its checks decides which code a bad message
// gets, so it is part of the interface.
#include <optional>
#include <string>

#include "tavo/framework/engine.h"
#include "tavo/framework/engine/failure.h"
#include "tavo/framework/engine/field.h"
#include "tavo/framework/engine/integer.h"
#include "tavo/framework/engine/reader.h"
#include "tavo/framework/exception.h"

namespace tavo::detail {
namespace {

/// How many records, lists and constructed strings may lie inside one another. A level of a tree
/// takes two: the node and the list of its children.
constexpr int kMostNesting = 256;

/// The contents of a constructed value that is being read.
class Contents {
 public:
  Contents(const Reader& in, AsnLen length) : in_(in), start_(in.position()), length_(length) {}

  bool isIndefinite() const { return length_ == INDEFINITE_LEN; }

  // An indefinite length is never used up or overrun, since no count reaches it.
  bool isUsedUp() const { return in_.position() - start_ == length_; }
  bool isOverrun() const { return in_.position() - start_ > length_; }

 private:
  const Reader& in_;
  AsnLen start_;
  AsnLen length_;
};

/// Decodes one message. Every record that it fills has only null pointers to begin with.
///
/// A `holder` is the innermost record, or the list if that is the whole message: lists have no
/// codes, so their holder answers for them.
class Decoder {
 public:
  Decoder(const AsnBuf& buffer, const Type& message) : in_(buffer, message), message_(message) {}

  AsnLen octetsRead() const { return in_.position(); }

  /// Reads the identifier and the length of the message.
  AsnLen header() {
    const int identifier = in_.octet();
    if (identifier == Reader::kNone) refuseShortData(message_);
    if (!universalIdentifier(message_.kind).matches(identifier)) refuseWrongTag(message_);
    return in_.length();
  }

  /// Replaces the value of the message.
  void contents(AsnType& target, AsnLen length) {
    if (message_.kind == Kind::Record) clear(asRecord(message_), target);
    constructed(message_, target, length, message_);
  }

 private:
  /// Reads what follows the identifier.
  void value(const Type& type, int identifier, AsnType& target, AsnLen length, const Type& holder) {
    switch (type.kind) {
      case Kind::Boolean: static_cast<AsnBool&>(target) = boolean(length); break;
      case Kind::Integer:
      case Kind::Enumerated: assignInteger(static_cast<AsnInt&>(target), primitive(length)); break;
      case Kind::String: string(identifier, static_cast<AsnOcts&>(target), length); break;
      case Kind::Record:
      case Kind::List: constructed(type, target, length, holder); break;
    }
  }

  void constructed(const Type& type, AsnType& target, AsnLen length, const Type& holder) {
    descend();
    if (type.kind == Kind::Record) {
      fields(asRecord(type), target, Contents(in_, length));
    } else {
      elements(asList(type), target, Contents(in_, length), holder);
    }
    --depth_;
  }

  void fields(const RecordType& type, AsnType& record, const Contents& contents) {
    std::optional<int> identifier;  // Read, and not yet taken by a field.
    for (const Field& field : fieldsOf(type)) {
      if (!identifier) {
        // While a mandatory field remains, read on even past the contents: the missing field is
        // reported then, not the length.
        const bool mayEnd = &field >= type.optionalTail;
        if (mayEnd && contents.isUsedUp()) return;
        identifier = in_.identifier();
        if (mayEnd && takeEndOfContents(contents, *identifier, type)) return;
      }
      if (field.identifier.matches(*identifier)) {
        const AsnLen length = in_.length();
        value(*field.type, *identifier, field.emplace(record), length, type);
        identifier.reset();
      } else if (!field.isOptional) {
        refuseMissingField(type, field);
      }
    }
    endOfFields(type, contents, identifier);
  }

  void endOfFields(const RecordType& type, const Contents& contents, std::optional<int> untaken) {
    if (contents.isIndefinite()) {
      const int identifier = untaken ? *untaken : in_.identifier();
      if (!takeEndOfContents(contents, identifier, type)) refuseLengthDiscrepancy(type);
    } else if (!contents.isUsedUp() || untaken == Reader::kNone) {
      // An untaken identifier that is the very last of the contents passes, as it does with peers.
      refuseLengthDiscrepancy(type);
    }
  }

  void elements(const ListType& type, AsnType& list, const Contents& contents, const Type& holder) {
    type.clear(list);
    const Type& elementType = *type.element;
    while (const std::optional<int> identifier = nextPart(contents, holder)) {
      AsnType& element = type.append(list);
      if (!universalIdentifier(elementType.kind).matches(*identifier)) {
        if (elementType.kind == Kind::Record) refuseWrongTag(elementType);
        refuseValueTag(message_);
      }
      value(elementType, *identifier, element, in_.length(), holder);
      if (contents.isOverrun()) refuseLengthDiscrepancy(holder);
    }
  }

  void string(int identifier, AsnOcts& target, AsnLen length) {
    if ((identifier & kConstructed) == 0) {
      const std::string_view octets = primitive(length);
      target.Set(octets.data(), octets.size());
    } else {
      std::string joined;
      segments(joined, Contents(in_, length));
      target.Set(joined.data(), joined.size());
    }
  }

  /// A constructed string is a series of strings, each of either form (X.690, 8.7.3).
  void segments(std::string& joined, const Contents& contents) {
    descend();
    while (const std::optional<int> identifier = nextPart(contents, message_)) {
      if (!universalIdentifier(Kind::String).matches(*identifier)) refuseValueTag(message_);
      const AsnLen length = in_.length();
      if ((*identifier & kConstructed) == 0) {
        joined += primitive(length);
      } else {
        segments(joined, Contents(in_, length));
      }
      if (contents.isOverrun()) refuseOutOfBounds(message_, "ERROR - segment overruns its string");
    }
    --depth_;
  }

  bool boolean(AsnLen length) {
    if (length != 1) refuseOutOfBounds(message_, "ERROR - BOOLEAN is not one octet long");
    return primitive(length).front() != 0;
  }

  std::string_view primitive(AsnLen length) {
    if (length == INDEFINITE_LEN) {
      refuseOutOfBounds(message_, "ERROR - indefinite length on a primitive value");
    }
    return in_.octets(length);
  }

  /// The identifier octet of the next element or segment; none at the end of `contents`.
  std::optional<int> nextPart(const Contents& contents, const Type& holder) {
    if (contents.isUsedUp()) return std::nullopt;
    const int identifier = in_.octet();
    if (identifier == Reader::kNone) refuseShortData(message_);
    if (takeEndOfContents(contents, identifier, holder)) return std::nullopt;
    return identifier;
  }

  /// If `identifier` begins the marker that ends `contents`, reads the rest of it (X.690, 8.1.5).
  bool takeEndOfContents(const Contents& contents, int identifier, const Type& holder) {
    if (!contents.isIndefinite() || identifier != kEndOfContents) return false;
    if (in_.octet() != 0) refuseEndOfContents(holder);
    return true;
  }

  void descend() {
    if (++depth_ > kMostNesting)
      refuseOutOfBounds(message_, "ERROR - values are nested too deeply");
  }

  Reader in_;
  const Type& message_;
  int depth_ = 0;
};

}  // namespace

void decodeContents(const Type& type, AsnType& value, const AsnBuf& buffer, AsnLen length,
                    AsnLen& count) {
  Decoder decoder(buffer, type);
  decoder.contents(value, length);
  count += decoder.octetsRead();
}

void decode(const Type& type, AsnType& value, const AsnBuf& buffer, AsnLen& count) {
  Decoder decoder(buffer, type);
  decoder.contents(value, decoder.header());
  count += decoder.octetsRead();
}

bool decodePdu(AsnType& value, const AsnBuf& buffer, AsnLen& count) {
  count = 0;
  return completes([&] { value.BDec(buffer, count); });
}

}  // namespace tavo::detail
