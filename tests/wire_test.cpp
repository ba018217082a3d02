// Holds the table of every type against octets that an independent encoder made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "support/invariants.h"
#include "support/octets.h"
#include "support/wire_types.h"
#include "tavo/framework/engine/field.h"

namespace tavo::test {
namespace {

TEST(Wire, FixtureHasEveryType) {
  constexpr std::string_view kDeclaration = "  TAVO_SEQUENCE(";
  std::set<std::string> declared;
  for (const auto& file : std::filesystem::recursive_directory_iterator(TAVO_SOURCES)) {
    if (file.path().extension() != ".h") continue;
    std::ifstream header(file.path());
    for (std::string line; std::getline(header, line);) {
      if (!line.starts_with(kDeclaration)) continue;
      declared.insert(line.substr(kDeclaration.size(), line.find(')') - kDeclaration.size()));
    }
  }
  for (const WireType& type : wireTypes()) {
    EXPECT_EQ(declared.erase(type.make()->typeName()), 1U) << type.name;
  }
  EXPECT_EQ(declared, std::set<std::string>()) << "each of these needs a line in types.tsv";
}

TEST(Wire, BothValuesOfEveryTypeSurviveARoundTrip) {
  for (const WireType& type : wireTypes()) {
    SCOPED_TRACE(type.name);
    const auto value = type.make();
    for (const std::string& octets : {fromHex(type.full), fromHex(type.least)}) {
      const auto refusal = tryDecode(*value, octets);
      EXPECT_EQ(refusal, std::nullopt);
      if (refusal) break;  // checkInvariants needs `full`.
      EXPECT_NO_THROW({
        EXPECT_EQ(hexOf(*value), toHex(octets));
        EXPECT_TRUE(checkInvariants(type, octets));
      });
    }
  }
}

TEST(Wire, FullValueOfEveryTypeHoldsEveryFieldAndAnElementInEachList) {
  for (const WireType& type : wireTypes()) {
    const auto value = type.make();
    if (tryDecode(*value, fromHex(type.full))) continue;  // The round trip names it.
    for (const detail::Field& field : detail::fieldsOf(*type.record)) {
      const AsnType* held = field.in(*value);
      if (held == nullptr) {
        ADD_FAILURE() << type.name << '.' << field.name << " is absent from `full`";
      } else if (field.kind == detail::Kind::List) {
        int elements = 0;
        detail::asList(*field.type).forEach(*held, [&](const AsnType&) { ++elements; });
        EXPECT_EQ(elements, 1) << "elements of " << type.name << '.' << field.name << " in `full`";
      }
    }
  }
}

/// Names each record inside `record`, at any depth, that holds an OPTIONAL field or a list element,
/// as no value of the fixture's `least` does, nor any record inside a `full`.
void expectLeast(const detail::RecordType& type, const AsnType& record, const std::string& where) {
  for (const detail::Field& field : detail::fieldsOf(type)) {
    const AsnType* held = field.in(record);
    if (held == nullptr) continue;
    const std::string name = where + '.' + field.name;
    if (field.isOptional) ADD_FAILURE() << name << " is present, and should not be";
    if (field.kind == detail::Kind::Record) expectLeast(detail::asRecord(*field.type), *held, name);
    if (field.kind == detail::Kind::List) {
      detail::asList(*field.type).forEach(*held, [&](const AsnType&) {
        ADD_FAILURE() << name << " has an element, and should have none";
      });
    }
  }
}

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";

/// Checks the fixture's values, in wire order: the nth is the number n or the letter n places
/// after 'a', but a BOOLEAN is TRUE and an ENUMERATED 1.
void expectCountedValues(const detail::Type& type, const AsnType& value, const std::string& where,
                         int& count) {
  const auto fail = [&] { ADD_FAILURE() << where << " is not value " << count << " of the rule"; };
  switch (type.kind) {
    case detail::Kind::Record:
      for (const detail::Field& field : detail::fieldsOf(detail::asRecord(type))) {
        if (const AsnType* held = field.in(value)) {
          expectCountedValues(*field.type, *held, where + '.' + field.name, count);
        }
      }
      return;
    case detail::Kind::List:
      detail::asList(type).forEach(value, [&](const AsnType& element) {
        expectCountedValues(*detail::asList(type).element, element, where + "[]", count);
      });
      return;
    case detail::Kind::Boolean:
      ++count;
      if (!static_cast<const AsnBool&>(value)) fail();
      return;
    case detail::Kind::Enumerated:
      ++count;
      if (static_cast<const AsnInt&>(value) != 1) fail();
      return;
    case detail::Kind::Integer:
      ++count;
      if (static_cast<const AsnInt&>(value) != count) fail();
      return;
    case detail::Kind::String:
      ++count;
      if (static_cast<const AsnOcts&>(value).data() != std::string(1, kLetters[count % 26])) fail();
      return;
  }
}

TEST(Wire, FixtureValuesFollowTheirRules) {
  for (const WireType& type : wireTypes()) {
    const auto least = type.make();
    const auto full = type.make();
    if (tryDecode(*least, fromHex(type.least)) || tryDecode(*full, fromHex(type.full))) continue;
    const std::string name(type.name);
    expectLeast(*type.record, *least, name + " in `least`");
    for (const detail::Field& field : detail::fieldsOf(*type.record)) {
      const AsnType* held = field.in(*full);
      const std::string where = name + " in `full`." + field.name;
      if (held != nullptr && field.kind == detail::Kind::Record) {
        expectLeast(detail::asRecord(*field.type), *held, where);
      } else if (held != nullptr && field.kind == detail::Kind::List &&
                 detail::asList(*field.type).element->kind == detail::Kind::Record) {
        const auto& element = detail::asRecord(*detail::asList(*field.type).element);
        detail::asList(*field.type).forEach(*held, [&](const AsnType& record) {
          expectLeast(element, record, where + "[]");
        });
      }
    }
    for (const auto* value : {least.get(), full.get()}) {
      int count = 0;
      expectCountedValues(*type.record, *value,
                          name + (value == least.get() ? " in `least`" : " in `full`"), count);
    }
  }
}

using detail::RecordType;

std::string codesOf(const RecordType& type) {
  return std::string(type.name) + " (" + std::to_string(type.firstCode) + " to " +
         std::to_string(type.lengthCode - 1) + ")";
}

/// The gaps between the codes of a module's types, and what lies below its lowest.
std::string freeCodes(std::string_view module) {
  std::vector<std::pair<int, int>> used;
  for (const WireType& type : wireTypes()) {
    if (type.record->module == module) {
      used.emplace_back(type.record->firstCode, type.record->lengthCode - 1);
    }
  }
  std::ranges::sort(used, std::greater());
  std::string gaps;
  int highestFree = used.front().first;
  for (const auto& [first, last] : used) {
    if (first < highestFree) {
      gaps += std::to_string(highestFree) + " to " + std::to_string(first + 1) + ", ";
    }
    highestFree = std::min(highestFree, last - 1);
  }
  return gaps + std::to_string(highestFree) + " and below";
}

TEST(Wire, NoTwoTypesOfAModuleShareACode) {
  const auto types = wireTypes();
  for (auto one = types.begin(); one != types.end(); ++one) {
    for (auto other = one + 1; other != types.end(); ++other) {
      const RecordType& a = *one->record;
      const RecordType& b = *other->record;
      if (std::string_view(a.module) == b.module && a.lengthCode - 1 <= b.firstCode &&
          b.lengthCode - 1 <= a.firstCode) {
        ADD_FAILURE() << codesOf(a) << " and " << codesOf(b) << " share codes. Free in " << a.module
                      << ": " << freeCodes(a.module);
      }
    }
  }
}

bool shareAnIdentifier(const detail::Field& one, const detail::Field& other) {
  for (int octet = 0; octet <= 0xFF; ++octet) {
    if (one.identifier.matches(octet) && other.identifier.matches(octet)) return true;
  }
  return false;
}

// A decoder gives a value to the first field that accepts its identifier and may be there. So an
// OPTIONAL field must accept no identifier of the fields behind it, up to the next mandatory one.
TEST(Wire, NoOptionalFieldTakesTheValueOfALaterField) {
  for (const WireType& type : wireTypes()) {
    const auto fields = detail::fieldsOf(*type.record);
    for (auto optional = fields.begin(); optional != fields.end(); ++optional) {
      if (!optional->isOptional) continue;
      for (auto later = optional + 1; later != fields.end(); ++later) {
        if (shareAnIdentifier(*optional, *later)) {
          ADD_FAILURE() << type.name << '.' << optional->name << " takes the value of "
                        << later->name << ": give one of them another tag";
        }
        if (!later->isOptional) break;
      }
    }
  }
}

TEST(Wire, WrongTagCarriesTheCodeAndModuleOfEveryType) {
  for (const WireType& type : wireTypes()) {
    const std::string name(type.name);
    EXPECT_EQ(
        tryDecode(*type.make(), fromHex("31 00")),
        (Refusal{type.wrongTagCode, name + "::BDec: ERROR - wrong tag", std::string(type.module)}))
        << name;
  }
}

TEST(Wire, EveryTypeRefusesItsValueCutShortAnywhere) {
  for (const WireType& type : wireTypes()) {
    const std::string octets = fromHex(type.full);
    if (tryDecode(*type.make(), octets)) continue;  // The round trip names it.
    for (std::size_t size = 0; size < octets.size(); ++size) {
      ASSERT_FALSE(checkInvariants(type, octets.substr(0, size))) << type.name << " at " << size;
    }
  }
}

}  // namespace
}  // namespace tavo::test
