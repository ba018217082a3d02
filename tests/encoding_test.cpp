/*
 * Checks the octets that records encode to, the counts reported and what happens when encoding
 * fails. Integers and lengths must take their shortest form, and the buffer is filled from the
 * back, so later output stands in front of earlier output. BEnc and BEncContent throw a refusal
 * where BEncPdu returns 0, and the buffer must then hold nothing of the failed message.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "support/octets.h"
#include "tavo_common_asn.h"

namespace tavo::test {
namespace {

TEST(Encoding, CountsItsOctets) {
  SessionUserID id;
  id.userID = 5;
  id.sessionID = 300;
  AsnBuf buffer;
  EXPECT_EQ(id.BEncContent(buffer), 7U);
  AsnLen count = 100;
  // Sets the count to 9 instead of adding to 100, and puts its message in front of the 7 content
  // octets already there.
  EXPECT_EQ(id.BEncPdu(buffer, count), 1);
  EXPECT_EQ(count, 9U);
  EXPECT_EQ(toHex(drain(buffer)), "30 07 02 01 05 02 02 01 2C 02 01 05 02 02 01 2C");
}

// 128 needs a leading 00, as 80 alone would be read as -128.
TEST(Encoding, IntegersAreShortest) {
  const std::pair<int, const char*> cases[] = {
      {0, "30 03 02 01 00"},
      {-1, "30 03 02 01 FF"},
      {127, "30 03 02 01 7F"},
      {128, "30 04 02 02 00 80"},
      {-128, "30 03 02 01 80"},
      {-129, "30 04 02 02 FF 7F"},
      {INT_MAX, "30 06 02 04 7F FF FF FF"},
      {INT_MIN, "30 06 02 04 80 00 00 00"},
  };
  for (const auto& [number, hex] : cases) {
    AsnIntID id;
    id.iID = number;
    EXPECT_EQ(hexOf(id), hex);
    EXPECT_EQ(decoded<AsnIntID>(hex).iID, number);
  }
}

// The record's length includes the string's header: 125 + 2 is 127, the largest that fits one
// octet, while 127 + 2 needs 81 81.
TEST(Encoding, LengthsAreShortest) {
  const std::pair<int, const char*> cases[] = {
      {125, "30 7F 04 7D"},
      {127, "30 81 81 04 7F"},
      {128, "30 81 83 04 81 80"},
      {256, "30 82 01 04 04 82 01 00"},
      {65536, "30 83 01 00 05 04 83 01 00 00"},
  };
  for (const auto& [size, header] : cases) {
    const std::string text = repeated("x", size);
    AsnSubmapID id;
    id.strSubmapID = text.c_str();
    EXPECT_EQ(encoded(id), fromHex(header) + text) << size;
  }
}

TEST(Encoding, LongEnumeratedValueGetsAFullLength) {
  const std::string octets = fromHex("30 81 85 0A 81 80" + repeated("11", 128) + "04 00");
  AsnEmsIfGetSubnetReq request;
  decode(request, octets);
  EXPECT_EQ(encoded(request), octets);
}

TEST(Encoding, AbsentMandatoryRecordFailsAtAnyDepthAndWritesNothing) {
  AsnMapIfSetAsnDevSnmpParaReq request;
  request.oSnmpPara.resize(1000);  // Those behind the faulty one are written before it is met.
  // Clearing makes the nested record absent. The first element is encoded last, so 999 good ones
  // are already written and must be undone.
  request.oSnmpPara.front().Clear();
  const Refusal expected{ENCODE_ERROR,
                         "AsnDevSnmpPara::BEncContent: ERROR - mandatory field oSnmpPara is absent",
                         "tavo_common_asn"};

  AsnBuf buffer;
  AsnLen count = 0;
  EXPECT_EQ(refusalOf([&] { request.BEnc(buffer); }), expected);
  EXPECT_EQ(refusalOf([&] { request.BEncContent(buffer); }), expected);
  EXPECT_EQ(request.BEncPdu(buffer, count), 0);
  EXPECT_FALSE(request.oSnmpPara.BEncPdu(buffer, count));
  EXPECT_EQ(buffer.length(), 0U);

  request.oSnmpPara.front().Init();
  EXPECT_EQ(request.BEncPdu(buffer, count), 1);
}

// Only the encoder's own refusals become a 0; what an override throws reaches the caller as it is.
TEST(Encoding, PduPassesWhatAnOverrideThrows) {
  struct Checked : AsnIntID {
    AsnLen BEnc(AsnBuf& buffer) const override {
      if (iID == 0) throw new CSM_Exception(-7, __LINE__, "", "caller", "no ID yet");
      if (iID == 1) throw std::invalid_argument("ID 1 is reserved");
      // A null pointer still matches a handler for CSM_Exception*, so BEncPdu must not look into
      // it before passing it on.
      if (iID == 2) throw static_cast<CSM_Exception*>(nullptr);
      return AsnIntID::BEnc(buffer);
    }
  } id;
  AsnBuf buffer;
  AsnLen count = 0;
  EXPECT_EQ(refusalOf([&] { id.BEncPdu(buffer, count); }), (Refusal{-7, "no ID yet", "caller"}));
  id.iID = 1;
  EXPECT_THROW(id.BEncPdu(buffer, count), std::invalid_argument);
  id.iID = 2;
  EXPECT_THROW(id.BEncPdu(buffer, count), CSM_Exception*);
  EXPECT_EQ(buffer.length(), 0U);
  id.iID = 3;
  EXPECT_EQ(id.BEncPdu(buffer, count), 1);
}

}  // namespace
}  // namespace tavo::test
