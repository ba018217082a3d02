#ifndef TAVO_FRAMEWORK_SEQUENCE_H
#define TAVO_FRAMEWORK_SEQUENCE_H

#include <iosfwd>

#include "tavo/framework/type.h"

/// Declares the members of a SEQUENCE class. The fields follow it, public and in wire order.
///
/// An OPTIONAL field or a nested record is a pointer, null when absent. The record owns what it
/// points to, which must come from `new`. Every other field is embedded.
///
/// **Lifetime**
/// - A new record holds a default record for each mandatory one, and no OPTIONAL field.
/// - `Clear` deletes what the pointers own, mandatory records too. Embedded fields are kept.
/// - `Init` sets the pointers as in a new record. It deletes nothing, so call `Clear` first.
/// - Copying, assignment and `Clone` are deep. Either side of an assignment may own the other.
///
/// **Encoding** puts the value in front of all that the buffer holds. Rewind it before reading.
/// - `BEnc` writes the whole value, `BEncContent` only its fields; both return the octets
///   written. If a mandatory record is absent, or the buffer begins with a stream or a file, they
///   throw a `CSM_Exception*`. Whatever they throw, a `std::bad_alloc` too, nothing is written.
/// - `BEncPdu` returns 1, or 0 for those two refusals, whose exception it deletes: any
///   `CSM_Exception*` with their codes, 6011 and 6012. Anything else passes through it: a
///   `std::bad_alloc`, say, or what else an override of `BEnc` throws.
///
/// **Decoding** replaces the value, and reads no further than its end unless it fails.
/// - `BDec` reads the whole value, `BDecContent` only its fields; both add the octets read to the
///   count. They refuse bad input with a `CSM_Exception*` and leave the record partly filled.
/// - `BDecPdu` sets the count and returns 1, or returns 0 on any failure. Only the cancellation of
///   its thread passes through it.
///
/// **Dumps** show a mask in place of each secret field. `Print`, also reached by `<<`, holds one
/// process-wide lock, so that the dumps of two threads do not mix; `PrintXML` takes no lock.
#define TAVO_SEQUENCE(Name)                                                            \
  Name();                                                                              \
  Name(const Name& other);                                                             \
  ~Name() override;                                                                    \
  Name& operator=(const Name& other);                                                  \
  void Init();                                                                         \
  void Clear();                                                                        \
  AsnType* Clone() const override;                                                     \
  const char* typeName() const override;                                               \
  AsnLen BEncContent(AsnBuf& buffer) const;                                            \
  AsnLen BEnc(AsnBuf& buffer) const override;                                          \
  int BEncPdu(AsnBuf& buffer, AsnLen& count) const;                                    \
  void BDecContent(const AsnBuf& buffer, AsnTag unused, AsnLen length, AsnLen& count); \
  void BDec(const AsnBuf& buffer, AsnLen& count) override;                             \
  int BDecPdu(const AsnBuf& buffer, AsnLen& count);                                    \
  void Print(std::ostream& out, unsigned short indent = 0) const override;             \
  void PrintXML(std::ostream& out, const char* title = nullptr) const;                 \
  /* For the engine alone. */                                                          \
  explicit Name(::tavo::detail::Bare);                                                 \
  static const ::tavo::detail::RecordType kType

#endif
