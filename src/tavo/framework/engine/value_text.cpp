#include "tavo/framework/engine/value_text.h"

#include <array>
#include <bit>
#include <cstdint>

#include "tavo/framework/engine/integer.h"

namespace tavo::detail {
namespace {

void appendHex(std::string& text, char octet) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  text += kDigits[static_cast<std::uint8_t>(octet) >> 4];
  text += kDigits[static_cast<std::uint8_t>(octet) & 0x0F];
}

/// In decimal if it fits 64 bits, signed or not; else its two's complement in hex.
std::string integerText(std::string_view octets) {
  if (octets.size() <= sizeof(std::int64_t)) return std::to_string(lowBitsOf(octets));
  if (octets.size() == sizeof(std::uint64_t) + 1 && octets.front() == 0) {
    return std::to_string(static_cast<std::uint64_t>(lowBitsOf(octets)));
  }
  std::string text = "0x";
  for (const char octet : octets) appendHex(text, octet);
  return text;
}

bool isReadable(char32_t character) {
  const bool isControl = character < 0x20 || (character >= 0x7F && character <= 0x9F);
  const bool breaksOrReordersLine =
      (character >= 0x2028 && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
  const bool isCharacter = character < 0xD800 || (character >= 0xE000 && character <= 0xFFFD) ||
                           (character >= 0x10000 && character <= 0x10FFFF);
  return isCharacter && !isControl && !breaksOrReordersLine;
}

/// The size of the readable UTF-8 character that `octets` begin with, or 0.
std::size_t readableSize(std::string_view octets) {
  const auto first = static_cast<std::uint8_t>(octets.front());
  if (first < 0x80) return isReadable(first) ? 1 : 0;

  const auto size = static_cast<std::size_t>(std::countl_one(first));
  if (size < 2 || size > 4 || size > octets.size()) return 0;
  char32_t character = first & (0x7FU >> size);
  for (const char octet : octets.substr(1, size - 1)) {
    if ((octet & 0xC0) != 0x80) return 0;
    character = character << 6 | static_cast<char32_t>(octet & 0x3F);
  }
  // A character in more octets than it needs could smuggle in a control.
  constexpr std::array<char32_t, 5> kLeastOfSize = {0, 0, 0x80, 0x800, 0x10000};
  return character >= kLeastOfSize[size] && isReadable(character) ? size : 0;
}

/// What stands for a character that has a meaning in the dump; empty for any other.
std::string_view escapeOf(char character, Dump dump) {
  switch (character) {
    case '\\': return "\\\\";
    case '"': return dump == Dump::Text ? "\\\"" : "";
    case '<': return dump == Dump::Xml ? "&lt;" : "";
    case '>': return dump == Dump::Xml ? "&gt;" : "";
    case '&': return dump == Dump::Xml ? "&amp;" : "";
    default: return "";
  }
}

std::string escaped(std::string_view octets, Dump dump) {
  std::string text;
  while (!octets.empty()) {
    const std::size_t size = readableSize(octets);
    if (size == 0) {
      text += "\\x";
      appendHex(text, octets.front());
    } else {
      const std::string_view escape = escapeOf(octets.front(), dump);
      text += escape.empty() ? octets.substr(0, size) : escape;
    }
    octets.remove_prefix(size == 0 ? 1 : size);
  }
  return text;
}

std::string stringText(std::string_view octets, Dump dump) {
  if (dump == Dump::Text) return '"' + escaped(octets, dump) + '"';
  // XML has no quotes to tell this string from an absent field.
  if (octets == kAbsentText) return "\\x2D" + escaped(octets.substr(1), dump);
  return escaped(octets, dump);
}

}  // namespace

std::string valueText(Kind kind, const AsnType& value, Dump dump) {
  if (kind == Kind::Boolean) return static_cast<const AsnBool&>(value) ? "TRUE" : "FALSE";
  if (kind == Kind::String) return stringText(static_cast<const AsnOcts&>(value).data(), dump);
  return integerText(octetsOf(static_cast<const AsnInt&>(value)));
}

}  // namespace tavo::detail
