#ifndef TAVO_FRAMEWORK_ENGINE_FIELD_H
#define TAVO_FRAMEWORK_ENGINE_FIELD_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "tavo/framework/engine/identifier.h"

namespace tavo::detail {

/// One row of a record's table.
///
/// The engine finds a member by its offset and handles it as an `AsnType`. That rests on one fact
/// of the C++ ABI of GCC and Clang: `AsnType`, as the first base with virtual functions, lies at
/// the start of every record, list and value class. Only the accessors below rely on it.
struct Field {
  const char* name;
  const Type* type;
  std::uint16_t offset;
  std::uint16_t size;
  Kind kind;
  Identifier identifier;
  bool isPointer;
  bool isOptional = false;
  bool isSecret = false;

  /// Gives the field the IMPLICIT context tag [number].
  constexpr Field tag(unsigned number) const {
    if (number >= kTagNumberMask) throw "a tag number must fit the identifier octet";
    Field field = *this;
    field.identifier.octet =
        static_cast<std::uint8_t>(kContextClass | (identifier.octet & kConstructed) | number);
    return field;
  }

  constexpr Field optional() const {
    Field field = *this;
    field.isOptional = true;
    return field;
  }

  /// Masks the field in both dumps. The wire is not affected.
  constexpr Field secret() const {
    Field field = *this;
    field.isSecret = true;
    return field;
  }

  /// Also accepts a list that a peer marks as primitive.
  constexpr Field eitherForm() const {
    Field field = *this;
    field.identifier.eitherForm = true;
    return field;
  }

  /// The field's value in `record`; null if it is absent.
  const AsnType* in(const AsnType& record) const {
    const std::byte* member = reinterpret_cast<const std::byte*>(&record) + offset;
    if (!isPointer) return reinterpret_cast<const AsnType*>(member);
    const AsnType* value = nullptr;
    std::memcpy(&value, member, sizeof(void*));
    return value;
  }

  AsnType* in(AsnType& record) const {
    return const_cast<AsnType*>(in(static_cast<const AsnType&>(record)));
  }

  /// Overwrites a pointer field, without deleting what it owned.
  void setPointer(AsnType& record, AsnType* value) const {
    std::memcpy(reinterpret_cast<std::byte*>(&record) + offset, &value, sizeof(void*));
  }

  /// The value to fill in a bare record: the embedded one, or a new one that `record` owns at once.
  AsnType& emplace(AsnType& record) const {
    if (!isPointer) return *in(record);
    AsnType* value = type->create();
    setPointer(record, value);
    return *value;
  }
};

inline std::span<const Field> fieldsOf(const RecordType& type) {
  return {type.firstField, type.endField};
}

inline const RecordType& asRecord(const Type& type) { return static_cast<const RecordType&>(type); }
inline const ListType& asList(const Type& type) { return static_cast<const ListType&>(type); }

}  // namespace tavo::detail

#endif
