// Getting values into and out of octets, hex and text.
#ifndef TAVO_TESTS_SUPPORT_OCTETS_H
#define TAVO_TESTS_SUPPORT_OCTETS_H

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "tavo/framework/exception.h"

namespace tavo::test {

/// Ignores blanks.
std::string fromHex(std::string_view hex);
/// As in "30 03 02 01 FF".
std::string toHex(std::string_view octets);
std::string repeated(std::string_view part, int times);

AsnBuf bufferOf(std::string_view octets);
/// Takes all that is left in the buffer.
std::string drain(const AsnBuf& buffer);

std::string encoded(const AsnType& value);
inline std::string hexOf(const AsnType& value) { return toHex(encoded(value)); }

struct Refusal {
  long code;
  std::string message;
  std::string module;

  bool operator==(const Refusal&) const = default;
};

/// How GoogleTest prints a refusal, and an optional one: `-385 of tavo_common_asn: "ERROR - ..."`.
void PrintTo(const Refusal& refusal, std::ostream* out);

/// What `action` throws, if it throws a `CSM_Exception*`. Any other exception passes.
template <class Action>
std::optional<Refusal> refusalOf(const Action& action) {
  try {
    action();
    return std::nullopt;
  } catch (CSM_Exception* thrown) {
    const std::unique_ptr<CSM_Exception> refusal(thrown);
    return Refusal{refusal->m_errorCode, refusal->what(), refusal->getCallStack()->file};
  }
}

std::optional<Refusal> tryDecode(AsnType& target, std::string_view octets);
/// Throws unless the value takes up exactly these octets.
void decode(AsnType& target, std::string_view octets);

template <class T>
T decoded(std::string_view hex) {
  T value;
  decode(value, fromHex(hex));
  return value;
}

std::string textOf(const AsnType& value);

template <class T>
std::string xmlOf(const T& value, const char* title = nullptr) {
  std::ostringstream out;
  value.PrintXML(out, title);
  return out.str();
}

}  // namespace tavo::test

#endif
