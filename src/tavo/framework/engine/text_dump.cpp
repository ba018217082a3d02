// The indented text dump. Its layout is fixed down to the blanks, and a record flushes each line.
#include <mutex>
#include <ostream>

#include "tavo/framework/engine.h"
#include "tavo/framework/engine/field.h"
#include "tavo/framework/engine/value_text.h"

namespace tavo::detail {
namespace {

// The library's only mutable global. The runtime's `threadLock` cannot serve: it sets its mutex up
// anew on every call, so it keeps no thread out and can abort when two meet. Recursive, since a
// stream may itself dump a message.
constinit std::recursive_mutex printLock;

void printValue(const Type& type, const AsnType& value, std::ostream& out, unsigned short level);

void printRecord(const RecordType& type, const AsnType& record, std::ostream& out,
                 unsigned short level) {
  const unsigned short inner = level + 1;
  out << "{ -- SEQUENCE -- " << type.name << std::endl;
  for (const Field& field : fieldsOf(type)) {
    SNACC::Indent(out, inner);
    out << field.name << ' ';
    const AsnType* value = field.in(record);
    if (value == nullptr) {
      out << kAbsentText;
    } else if (field.isSecret) {
      out << kSecretMask;
    } else {
      printValue(*field.type, *value, out, inner);
    }
    if (&field + 1 != type.endField) out << ',';
    out << std::endl;
  }
  SNACC::Indent(out, level);
  out << '}' << std::endl;
}

void printList(const ListType& type, const AsnType& list, std::ostream& out, unsigned short level) {
  const unsigned short inner = level + 1;
  out << "{ -- " << list.typeName() << " SEQUENCE OF ";
  bool isEmpty = true;
  type.forEach(list, [&](const AsnType& element) {
    if (isEmpty) out << element.typeName() << " \n";
    isEmpty = false;
    SNACC::Indent(out, inner);
    printValue(*type.element, element, out, inner);
  });
  if (isEmpty) {
    out << "is EMPTY\n";
  } else {
    SNACC::Indent(out, level);
  }
  out << "}\n";
}

void printValue(const Type& type, const AsnType& value, std::ostream& out, unsigned short level) {
  switch (type.kind) {
    case Kind::Record: printRecord(asRecord(type), value, out, level); break;
    case Kind::List: printList(asList(type), value, out, level); break;
    default: out << valueText(type.kind, value, Dump::Text);
  }
}

}  // namespace

void print(const Type& type, const AsnType& value, std::ostream& out, unsigned short level) {
  const std::lock_guard lock(printLock);
  printValue(type, value, out, level);
}

}  // namespace tavo::detail
