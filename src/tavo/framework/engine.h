// The operations that the members of every record and list forward to. Callers use those members;
// sequence.h has their contracts.
#ifndef TAVO_FRAMEWORK_ENGINE_H
#define TAVO_FRAMEWORK_ENGINE_H

#include <iosfwd>

#include "tavo/framework/type.h"

namespace tavo::detail {

// engine/ownership.cpp
void nullPointers(const RecordType& type, AsnType& record) noexcept;
void init(const RecordType& type, AsnType& record);
void clear(const RecordType& type, AsnType& record) noexcept;
/// `target` must be new: a bare record, or an empty list.
void copy(const Type& type, AsnType& target, const AsnType& source);
/// Gives `target` the value of `spare`, which is left fit only to be destroyed.
void takeOver(const RecordType& type, AsnType& target, AsnType& spare);

// engine/encoder.cpp
AsnLen encodeContents(const Type& type, const AsnType& value, AsnBuf& buffer);
AsnLen encode(const Type& type, const AsnType& value, AsnBuf& buffer);
bool encodePdu(const AsnType& value, AsnBuf& buffer, AsnLen& count);

// engine/decoder.cpp
void decodeContents(const Type& type, AsnType& value, const AsnBuf& buffer, AsnLen length,
                    AsnLen& count);
void decode(const Type& type, AsnType& value, const AsnBuf& buffer, AsnLen& count);
bool decodePdu(AsnType& value, const AsnBuf& buffer, AsnLen& count);

// engine/text_dump.cpp, engine/xml_dump.cpp
void print(const Type& type, const AsnType& value, std::ostream& out, unsigned short level);
void printXml(const Type& type, const AsnType& value, std::ostream& out, const char* title);

}  // namespace tavo::detail

#endif
