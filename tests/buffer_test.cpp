// The codecs with the many shapes that an AsnBuf can have.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "support/octets.h"
#include "tavo_common_asn.h"

namespace tavo::test {
namespace {

// Values of every size from 0 up, so that they meet the ends of blocks in many ways.
ASNSTRINGS manyBlocksOfStrings() {
  ASNSTRINGS strings;
  for (int size = 0; size < 700; ++size) {
    const std::string text = repeated(std::string(1, static_cast<char>(size)), size);
    strings.emplace_back(text.data(), text.size());
  }
  return strings;
}

TEST(Buffer, LargeMessageMatchesTheRuntimesOwnEncoding) {
  const ASNSTRINGS strings = manyBlocksOfStrings();
  AsnBuf expected;
  strings.AsnList<AsnOcts>::BEncContent(expected);
  AsnBuf actual;
  strings.BEncContent(actual);
  EXPECT_TRUE(drain(actual) == drain(expected));
}

TEST(Buffer, MessagesAreDecodedInTurnFromTheEncodersBuffer) {
  const ASNSTRINGS strings = manyBlocksOfStrings();
  const auto id = decoded<AsnIntID>("30 03 02 01 07");
  AsnBuf buffer;
  for (int round = 0; round < 2; ++round) {  // The second round reuses the blocks.
    id.BEnc(buffer);
    const AsnLen size = strings.BEnc(buffer);
    AsnSSLPara().BEnc(buffer);

    AsnLen count = 0;
    EXPECT_EQ(AsnSSLPara().BDecPdu(buffer, count), 1);
    ASNSTRINGS received;
    EXPECT_TRUE(received.BDecPdu(buffer, count));
    EXPECT_EQ(count, size);
    EXPECT_TRUE(encoded(received) == encoded(strings));
    EXPECT_EQ(AsnIntID().BDecPdu(buffer, count), 1);
    EXPECT_EQ(refusalOf([&] { AsnIntID().BDec(buffer, count); }).value().code, DECODE_ERROR);
    buffer.ResetMode(std::ios_base::out);
  }
}

TEST(Buffer, NewBufferIsRefused) {
  AsnLen count = 0;
  EXPECT_EQ(refusalOf([&] { AsnIntID().BDec(AsnBuf(), count); }).value().code, DECODE_ERROR);
}

TEST(Buffer, StreamsAndFilesAreDecoded) {
  const std::string octets = encoded(manyBlocksOfStrings());
  const std::string path = testing::TempDir() + "tavo_buffer_test_" + std::to_string(getpid());
  std::ofstream(path, std::ios::binary) << octets;
  std::stringbuf stream(octets);

  const auto expectWhole = [&](const AsnBuf& buffer) {
    ASNSTRINGS received;
    AsnLen count = 0;
    EXPECT_TRUE(received.BDecPdu(buffer, count));
    EXPECT_TRUE(encoded(received) == octets);
    EXPECT_TRUE(refusalOf([&] { received.BDec(buffer, count); }));
  };
  expectWhole(AsnBuf(&stream));
  expectWhole(AsnBuf(path.c_str()));
  std::remove(path.c_str());
}

TEST(Buffer, PduSwallowsWhatAStreamThrows) {
  struct BrokenStream : std::streambuf {
    int_type underflow() override { throw std::runtime_error("connection lost"); }
  } stream;
  AsnLen count = 0;
  EXPECT_EQ(AsnIntID().BDecPdu(AsnBuf(&stream), count), 0);
}

}  // namespace
}  // namespace tavo::test
