// Identifier octets (X.690, 8.1.2). No type needs more than one octet for its tag.
#ifndef TAVO_FRAMEWORK_ENGINE_IDENTIFIER_H
#define TAVO_FRAMEWORK_ENGINE_IDENTIFIER_H

#include <cstdint>

#include "tavo/framework/type.h"

namespace tavo::detail {

inline constexpr std::uint8_t kEndOfContents = 0x00;
inline constexpr std::uint8_t kConstructed = 0x20;
inline constexpr std::uint8_t kContextClass = 0x80;
inline constexpr std::uint8_t kTagNumberMask = 0x1F;  ///< All set: the number is in further octets.

/// The identifier that a value is written with, and the ones that it is recognised by.
struct Identifier {
  std::uint8_t octet;
  bool eitherForm;  ///< Recognised both as primitive and as constructed.

  constexpr bool matches(int found) const {
    return found == octet || (eitherForm && found == (octet ^ kConstructed));
  }
};

constexpr Identifier universalIdentifier(Kind kind) {
  switch (kind) {
    case Kind::Boolean: return {0x01, false};
    case Kind::Integer: return {0x02, false};
    case Kind::Enumerated: return {0x0A, false};
    case Kind::String: return {0x04, true};
    case Kind::Record:
    case Kind::List: break;
  }
  return {0x30, false};
}

}  // namespace tavo::detail

#endif
