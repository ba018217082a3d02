/*
 * Fixes the exact text and XML that records print, since the expected strings are compared to the
 * last tab and line break. One sample record, built by a helper, goes through both layouts. The
 * other tests decode or fill small records to check one matter each: names of untitled lists,
 * starting level, number formats and the escaping of strings. The escaping table prints each value
 * both ways, because the two layouts reserve different characters.
 */
#include <gtest/gtest.h>

#include "support/octets.h"
#include "tavo_common_asn.h"

namespace tavo::test {
namespace {

// A record in a list in a record, a list of values, an empty list and an absent field.
AsnDistinguishedResource resource() {
  AsnDistinguishedResource resource;
  resource.resDN = "NE=1";
  resource.maintype = new AsnInt(-2);
  resource.aResRelation = new AsnDistinguishedResourceSeqOf;
  AsnRelation& relation = resource.aResRelation->emplace_back();
  relation.aResDN.emplace_back("NE=2");
  relation.aResDN.emplace_back("NE=3");
  // Left at its defaults, so that both layouts also show zeros and an empty list.
  resource.aResRelation->emplace_back();
  return resource;
}

// Records in a list end with a line break, but plain values do not, so "NE=2" and "NE=3" share a
// line, each behind its own tabs. An empty list puts its closing brace in the first column,
// whatever its depth.
TEST(Dump, TextLayout) {
  EXPECT_EQ(textOf(resource()),
            "{ -- SEQUENCE -- AsnDistinguishedResource\n"
            "\tresDN \"NE=1\",\n"
            "\tlabel -- void --,\n"
            "\tmaintype -2,\n"
            "\tsubtype -- void --,\n"
            "\tiResNumber -- void --,\n"
            "\twholeLabel -- void --,\n"
            "\taResRelation { -- AsnDistinguishedResourceSeqOf SEQUENCE OF AsnRelation \n"
            "\t\t{ -- SEQUENCE -- AsnRelation\n"
            "\t\t\tiRelation 0,\n"
            "\t\t\tiDepend 0,\n"
            "\t\t\taResDN { -- AsnResDNList SEQUENCE OF AsnOcts \n"
            "\t\t\t\t\"NE=2\"\t\t\t\t\"NE=3\"\t\t\t}\n"
            "\n"
            "\t\t}\n"
            "\t\t{ -- SEQUENCE -- AsnRelation\n"
            "\t\t\tiRelation 0,\n"
            "\t\t\tiDepend 0,\n"
            "\t\t\taResDN { -- AsnResDNList SEQUENCE OF is EMPTY\n"
            "}\n"
            "\n"
            "\t\t}\n"
            "\t}\n"
            "\n"
            "}\n");
}

// Elements repeat the title of their list as their tag. With a title, a record names its class on
// a line of its own; at the top, where there is none, the class name is the tag.
TEST(Dump, XmlLayout) {
  EXPECT_EQ(xmlOf(resource()),
            "<AsnDistinguishedResource> SEQUENCE\n"
            "<resDN>NE=1</resDN>\n"
            "<label>-- void --</label>\n"
            "<maintype>-2</maintype>\n"
            "<subtype>-- void --</subtype>\n"
            "<iResNumber>-- void --</iResNumber>\n"
            "<wholeLabel>-- void --</wholeLabel>\n"
            "<aResRelation>SEQUENCE OF\n"
            "<aResRelation>\n"
            "AsnRelation SEQUENCE\n"
            "<iRelation>0</iRelation>\n"
            "<iDepend>0</iDepend>\n"
            "<aResDN>SEQUENCE OF\n"
            "<aResDN>NE=2</aResDN>\n"
            "<aResDN>NE=3</aResDN>\n"
            "</aResDN></aResRelation>\n"
            "<aResRelation>\n"
            "AsnRelation SEQUENCE\n"
            "<iRelation>0</iRelation>\n"
            "<iDepend>0</iDepend>\n"
            "<aResDN>SEQUENCE OF\n"
            "is EMPTY\n"
            "</aResDN></aResRelation>\n"
            "</aResRelation></AsnDistinguishedResource>\n");
}

TEST(Dump, ListWithoutATitleUsesTypeNames) {
  EXPECT_EQ(xmlOf(decoded<ASNULList>("30 03 02 01 07")),
            "<ASNULList>SEQUENCE OF\n<AsnInt>7</AsnInt>\n</ASNULList>");
  EXPECT_EQ(xmlOf(decoded<AsnIntIDList>("30 05 30 03 02 01 07")),
            "<AsnIntIDList>SEQUENCE OF\n<AsnIntID> SEQUENCE\n<iID>7</iID>\n</AsnIntID>\n"
            "</AsnIntIDList>");
}

// The level is the depth of the closing brace: level 2 gives two tabs there and three before the
// field. The opening brace gets none, as the caller is already in position. Despite std::hex on
// the stream, 0x10 prints as 16.
TEST(Dump, StartsAtTheGivenLevelAndIgnoresTheNumberBase) {
  std::ostringstream out;
  out << std::hex;
  decoded<AsnIntID>("30 03 02 01 10").Print(out, 2);
  EXPECT_EQ(out.str(), "{ -- SEQUENCE -- AsnIntID\n\t\t\tiID 16\n\t\t}\n");
}

// Decimal is used for values from -2^63 up to 2^64 - 1, where a leading 00 keeps the number
// positive. The last case is 2^64 + 171, which fits no 64-bit type and is printed as its octets in
// hex.
TEST(Dump, Integers) {
  const std::pair<const char*, std::string> cases[] = {
      {"30 07 02 05 00 FF FF FF FF", "4294967295"},
      {"30 0A 02 08 80 00 00 00 00 00 00 00", "-9223372036854775808"},
      {"30 0B 02 09 00 FF FF FF FF FF FF FF FF", "18446744073709551615"},
      {"30 0B 02 09 01 00 00 00 00 00 00 00 AB", "0x0100000000000000AB"},
  };
  for (const auto& [hex, text] : cases) {
    EXPECT_EQ(textOf(decoded<AsnIntID>(hex)), "{ -- SEQUENCE -- AsnIntID\n\tiID " + text + "\n}\n");
  }
}

TEST(Dump, Booleans) {
  AsnZoltScheduleCreateReq job;
  job.bExecute = true;
  EXPECT_TRUE(textOf(job).ends_with("bPartRetry FALSE,\n\trunTimes 0,\n\tbExecute TRUE\n}\n"));
}

TEST(Dump, NoStringCanForgeALineOrAnElement) {
  using namespace std::string_literals;
  // Backslashes are doubled in both layouts, so a string that really contains \x0A cannot be
  // mistaken for an escaped line feed. Text also escapes the quote that would end the string. XML
  // has no quotes, so it escapes the first hyphen of "-- void --", which would otherwise look like
  // an absent field. C0 8A must be escaped because a lenient UTF-8 reader would take it for 0A.
  // After the cut-off E6, the < is still handled as a character of its own.
  const struct {
    std::string value, text, xml;
  } cases[] = {
      {"a\n\tb\r\0\x1B\x7F"s, R"(a\x0A\x09b\x0D\x00\x1B\x7F)", R"(a\x0A\x09b\x0D\x00\x1B\x7F)"},
      {R"(", \x0A)", R"(\", \\x0A)", R"(", \\x0A)"},
      {"</a>&", "</a>&", "&lt;/a&gt;&amp;"},
      {"-- void --", "-- void --", R"(\x2D- void --)"},
      {"Zürich 机房 😀", "Zürich 机房 😀", "Zürich 机房 😀"},
      // Line breaks outside ASCII; a line feed in two octets; a character that is cut short.
      {"\xC2\x85\xE2\x80\xA8", R"(\xC2\x85\xE2\x80\xA8)", R"(\xC2\x85\xE2\x80\xA8)"},
      {"\xC0\x8A\xC1\x81", R"(\xC0\x8A\xC1\x81)", R"(\xC0\x8A\xC1\x81)"},
      {"\xE6<\xE6\x9C", R"(\xE6<\xE6\x9C)", R"(\xE6&lt;\xE6\x9C)"},
      // The last control character; two that reorder text; a surrogate; two overlong forms.
      {fromHex("1F E280AE E281A6 EDA080 F880808181 E083A9"),
       R"(\x1F\xE2\x80\xAE\xE2\x81\xA6\xED\xA0\x80\xF8\x80\x80\x81\x81\xE0\x83\xA9)",
       R"(\x1F\xE2\x80\xAE\xE2\x81\xA6\xED\xA0\x80\xF8\x80\x80\x81\x81\xE0\x83\xA9)"},
  };
  for (const auto& [value, text, xml] : cases) {
    AsnSubmapID id;
    // The size is passed along because the first value contains a zero octet, where a C string
    // would end.
    id.strSubmapID.Set(value.data(), value.size());
    EXPECT_EQ(textOf(id), "{ -- SEQUENCE -- AsnSubmapID\n\tstrSubmapID \"" + text + "\"\n}\n");
    EXPECT_EQ(xmlOf(id, "t"),
              "<t>\nAsnSubmapID SEQUENCE\n<strSubmapID>" + xml + "</strSubmapID>\n</t>\n");
  }
}

}  // namespace
}  // namespace tavo::test
