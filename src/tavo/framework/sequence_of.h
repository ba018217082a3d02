#ifndef TAVO_FRAMEWORK_SEQUENCE_OF_H
#define TAVO_FRAMEWORK_SEQUENCE_OF_H

#include <iosfwd>

#include "tavo/framework/engine.h"

namespace tavo {

/// A SEQUENCE OF: a `std::list<T>` that encodes, decodes and dumps itself as a record does.
/// Fill it with `emplace_back()` or `push_back(element)`, or with the runtime's `append`.
template <class T>
class SequenceOf : public ::AsnSeqOf<T> {
 public:
  SequenceOf() = default;
  SequenceOf(const SequenceOf& other) : SequenceOf() { detail::copy(type(), *this, other); }
  ~SequenceOf() override = default;

  /// Either list may be owned by an element of the other.
  SequenceOf& operator=(const SequenceOf& other) {
    if (this != &other) SequenceOf(other).swap(*this);
    return *this;
  }

  /// The clone of a named list is of this class, and so has this class's name.
  AsnType* Clone() const override { return new SequenceOf(*this); }
  const char* typeName() const override { return "AsnList<T>"; }

  AsnLen BEncContent(AsnBuf& buffer) const override {
    return detail::encodeContents(type(), *this, buffer);
  }
  AsnLen BEnc(AsnBuf& buffer) const override { return detail::encode(type(), *this, buffer); }

  void BDecContent(const AsnBuf& buffer, AsnTag /*unused*/, AsnLen length, AsnLen& count) override {
    detail::decodeContents(type(), *this, buffer, length, count);
  }
  void BDec(const AsnBuf& buffer, AsnLen& count) override {
    detail::decode(type(), *this, buffer, count);
  }

  /// These two hide those of `AsnType`, which do not delete a `CSM_Exception*`.
  bool BEncPdu(AsnBuf& buffer, AsnLen& count) const {
    return detail::encodePdu(*this, buffer, count);
  }
  bool BDecPdu(const AsnBuf& buffer, AsnLen& count) {
    return detail::decodePdu(*this, buffer, count);
  }

  void Print(std::ostream& out, unsigned short indent = 0) const override {
    detail::print(type(), *this, out, indent);
  }
  void PrintXML(std::ostream& out, const char* title = nullptr) const {
    detail::printXml(type(), *this, out, title);
  }

 private:
  static const detail::Type& type() { return detail::kListType<SequenceOf>; }
};

}  // namespace tavo

/// Declares a named list of records, of `AsnInt` or of `AsnOcts`.
#define TAVO_LIST(Name, Element)                    \
  class Name : public ::tavo::SequenceOf<Element> { \
   public:                                          \
    const char* typeName() const override;          \
  }

#endif
