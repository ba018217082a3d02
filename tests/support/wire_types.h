// Every SEQUENCE type, with what types.tsv says of it.
#ifndef TAVO_TESTS_SUPPORT_WIRE_TYPES_H
#define TAVO_TESTS_SUPPORT_WIRE_TYPES_H

#include <memory>
#include <span>
#include <string_view>

#include "tavo/framework/runtime.h"

namespace tavo::detail {
struct RecordType;
}

namespace tavo::test {

struct WireType {
  std::string_view name;
  std::string_view module;
  int wrongTagCode;
  std::string_view least;  ///< In hex: no OPTIONAL field, and every list empty.
  std::string_view full;   ///< In hex: every field, one element in each list; inside, as `least`.
  const detail::RecordType* record;  ///< The class's table.

  // The members that AsnType does not reach.
  std::unique_ptr<AsnType> (*make)();
  void (*assign)(AsnType& target, const AsnType& source);
  void (*printXml)(const AsnType& value, std::ostream& out);
};

std::span<const WireType> wireTypes();

/// Throws if there is no such type.
const WireType& wireType(std::string_view name);

}  // namespace tavo::test

#endif
