// All that a source file of message types needs. The macros only forward to the engine.
#ifndef TAVO_FRAMEWORK_ENGINE_DEFINE_H
#define TAVO_FRAMEWORK_ENGINE_DEFINE_H

#include <cstddef>

#include "tavo/framework/engine.h"
#include "tavo/framework/engine/integer.h"
#include "tavo/framework/engine/table.h"

// GCC and Clang give the offset of a member in any class that has no virtual base.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace tavo {

// The modules, by the names that their exceptions carry.
inline constexpr const char* kCommonModule = "tavo_common_asn";
inline constexpr const char* kUserModule = "UserManagerAsn";
inline constexpr const char* kDomainModule = "DomainManagerAsn";

}  // namespace tavo

/// A row of a table. Refine it with `.tag(n)`, `.optional()`, `.secret()` or `.eitherForm()`.
#define FIELD(member) \
  ::tavo::detail::makeField<decltype(Record::member)>(#member, offsetof(Record, member))

/// Defines a SEQUENCE class from its module, its first error code and a FIELD for each member.
///
/// The constructors delegate, so that the destructor runs if an allocation in their body fails.
/// Assignment goes by way of a copy, since either side may own the other.
#define TAVO_DEFINE_SEQUENCE(Name, module, firstCode, ...)                                    \
  namespace {                                                                                 \
  struct Name##Table {                                                                        \
    using Record = Name;                                                                      \
    static constexpr detail::Field kFields[] = {__VA_ARGS__};                                 \
  };                                                                                          \
  }                                                                                           \
  Name::Name(detail::Bare) { detail::nullPointers(kType, *this); }                            \
  Name::Name() : Name(detail::Bare{}) { Init(); }                                             \
  Name::Name(const Name& other) : Name(detail::Bare{}) { detail::copy(kType, *this, other); } \
  Name::~Name() { Clear(); }                                                                  \
  Name& Name::operator=(const Name& other) {                                                  \
    if (this == &other) return *this;                                                         \
    Name spare(other);                                                                        \
    detail::takeOver(kType, *this, spare);                                                    \
    return *this;                                                                             \
  }                                                                                           \
  void Name::Init() { detail::init(kType, *this); }                                           \
  void Name::Clear() { detail::clear(kType, *this); }                                         \
  AsnType* Name::Clone() const { return new Name(*this); }                                    \
  const char* Name::typeName() const { return #Name; }                                        \
  AsnLen Name::BEncContent(AsnBuf& buffer) const {                                            \
    return detail::encodeContents(kType, *this, buffer);                                      \
  }                                                                                           \
  AsnLen Name::BEnc(AsnBuf& buffer) const { return detail::encode(kType, *this, buffer); }    \
  int Name::BEncPdu(AsnBuf& buffer, AsnLen& count) const {                                    \
    return detail::encodePdu(*this, buffer, count) ? 1 : 0;                                   \
  }                                                                                           \
  void Name::BDecContent(const AsnBuf& buffer, AsnTag, AsnLen length, AsnLen& count) {        \
    detail::decodeContents(kType, *this, buffer, length, count);                              \
  }                                                                                           \
  void Name::BDec(const AsnBuf& buffer, AsnLen& count) {                                      \
    detail::decode(kType, *this, buffer, count);                                              \
  }                                                                                           \
  int Name::BDecPdu(const AsnBuf& buffer, AsnLen& count) {                                    \
    return detail::decodePdu(*this, buffer, count) ? 1 : 0;                                   \
  }                                                                                           \
  void Name::Print(std::ostream& out, unsigned short indent) const {                          \
    detail::print(kType, *this, out, indent);                                                 \
  }                                                                                           \
  void Name::PrintXML(std::ostream& out, const char* title) const {                           \
    detail::printXml(kType, *this, out, title);                                               \
  }                                                                                           \
  constinit const detail::RecordType Name::kType =                                            \
      detail::makeRecordType<Name##Table>(#Name, module, firstCode)

/// Defines a class that TAVO_LIST declared.
#define TAVO_DEFINE_LIST(Name)                         \
  const char* Name::typeName() const { return #Name; } \
  static_assert(detail::kIsList<Name>)

/// Defines a class that TAVO_INTEGER or TAVO_ENUMERATED declared.
#define TAVO_DEFINE_NUMBER(Name)             \
  Name& Name::operator=(const Name& other) { \
    detail::assignInteger(*this, other);     \
    return *this;                            \
  }                                          \
  Name::~Name() = default

#endif
