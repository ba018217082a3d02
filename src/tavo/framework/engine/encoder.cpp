// Encodes records and lists in BER, last part first, with definite lengths.
#include "tavo/framework/engine.h"
#include "tavo/framework/engine/failure.h"
#include "tavo/framework/engine/field.h"
#include "tavo/framework/engine/integer.h"
#include "tavo/framework/engine/writer.h"
#include "tavo/framework/exception.h"

namespace tavo::detail {
namespace {

void writeContents(Writer& out, const Type& type, const AsnType& value);

[[gnu::always_inline]] inline void writeValue(Writer& out, const Type& type, Identifier identifier,
                                              const AsnType& value) {
  if (type.kind == Kind::Integer || type.kind == Kind::Enumerated) {
    out.prependValue(identifier.octet, octetsOf(static_cast<const AsnInt&>(value)));
  } else if (type.kind == Kind::String) {
    out.prependValue(identifier.octet, static_cast<const AsnOcts&>(value).data());
  } else if (type.kind == Kind::Boolean) {
    out.prependValue(identifier.octet, {static_cast<const AsnBool&>(value) ? "\xFF" : "\x00", 1});
  } else {
    const std::size_t before = out.size();
    writeContents(out, type, value);
    out.prependHeader(identifier.octet, out.size() - before);
  }
}

void writeFields(Writer& out, const RecordType& type, const AsnType& record) {
  for (const Field* field = type.endField; field != type.firstField;) {
    --field;
    if (const AsnType* value = field->in(record)) {
      writeValue(out, *field->type, field->identifier, *value);
    } else if (!field->isOptional) {
      refuseAbsentRecord(type, *field);
    }
  }
}

void writeElements(Writer& out, const ListType& type, const AsnType& list) {
  const Identifier identifier = universalIdentifier(type.element->kind);
  type.forEachBackwards(
      list, [&](const AsnType& element) { writeValue(out, *type.element, identifier, element); });
}

void writeContents(Writer& out, const Type& type, const AsnType& value) {
  if (type.kind == Kind::Record) {
    writeFields(out, asRecord(type), value);
  } else {
    writeElements(out, asList(type), value);
  }
}

}  // namespace

AsnLen encodeContents(const Type& type, const AsnType& value, AsnBuf& buffer) {
  Writer out;
  writeContents(out, type, value);
  return out.deliver(buffer, type);
}

AsnLen encode(const Type& type, const AsnType& value, AsnBuf& buffer) {
  Writer out;
  writeValue(out, type, universalIdentifier(type.kind), value);
  return out.deliver(buffer, type);
}

bool encodePdu(const AsnType& value, AsnBuf& buffer, AsnLen& count) {
  count = 0;
  try {
    count = value.BEnc(buffer);
    return true;
  } catch (CSM_Exception* refusal) {
    // The only refusals of an encoding that are ours; an override of BEnc may throw others.
    if (refusal == nullptr ||
        (refusal->m_errorCode != ENCODE_ERROR && refusal->m_errorCode != BUFFER_ERROR)) {
      throw;
    }
    delete refusal;
    return false;
  }
}

}  // namespace tavo::detail
