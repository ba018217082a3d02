// Holds the table of every type against octets that an independent encoder made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "support/invariants.h"
#include "support/octets.h"
#include "support/wire_types.h"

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
      ASSERT_NO_THROW(decode(*value, octets));
      EXPECT_EQ(hexOf(*value), toHex(octets));
      EXPECT_TRUE(checkInvariants(type, octets));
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
    for (std::size_t size = 0; size < octets.size(); ++size) {
      ASSERT_FALSE(checkInvariants(type, octets.substr(0, size))) << type.name << " at " << size;
    }
  }
}

}  // namespace
}  // namespace tavo::test
