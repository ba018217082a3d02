// Writes both fixture values of every type, as inputs of the fuzzer, into the folder given.
#include <filesystem>
#include <fstream>

#include "support/octets.h"
#include "support/wire_types.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);

  int index = 0;
  for (const tavo::test::WireType& type : tavo::test::wireTypes()) {
    for (const auto& [suffix, hex] : {std::pair{".least", type.least}, {".full", type.full}}) {
      std::ofstream seed(folder / (std::string(type.name) + suffix), std::ios::binary);
      seed << static_cast<char>(index >> 8) << static_cast<char>(index) << tavo::test::fromHex(hex);
      if (!seed.flush()) return 1;
    }
    ++index;
  }
}
