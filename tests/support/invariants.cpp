#include "support/invariants.h"

#include <algorithm>
#include <stdexcept>

#include "support/octets.h"

namespace tavo::test {
namespace {

void require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(promise);
}

void checkDumpsAndCopies(const WireType& type, const AsnType& value) {
  const std::string text = textOf(value);
  std::ostringstream xml;
  type.printXml(value, xml);
  const std::string both = text + xml.str();
  require(std::none_of(both.begin(), both.end(),
                       [](unsigned char c) { return c < 0x20 && c != '\n' && c != '\t'; }),
          "a dump holds no control octet of the input");

  const std::unique_ptr<AsnType> assigned = type.make();
  type.assign(*assigned, *std::unique_ptr<AsnType>(value.Clone()));
  require(textOf(*assigned) == text, "a copy equals its source");
}

/// The octets in two halves, with an empty block before, between and behind them. By pointer, since
/// a copy of a buffer has only one block.
std::unique_ptr<AsnBuf> amongEmptyBlocks(std::string_view octets) {
  const std::size_t half = octets.size() / 2;
  AsnBuf front("", 0);
  front.PutSegRvs(octets.data(), half);
  auto buffer = std::make_unique<AsnBuf>("", 0);
  buffer->PutSegRvs(octets.data() + half, octets.size() - half);
  buffer->splice(front);
  buffer->insert(AsnBuf());
  return buffer;
}

}  // namespace

bool checkInvariants(const WireType& type, std::string_view octets) {
  const std::unique_ptr<AsnType> fresh = type.make();
  const AsnBuf buffer = bufferOf(octets);
  AsnLen count = 0;
  const auto refusal = refusalOf([&] { fresh->BDec(buffer, count); });
  checkDumpsAndCopies(type, *fresh);

  const std::unique_ptr<AsnType> used = type.make();
  decode(*used, fromHex(type.full));
  const std::unique_ptr<AsnBuf> scattered = amongEmptyBlocks(octets);
  AsnLen usedCount = 0;
  const auto usedRefusal = refusalOf([&] { used->BDec(*scattered, usedCount); });
  require(refusal == usedRefusal, "the verdict depends on neither the object nor the blocks");
  if (refusal) return false;

  require(count == usedCount && drain(buffer) == octets.substr(count), "the count is exact");
  require(drain(*scattered) == octets.substr(count), "what follows the message is left to read");
  const std::string canonical = encoded(*fresh);
  fresh->BEnc(*scattered);
  scattered->ResetMode();
  require(drain(*scattered) == canonical + std::string(octets), "an encoding goes in front of all");
  require(encoded(*used) == canonical, "a used object decodes to the same value as a new one");
  const std::unique_ptr<AsnType> again = type.make();
  decode(*again, canonical);
  require(encoded(*again) == canonical, "an encoding decodes and encodes to the same octets");
  return true;
}

}  // namespace tavo::test
