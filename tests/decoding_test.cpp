/*
 * Checks how BER octets become records: which irregular forms are accepted, which are refused and
 * with what code, text and module, and what a record holds afterwards. Two tables drive most of
 * it: a case names a type, whose WireType makes a new value, and gives octets in hex to decode
 * into that value. Accepted input is encoded again and compared with its canonical form; a refusal
 * is caught by tryDecode and compared part by part. The later tests use concrete classes, for
 * effects that show only in their members: lists, optional fields, reuse of a filled record and
 * octet counts.
 */
#include <gtest/gtest.h>

#include "support/invariants.h"
#include "support/octets.h"
#include "tavo_common_asn.h"

namespace tavo::test {
namespace {

// In the table of refusals, the first text comes with the code of the field that is due, the
// second with a code of the record whose contents do not add up, and the third with code 0, so
// there only the text identifies a bad marker.
constexpr const char* kMissing = "ERROR - SEQUENCE is missing non-optional elmt";
constexpr const char* kDiscrepancy = "ERROR - Length discrepancy on sequence";
constexpr const char* kBadMarker = "Warning - second octet of EOC not zero";

// Mandatory fields that some of the cases below need in front of what they are about.
const std::string kDevice = "02 01 01 02 01 02 02 01 03 02 01 04 04 00 04 00 04 00 04 00 04 00 ";
// The outer lengths in the cases count these prefixes: kDevice is 22 octets and kJob 19. So 30 1C
// before kJob means 19 plus the 9 octets after it. A change to either prefix must be carried into
// those lengths.
const std::string kJob = "04 00 04 00 02 01 00 02 01 00 02 01 00 02 01 00 02 01 00 ";

// Each input decodes to a value whose encoding is the canonical form, which may be shorter. In the
// padded integers, 02 02 FF FF is -1 and comes back as 02 01 FF. In the nested segments, the
// pieces 41, 42 and 43 are joined in order, whatever their depth and form of length, into 04 03 41
// 42 43.
TEST(Decoding, AcceptsWhatPeersMaySend) {
  const struct {
    const char* why;
    const char* type;
    std::string octets;
    // Compared as text with what hexOf prints, so single spaces and capitals matter here. The
    // input goes through fromHex instead, which also takes digits without a gap, as in "30 1C" +
    // kJob.
    std::string canonical;
  } cases[] = {
      {"indefinite length", "SessionUserID", "30 80 02 01 05 02 02 01 2C 00 00",
       "30 07 02 01 05 02 02 01 2C"},
      {"indefinite, ending before optional fields", "AsnMapItem", "30 80 04 01 6B 00 00",
       "30 03 04 01 6B"},
      {"indefinite, all fields optional", "AsnSSLPara", "30 80 00 00", "30 00"},
      {"indefinite list and element", "AsnBatchRsp",
       "30 80 02 01 00 30 80 30 80 02 01 07 02 01 FF 00 00 00 00 00 00",
       "30 0D 02 01 00 30 08 30 06 02 01 07 02 01 FF"},
      {"needlessly long lengths", "AsnIntID", "30 88 00 00 00 00 00 00 00 04 02 81 01 07",
       "30 03 02 01 07"},
      {"first optional field skipped", "AsnMapItem", "30 06 04 01 6B 81 01 01",
       "30 06 04 01 6B 81 01 01"},
      {"optional field before mandatory ones", "AsnTopoUpdateDevMamageState",
       "30 09 02 01 01 81 01 6E 02 01 02", "30 09 02 01 01 81 01 6E 02 01 02"},
      {"present but empty list", "ResultRsp", "30 08 02 01 01 02 01 00 A0 00",
       "30 08 02 01 01 02 01 00 A0 00"},
      {"lone last identifier", "AsnMapItem", "30 04 04 01 6B 05", "30 03 04 01 6B"},
      {"constructed strings", "AsnMapItem", "30 0F 24 06 04 01 61 04 01 62 A0 80 04 01 78 00 00",
       "30 07 04 02 61 62 80 01 78"},
      {"nested segments", "AsnSubmapID",
       "30 13 24 80 24 03 04 01 41 24 80 04 01 42 00 00 04 01 43 00 00", "30 05 04 03 41 42 43"},
      {"string of no segments", "AsnSubmapID", "30 02 24 00", "30 02 04 00"},
      {"constructed string in a list", "AsnRelation",
       "30 0D 02 01 01 02 01 00 30 05 24 03 04 01 41", "30 0B 02 01 01 02 01 00 30 03 04 01 41"},
      {"a tag used twice, here for the string", "AsnAlmLocInfo",
       "30 0C 02 01 01 30 02 04 00 A1 03 04 01 70", "30 0A 02 01 01 30 02 04 00 81 01 70"},
      {"the one list that may be primitive", "AsnEmsIfCreateDevReq",
       "30 20" + kDevice + "30 00 8C 06 30 04 04 00 04 00",
       "30 20 " + kDevice + "30 00 AC 06 30 04 04 00 04 00"},
      {"unsigned value in five octets", "AsnIntID", "30 07 02 05 00 FF FF FF FF",
       "30 07 02 05 00 FF FF FF FF"},
      {"wide negative value", "AsnIntID", "30 08 02 06 FF 00 00 00 00 01",
       "30 08 02 06 FF 00 00 00 00 01"},
      {"padded integers", "SessionUserID", "30 0B 02 02 FF FF 02 05 00 00 00 00 05",
       "30 06 02 01 FF 02 01 05"},
      {"integer of no octets", "AsnIntID", "30 02 02 00", "30 03 02 01 00"},
      {"any octet but 0 is true", "AsnZoltScheduleCreateReq",
       "30 1C" + kJob + "01 01 01 02 01 00 01 01 00",
       "30 1C " + kJob + "01 01 FF 02 01 00 01 01 00"},
  };
  for (const auto& [why, typeName, octets, canonical] : cases) {
    SCOPED_TRACE(why);
    const WireType& type = wireType(typeName);
    const auto value = type.make();
    // A throw ends the whole test here, so the cases after a failing one do not run.
    ASSERT_NO_THROW(decode(*value, fromHex(octets)));
    EXPECT_EQ(hexOf(*value), canonical);
    // Expected to be true for accepted octets and false for the refused ones in the next test, so
    // both tables also feed the invariant checks.
    EXPECT_TRUE(checkInvariants(type, fromHex(octets)));
  }
}

TEST(Decoding, RefusesWithTheExactCode) {
  const struct {
    const char* why;
    const char* type;
    // Lengths are chosen to mislead. The one of nine octets, 01 then seven 00 then 03, is 2^64 +
    // 3: cut to 64 bits it would be 3, exactly the size of the 02 01 01 behind it, and the message
    // would wrongly pass.
    std::string octets;
    // Codes step down through the mandatory fields of a record and then to its length check: for
    // SessionUserID, -108 is the first field, -109 the second and -110 a discrepancy. Optional
    // fields take no code. The extended request derives its discrepancy code as one above its
    // wrong-tag code.
    long code;
    const char* message = nullptr;  // Checked where the text is fixed.
  } cases[] = {
      {"first field of another kind", "SessionUserID", "30 03 04 01 41", -108, kMissing},
      {"data ends where a field is due", "SessionUserID", "30 07 02 01 05", -109, kMissing},
      {"marker where a field is due", "SessionUserID", "30 80 02 01 05 00 00", -109, kMissing},
      {"optional fields have no code", "AsnTopoUpdateDevMamageState",
       "30 09 80 01 01 02 01 01 81 01 6E", -2182, kMissing},
      {"INTEGER for ENUMERATED", "AsnEmsIfGetSubnetReq", "30 05 02 01 01 04 00", -1566, kMissing},
      {"constructed INTEGER", "AsnIntID", "30 05 22 03 02 01 01", -279, kMissing},
      {"a nested record has its own codes", "AsnSMLoginoutReq", "30 05 30 03 02 01 01", -386,
       kMissing},
      {"an element has its own codes", "AsnBatchRsp", "30 07 02 01 00 30 02 31 00", -334,
       "SingleResult::BDec: ERROR - wrong tag"},
      {"also in an indefinite list", "AsnBatchRsp", "30 80 02 01 00 30 80 31 00 00 00 00 00", -334,
       "SingleResult::BDec: ERROR - wrong tag"},

      {"element after the last field", "SessionUserID", "30 09 02 01 05 02 01 01 02 01 00", -110,
       kDiscrepancy},
      {"lone identifier after the last field", "AsnIntID", "30 04 02 01 05 05", -280, kDiscrepancy},
      {"unfinished tag number", "AsnMapItem", "30 04 04 01 6B 1F", -101, kDiscrepancy},
      {"next field lies past the contents", "SessionUserID", "30 03 02 01 05 02 01 01", -110,
       kDiscrepancy},
      {"optional fields out of order", "AsnMapItem", "30 09 04 01 6B 81 01 01 80 01 78", -101,
       kDiscrepancy},
      {"primitive list", "ResultRsp", "30 08 02 01 01 02 01 00 80 00", -1343, kDiscrepancy},
      {"primitive list in the extended request", "AsnEmsIfCreateDevExReq",
       "30 18" + kDevice + "8E 00", wireType("AsnEmsIfCreateDevExReq").wrongTagCode + 1,
       kDiscrepancy},
      {"element overruns its list", "AsnBatchRsp", "30 0D 02 01 00 30 01 30 06 02 01 07 02 01 FF",
       -2275, kDiscrepancy},
      {"marker under a definite length", "AsnMapItem", "30 05 04 01 6B 00 00", -101, kDiscrepancy},
      {"stray element posing as the marker", "AsnMapItem", "30 80 04 01 6B 05 00 00 00", -101,
       kDiscrepancy},
      {"stray element in place of the marker", "AsnIntID", "30 80 02 01 01 05 00 00 00", -280,
       kDiscrepancy},
      {"32 set bits are not the indefinite length", "AsnIntID", "30 84 FF FF FF FF 02 01 01 00 00",
       -280, kDiscrepancy},

      {"bad marker before optional fields", "AsnMapItem", "30 80 04 01 6B 00 01", 0, kBadMarker},
      {"bad marker after the last field", "AsnIntID", "30 80 02 01 01 00 01", 0, kBadMarker},
      {"bad marker of a list", "AsnBatchRsp", "30 07 02 01 00 30 80 00 01", 0, kBadMarker},
      {"half a marker", "AsnMapItem", "30 80 04 01 6B 00", 0, kBadMarker},

      {"no data", "AsnIntID", "", DECODE_ERROR},
      {"length cut short", "AsnIntID", "30 82 01", DECODE_ERROR},
      {"string cut short", "AsnSubmapID", "30 08 04 06 61 62", DECODE_ERROR},
      {"list cut short", "AsnBatchRsp", "30 0D 02 01 00 30 08", DECODE_ERROR},
      {"64 set bits are not the indefinite length", "AsnIntID",
       "30 88 FF FF FF FF FF FF FF FF 02 01 01 00 00", BOUNDS_ERROR},
      {"length that would wrap around", "AsnIntID", "30 89 01 00 00 00 00 00 00 00 03 02 01 01",
       BOUNDS_ERROR},
      {"indefinite INTEGER", "AsnIntID", "30 80 02 80 01 00 00 00 00", BOUNDS_ERROR},
      {"indefinite primitive string", "AsnSubmapID", "30 80 04 80 00 00 00 00", BOUNDS_ERROR},
      {"segment overruns its string", "AsnSubmapID", "30 06 24 03 04 02 61 62", BOUNDS_ERROR},
      {"empty BOOLEAN", "AsnZoltScheduleCreateReq", "30 1B" + kJob + "01 00 02 01 00 01 01 00",
       BOUNDS_ERROR},
      {"BOOLEAN of two octets", "AsnZoltScheduleCreateReq",
       "30 1D" + kJob + "01 02 FF FF 02 01 00 01 01 00", BOUNDS_ERROR},
      {"segment of another kind", "AsnSubmapID", "30 05 24 03 02 01 61", INVALID_TAG},
      {"INTEGER in a list of strings", "AsnRelation", "30 0B 02 01 01 02 01 00 30 03 02 01 41",
       INVALID_TAG},
  };
  for (const auto& [why, typeName, octets, code, message] : cases) {
    SCOPED_TRACE(why);
    const WireType& type = wireType(typeName);
    // Octets that are accepted by mistake give an empty module here, so the case fails at least
    // the module check below.
    const Refusal refusal = tryDecode(*type.make(), fromHex(octets)).value_or(Refusal{1, "", ""});
    EXPECT_EQ(refusal.code, code);
    // Without a fixed text, the message is compared with itself, and only code and module decide.
    EXPECT_EQ(refusal.message, message != nullptr ? message : refusal.message);
    EXPECT_EQ(refusal.module, "tavo_common_asn");
    EXPECT_FALSE(checkInvariants(type, fromHex(octets)));
  }
}

// The inner 30 02 04 00 is refused by the nested record, whose code and module come out unchanged.
// The same octets given as the outer message are refused under the outer record's module.
TEST(Decoding, NestedRecordFailsWithItsOwnCodeAndModule) {
  const auto reply = wireType("AsnSMSingleRsp").make();
  EXPECT_EQ(tryDecode(*reply, fromHex("30 04 30 02 04 00")),
            (Refusal{-100, kMissing, "UserManagerAsn"}));
  EXPECT_EQ(tryDecode(*reply, fromHex("30 02 04 00")).value().module, "DomainManagerAsn");

  // A1 01 gives the list a single octet, but its element 02 01 02 takes three.
  const std::string listOverrun =
      fromHex("30 15 30 08 02 01 01 02 01 02 04 00 02 01 04 30 05 A1 01 02 01 02");
  EXPECT_EQ(tryDecode(*wireType("AsnModifyDevSetMemberReq").make(), listOverrun),
            (Refusal{-116, kDiscrepancy, "DomainManagerAsn"}));
}

TEST(Decoding, ListThatTravelsAlone) {
  auto list = decoded<ASNULList>("30 80 02 01 01 02 02 01 2C 00 00");
  EXPECT_EQ(hexOf(list), "30 07 02 01 01 02 02 01 2C");
  // Decoding into a filled list replaces its elements: only the 9 is left, not 1, 300 and 9.
  decode(list, fromHex("30 03 02 01 09"));
  EXPECT_EQ(hexOf(list), "30 03 02 01 09");

  // A wrong tag and an overrun share the code -54 in a list, so only the text separates them.
  EXPECT_EQ(tryDecode(list, fromHex("31 00")),
            (Refusal{-54, "AsnList::BDec: ERROR tag on SEQUENCE OF is wrong.", "asn-listset.h"}));
  EXPECT_EQ(tryDecode(list, fromHex("30 01 02 01 09")),
            (Refusal{-54, kDiscrepancy, "asn-listset.h"}));
}

// The optional list has the same tag, 30, as the two mandatory lists before it. Two lists
// therefore leave it absent, and only a third one fills it, here with the single value 7.
TEST(Decoding, UntaggedOptionalFieldIsKnownByItsPlace) {
  const auto two = decoded<AsnEmsIfSyncTopoDataReq>("30 09 04 00 02 01 00 30 00 30 00");
  EXPECT_EQ(two.lstDelDevID, nullptr);
  const auto three =
      decoded<AsnEmsIfSyncTopoDataReq>("30 0E 04 00 02 01 00 30 00 30 00 30 03 02 01 07");
  ASSERT_NE(three.lstDelDevID, nullptr);
  EXPECT_EQ(three.lstDelDevID->front(), 7);
}

TEST(Decoding, CreatesOptionalFieldsOfTheirOwnClass) {
  const auto key = decoded<AsnDefaultSnmpParaKey>("30 05 04 00 02 01 03");
  // Through a reference to the polymorphic base, typeid gives the class of the object itself, so
  // an object of a more general class would fail here although it holds the same number.
  const AsnType& version = *key.iVersion;
  EXPECT_EQ(typeid(version), typeid(AsnDefaultSnmpParaKeyInt));
  EXPECT_EQ(*key.iVersion, 3);
  EXPECT_STREQ(decoded<ResultRsp>("30 08 02 01 01 02 01 00 A0 00").paraList->typeName(),
               "ResultRspSeqOf");
}

// Every member is filled before decoding. The message has no address, so the old one must be gone,
// and the encoding shows just the new name, the empty password and the type 0.
TEST(Decoding, LeavesNothingOfTheLastMessage) {
  UserLoginReq request;
  request.userName = "old";
  request.password = "old";
  request.clientType = 9;
  request.ipAddress = new AsnOcts("old");
  decode(request, fromHex("30 0A 24 03 04 01 75 04 00 02 01 00"));
  EXPECT_EQ(hexOf(request), "30 08 04 01 75 04 00 02 01 00");
}

TEST(Decoding, FailureLeavesTheRecordPartlyFilled) {
  AsnSMUserCheckReq request;
  request.userName = "old";
  ASSERT_TRUE(tryDecode(request, fromHex("30 07 30 05 02 01 07 04 00")));
  // The token comes first and is already decoded when userName turns out to be missing; userName,
  // never reached, keeps its old text. After a refusal, a record may thus mix new and old values.
  EXPECT_EQ(request.token->userID, 7);
  EXPECT_EQ(request.userName.data(), "old");

  // Here the token itself is missing, and the one from the previous message is dropped, so callers
  // must check the pointer after a failure.
  ASSERT_TRUE(tryDecode(request, fromHex("30 02 04 00")));
  EXPECT_EQ(request.token, nullptr);

  AsnBatchRsp reply;
  ASSERT_TRUE(
      tryDecode(reply, fromHex("30 80 02 01 00 30 80 30 06 02 01 01 02 01 00 30 03 02 01 02")));
  // The second element ends after its first field. It stays in the list with the 2 that was read,
  // so the size after a failure includes an unfinished element.
  ASSERT_EQ(reply.lstErrInfo.size(), 2U);
  EXPECT_EQ(reply.lstErrInfo.back().iObjID, 2);
}

// BDec and BDecContent add what they consume to the caller's count, so a nested decoder can keep
// one running total, while BDecPdu overwrites it. BDec takes the whole 9 octets, from 100 to 109.
TEST(Decoding, PduSetsTheCountAndTheOtherMembersAddToIt) {
  const std::string octets = fromHex("30 07 02 01 05 02 02 01 2C");
  SessionUserID id;
  AsnLen count = 100;
  id.BDec(bufferOf(octets), count);
  EXPECT_EQ(count, 109U);
  // Contents only, without tag and length: 7 octets more.
  id.BDecContent(bufferOf(octets.substr(2)), 0, 7, count);
  EXPECT_EQ(count, 116U);
  // With an indefinite length, the closing 00 00 is consumed and counted too: 7 + 2 makes 125.
  id.BDecContent(bufferOf(octets.substr(2) + fromHex("00 00")), 0, INDEFINITE_LEN, count);
  EXPECT_EQ(count, 125U);
  EXPECT_EQ(id.BDecPdu(bufferOf(octets), count), 1);
  EXPECT_EQ(count, 9U);

  // One octet short, BDecPdu reports failure by returning 0, whereas BDecContent throws.
  EXPECT_EQ(id.BDecPdu(bufferOf(octets.substr(0, 8)), count), 0);
  EXPECT_TRUE(refusalOf([&] { id.BDecContent(bufferOf(octets.substr(2, 6)), 0, 7, count); }));
}

}  // namespace
}  // namespace tavo::test
