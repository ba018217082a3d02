#include "support/wire_types.h"

#include <stdexcept>
#include <string>

#include "DomainManagerAsn.h"

namespace tavo::test {
namespace {

template <class T>
constexpr WireType row(std::string_view name, std::string_view module, int wrongTagCode,
                       std::string_view least, std::string_view full) {
  return {
      name,
      module,
      wrongTagCode,
      least,
      full,
      &T::kType,
      [] { return std::unique_ptr<AsnType>(new T); },
      [](AsnType& to, const AsnType& from) { static_cast<T&>(to) = static_cast<const T&>(from); },
      [](const AsnType& value, std::ostream& out) { static_cast<const T&>(value).PrintXML(out); }};
}

constexpr WireType kWireTypes[] = {
#include "wire_rows.inc"
};

}  // namespace

std::span<const WireType> wireTypes() { return kWireTypes; }

const WireType& wireType(std::string_view name) {
  for (const WireType& type : kWireTypes) {
    if (type.name == name) return type;
  }
  throw std::out_of_range("no type " + std::string(name));
}

}  // namespace tavo::test
