#include "support/octets.h"

#include <stdexcept>

namespace tavo::test {

std::string fromHex(std::string_view hex) {
  std::string digits(hex);
  std::erase(digits, ' ');
  std::string octets;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    octets += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return octets;
}

std::string toHex(std::string_view octets) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string hex;
  for (const char octet : octets) {
    if (!hex.empty()) hex += ' ';
    hex += kDigits[octet >> 4 & 0x0F];
    hex += kDigits[octet & 0x0F];
  }
  return hex;
}

std::string repeated(std::string_view part, int times) {
  std::string whole;
  for (int i = 0; i < times; ++i) whole += part;
  return whole;
}

AsnBuf bufferOf(std::string_view octets) { return {octets.data(), octets.size()}; }

std::string drain(const AsnBuf& buffer) {
  std::string octets(buffer.length(), '\0');
  if (!octets.empty()) buffer.GetSeg(octets.data(), static_cast<long>(octets.size()));
  return octets;
}

std::string encoded(const AsnType& value) {
  AsnBuf buffer;
  const AsnLen count = value.BEnc(buffer);
  std::string octets = drain(buffer);
  if (count != octets.size()) throw std::logic_error("BEnc miscounts its octets");
  return octets;
}

void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.code << " of " << refusal.module << ": \"" << refusal.message << '"';
}

std::optional<Refusal> tryDecode(AsnType& target, std::string_view octets) {
  AsnLen count = 0;
  return refusalOf([&] { target.BDec(bufferOf(octets), count); });
}

void decode(AsnType& target, std::string_view octets) {
  AsnLen count = 0;
  if (const auto refusal = refusalOf([&] { target.BDec(bufferOf(octets), count); })) {
    throw std::runtime_error(std::string(target.typeName()) + " refuses its octets: " +
                             std::to_string(refusal->code) + " " + refusal->message);
  }
  if (count != octets.size()) throw std::logic_error("BDec miscounts its octets");
}

std::string textOf(const AsnType& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace tavo::test
