// Reads and changes an AsnInt without meeting the faults of the runtime's own members.
#ifndef TAVO_FRAMEWORK_ENGINE_INTEGER_H
#define TAVO_FRAMEWORK_ENGINE_INTEGER_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tavo/framework/runtime.h"

namespace tavo::detail {

/// The value in two's complement, high octet first. Never empty.
inline std::string_view octetsOf(const AsnInt& value) {
  if (value.length() == 0) return {"\0", 1};
  return {reinterpret_cast<const char*>(value.c_str()), static_cast<std::size_t>(value.length())};
}

/// The low 64 bits of a number in two's complement. No octets stand for 0.
inline std::int64_t lowBitsOf(std::string_view octets) {
  std::uint64_t bits = !octets.empty() && (octets.front() & 0x80) != 0 ? ~std::uint64_t{0} : 0;
  for (const char octet : octets) bits = bits << 8 | static_cast<std::uint8_t>(octet);
  return static_cast<std::int64_t>(bits);
}

/// These two take a value of any width. If an allocation fails, `target` is left as 0.
void assignInteger(AsnInt& target, std::string_view octets);
void assignInteger(AsnInt& target, const AsnInt& source);

}  // namespace tavo::detail

#endif
