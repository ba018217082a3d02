// Creates, copies and releases what a record owns. Each new object has its owner before anything
// else can throw, so a failed allocation leaks nothing.
#include "tavo/framework/engine.h"
#include "tavo/framework/engine/field.h"
#include "tavo/framework/engine/integer.h"

namespace tavo::detail {
namespace {

void copyFields(const RecordType& type, AsnType& target, const AsnType& source) {
  for (const Field& field : fieldsOf(type)) {
    if (const AsnType* value = field.in(source)) copy(*field.type, field.emplace(target), *value);
  }
}

void copyElements(const ListType& type, AsnType& target, const AsnType& source) {
  type.forEach(source,
               [&](const AsnType& element) { copy(*type.element, type.append(target), element); });
}

}  // namespace

void nullPointers(const RecordType& type, AsnType& record) noexcept {
  for (const Field& field : fieldsOf(type)) {
    if (field.isPointer) field.setPointer(record, nullptr);
  }
}

void init(const RecordType& type, AsnType& record) {
  nullPointers(type, record);
  for (const Field& field : fieldsOf(type)) {
    if (field.isPointer && !field.isOptional) init(asRecord(*field.type), field.emplace(record));
  }
}

void clear(const RecordType& type, AsnType& record) noexcept {
  for (const Field& field : fieldsOf(type)) {
    if (!field.isPointer) continue;
    delete field.in(record);
    field.setPointer(record, nullptr);
  }
}

void copy(const Type& type, AsnType& target, const AsnType& source) {
  switch (type.kind) {
    case Kind::Boolean:
      static_cast<AsnBool&>(target) = static_cast<bool>(static_cast<const AsnBool&>(source));
      break;
    case Kind::Integer:
    case Kind::Enumerated:
      assignInteger(static_cast<AsnInt&>(target), static_cast<const AsnInt&>(source));
      break;
    case Kind::String: static_cast<AsnOcts&>(target) = static_cast<const AsnOcts&>(source); break;
    case Kind::Record: copyFields(asRecord(type), target, source); break;
    case Kind::List: copyElements(asList(type), target, source); break;
  }
}

void takeOver(const RecordType& type, AsnType& target, AsnType& spare) {
  for (const Field& field : fieldsOf(type)) {
    AsnType* const oldValue = field.in(target);
    AsnType* const newValue = field.in(spare);
    if (field.isPointer) {
      field.setPointer(target, newValue);
      field.setPointer(spare, oldValue);
    } else if (field.kind == Kind::List) {
      asList(*field.type).swap(*oldValue, *newValue);
    } else {
      copy(*field.type, *oldValue, *newValue);
    }
  }
}

}  // namespace tavo::detail
