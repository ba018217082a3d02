// The XML dump. Its layout is fixed down to the line ends, and a record flushes each of its own.
#include <ostream>

#include "tavo/framework/engine.h"
#include "tavo/framework/engine/field.h"
#include "tavo/framework/engine/value_text.h"

namespace tavo::detail {
namespace {

void printElement(std::ostream& out, const char* title, std::string_view text) {
  out << '<' << title << '>' << text << "</" << title << '>' << std::endl;
}

void printRecord(const RecordType& type, const AsnType& record, std::ostream& out,
                 const char* title) {
  if (title != nullptr) {
    out << '<' << title << '>' << std::endl << type.name << " SEQUENCE" << std::endl;
  } else {
    out << '<' << type.name << "> SEQUENCE" << std::endl;
  }
  for (const Field& field : fieldsOf(type)) {
    const AsnType* value = field.in(record);
    if (value == nullptr) {
      printElement(out, field.name, kAbsentText);
    } else if (field.isSecret) {
      printElement(out, field.name, kSecretMask);
    } else {
      printXml(*field.type, *value, out, field.name);
    }
  }
  out << "</" << (title != nullptr ? title : type.name) << '>' << std::endl;
}

void printList(const ListType& type, const AsnType& list, std::ostream& out, const char* title) {
  const char* name = title != nullptr ? title : list.typeName();
  out << '<' << name << ">SEQUENCE OF\n";
  bool isEmpty = true;
  type.forEach(list, [&](const AsnType& element) {
    isEmpty = false;
    printXml(*type.element, element, out, title);
  });
  if (isEmpty) out << "is EMPTY\n";
  out << "</" << name << '>';
}

}  // namespace

void printXml(const Type& type, const AsnType& value, std::ostream& out, const char* title) {
  switch (type.kind) {
    case Kind::Record: printRecord(asRecord(type), value, out, title); break;
    case Kind::List: printList(asList(type), value, out, title); break;
    default:
      printElement(out, title != nullptr ? title : value.typeName(),
                   valueText(type.kind, value, Dump::Xml));
  }
}

}  // namespace tavo::detail
