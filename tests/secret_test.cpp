#include <gtest/gtest.h>

#include <set>

#include "UserManagerAsn.h"
#include "support/octets.h"
#include "support/wire_types.h"

namespace tavo::test {
namespace {

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(Secret, ExactlyTheseFieldsAreMasked) {
  const std::set<std::string> expected = {
      "AsnAddMmlDevReq.strUserPwd",
      "AsnAddXmlDevReq.strUserPwd",
      "AsnCheckUserReq.userPwd",
      "AsnGetGorpBindingRsp.strGorpPassWord",
      "AsnMapIfCheckIfInDominAck.strCommutityNotInDomainSet",
      "AsnMapIfCheckIfInDominReq.strCommutitySet",
      "AsnMmlPara.strUserPwd",
      "AsnSMGetUserIDByTokenReq.token",
      "AsnSMLoginReq.pwd",
      "AsnSMToken.strToken",
      "AsnSMUserCheckReq.password",
      "AsnSetGorpBindingReq.strGorpPassWord",
      "AsnSetUserPwd.newPassword",
      "AsnSetUserPwd.oldPassword",
      "AsnSnmpPara.szAuthPwd",
      "AsnSnmpPara.szGetCommunity",
      "AsnSnmpPara.szPrivPwd",
      "AsnSnmpPara.szSetCommunity",
      "AsnUpdateUserPwdReq.newPassword",
      "AsnUpdateUserPwdReq.oldPassword",
      "AsnUserPwdChkReq.strPwd",
      "AsnXmlPara.strUserPwd",
      "AsnZoltRightCheckReq.token",
      "CreateUserReq.password",
      "ModifyUserReq.password",
      "SetCurUserPwdReq.newPassword",
      "SetCurUserPwdReq.oldPassword",
      "UserAndPass.password",
      "UserLoginReq.password",
  };
  std::set<std::string> masked;
  for (const WireType& type : wireTypes()) {
    const auto value = type.make();
    decode(*value, fromHex(type.full));
    std::ostringstream xml;
    type.printXml(*value, xml);
    std::istringstream text(textOf(*value));
    for (std::string line; std::getline(text, line);) {
      const std::size_t mask = line.find(" ********");
      if (mask == std::string::npos || line.starts_with("\t\t")) continue;
      const std::string field = line.substr(1, mask - 1);
      masked.insert(std::string(type.name) + "." + field);
      EXPECT_TRUE(contains(xml.str(), "<" + field + ">********</" + field + ">\n")) << type.name;
    }
  }
  EXPECT_EQ(masked, expected);
}

TEST(Secret, NestedSecretsAreOnTheWireAndInNeitherDump) {
  AsnSyncTopoDataReq request;
  AsnEmsIfCreateDevReq& device = request.oDeviceInfo.emplace_back();
  device.oSnmp = new AsnSnmpPara;
  device.oMml = new AsnMmlPara;
  const std::string text = textOf(request);
  const std::string xml = xmlOf(request);

  device.oSnmp->szGetCommunity = "community";
  device.oMml->strUserPwd = "a rather long password";
  EXPECT_EQ(textOf(request), text);
  EXPECT_EQ(xmlOf(request), xml);
  EXPECT_TRUE(contains(encoded(request), "community"));
  EXPECT_TRUE(contains(encoded(request), "a rather long password"));
}

TEST(Secret, ListIsMaskedWhole) {
  const auto request = decoded<AsnMapIfCheckIfInDominReq>("30 0A 30 00 30 06 04 01 61 04 01 62");
  EXPECT_TRUE(textOf(request).ends_with(",\n\tstrCommutitySet ********\n}\n"));
  EXPECT_TRUE(xmlOf(request).ends_with(
      "</strIPSet><strCommutitySet>********</strCommutitySet>\n</AsnMapIfCheckIfInDominReq>\n"));
}

TEST(Secret, AbsentSecretIsVoid) {
  const ModifyUserReq request;
  EXPECT_TRUE(contains(textOf(request), "\tpassword -- void --,\n"));
  EXPECT_TRUE(contains(xmlOf(request), "<password>-- void --</password>\n"));
}

}  // namespace
}  // namespace tavo::test
