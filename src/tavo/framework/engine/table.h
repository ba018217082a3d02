// Builds a record's table at compile time, and checks it against the class.
#ifndef TAVO_FRAMEWORK_ENGINE_TABLE_H
#define TAVO_FRAMEWORK_ENGINE_TABLE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "tavo/framework/engine/field.h"

namespace tavo::detail {

template <class Member>
constexpr Field makeField(const char* name, std::uint16_t offset) {
  using Value = std::remove_pointer_t<Member>;
  static_assert(std::is_base_of_v<AsnType, Value>, "a field must be of an ASN.1 class");
  return {.name = name,
          .type = typeOf<Value>(),
          .offset = offset,
          .size = std::is_pointer_v<Member> ? sizeof(void*) : sizeof(Value),
          .kind = kKindOf<Value>,
          .identifier = universalIdentifier(kKindOf<Value>),
          .isPointer = std::is_pointer_v<Member>};
}

/// All members are aligned alike, so those of a whole table follow one another without a gap.
constexpr bool coversRecord(std::span<const Field> fields, std::size_t recordSize) {
  std::size_t next = sizeof(AsnType);
  for (const Field& field : fields) {
    if (field.offset != next) return false;
    next += field.size;
  }
  return next == recordSize;
}

constexpr bool holdsFieldsRightly(std::span<const Field> fields) {
  return std::all_of(fields.begin(), fields.end(), [](const Field& field) {
    return field.isPointer == (field.isOptional || field.kind == Kind::Record);
  });
}

template <class Table>
constexpr RecordType makeRecordType(const char* name, const char* module, int firstCode) {
  using Record = typename Table::Record;
  constexpr std::span<const Field> fields = Table::kFields;
  static_assert(coversRecord(fields, sizeof(Record)),
                "the table must list each member once, in the order of the class");
  static_assert(holdsFieldsRightly(fields),
                "optional fields and nested records must be pointers, and no other field may be");

  int lengthCode = firstCode;
  const Field* optionalTail = fields.data();
  for (const Field& field : fields) {
    if (field.isOptional) continue;
    --lengthCode;
    optionalTail = &field + 1;
  }
  return {{Kind::Record, create<Record>},
          name,
          module,
          firstCode,
          lengthCode,
          fields.data(),
          optionalTail,
          fields.data() + fields.size()};
}

}  // namespace tavo::detail

#endif
