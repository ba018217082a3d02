#include <gtest/gtest.h>

#include "support/octets.h"
#include "support/wire_types.h"
#include "tavo_common_asn.h"

namespace tavo::test {
namespace {

AsnTreeNode& addChild(AsnTreeNode& parent, const char* id) {
  if (parent.lstTreeNode == nullptr) parent.lstTreeNode = new AsnTreeNodeSeqOf1;
  AsnTreeNode& child = parent.lstTreeNode->emplace_back();
  child.strSubmapID = id;
  return child;
}

TEST(Ownership, NewRecordHasItsMandatoryRecordsToAnyDepth) {
  const AsnDefaultSnmpSetPara request;
  ASSERT_NE(request.oSnmpPara, nullptr);
  ASSERT_NE(request.oSnmpPara->oSnmpPara, nullptr);
  EXPECT_EQ(request.oSnmpPara->oSnmpPara->szLocation, nullptr);
}

TEST(Ownership, ClearDropsPointersAndKeepsEmbeddedFields) {
  auto request = decoded<AsnEmsIfCreateNodeReq>(wireType("AsnEmsIfCreateNodeReq").full);
  const std::string label = request.strLabel.data();
  request.Clear();
  EXPECT_EQ(request.oResIDList, nullptr);
  EXPECT_EQ(request.iViewID, nullptr);
  EXPECT_EQ(request.strLabel.data(), label);
  EXPECT_EQ(request.oStatus.size(), 1U);

  EXPECT_EQ(AsnEmsIfCreateNodeReq(request).oResIDList, nullptr) << "absence is copied too";
}

TEST(Ownership, CopiesOutliveTheirSource) {
  const std::string_view hex = wireType("AsnEmsIfCreateDevReq").full;
  auto source = std::make_unique<AsnEmsIfCreateDevReq>(decoded<AsnEmsIfCreateDevReq>(hex));
  const AsnEmsIfCreateDevReq constructed(*source);
  const std::unique_ptr<AsnType> cloned(source->Clone());
  AsnEmsIfCreateDevReq assigned;
  assigned = *source;
  source->oSnmp->iPort = 1;
  source->aNodeList.front().strLabel = "changed";
  source.reset();

  EXPECT_EQ(encoded(constructed), fromHex(hex));
  EXPECT_EQ(encoded(*cloned), fromHex(hex));
  EXPECT_EQ(encoded(assigned), fromHex(hex));
  EXPECT_STREQ(cloned->typeName(), "AsnEmsIfCreateDevReq");
}

TEST(Ownership, AssignmentReplacesEverything) {
  const WireType& type = wireType("AsnEmsIfCreateDevReq");
  auto target = decoded<AsnEmsIfCreateDevReq>(type.full);
  target = decoded<AsnEmsIfCreateDevReq>(type.least);
  EXPECT_EQ(encoded(target), fromHex(type.least));

  auto id = decoded<AsnIntID>("30 03 02 01 07");
  id = AsnIntID();
  EXPECT_EQ(id.iID, 0);
}

TEST(Ownership, SelfAssignmentKeepsTheVeryObjects) {
  auto reply = decoded<ResultRsp>(wireType("ResultRsp").full);
  const AsnPara* element = &reply.paraList->front();
  reply = *&reply;
  *reply.paraList = *&*reply.paraList;
  EXPECT_EQ(&reply.paraList->front(), element);
}

TEST(Ownership, EitherSideOfAnAssignmentMayOwnTheOther) {
  AsnTreeNode tree;
  addChild(addChild(addChild(tree, "child"), "grandchild"), "leaf");
  const std::string whole = hexOf(tree);
  const std::string child = hexOf(tree.lstTreeNode->front());
  const std::string grandchildren = hexOf(*tree.lstTreeNode->front().lstTreeNode);

  AsnTreeNode fromChild = tree;
  fromChild = fromChild.lstTreeNode->front();
  EXPECT_EQ(hexOf(fromChild), child);

  AsnTreeNodeSeqOf1 list = *tree.lstTreeNode;
  list = *list.front().lstTreeNode;
  EXPECT_EQ(hexOf(list), grandchildren);

  tree.lstTreeNode->front() = tree;
  EXPECT_EQ(hexOf(tree.lstTreeNode->front()), whole);
}

TEST(Ownership, CloneOfANamedListIsOfTheTemplatesClass) {
  ASNULList list;
  list.append(1);
  *list.append() = 2;
  const std::unique_ptr<AsnType> clone(list.Clone());
  EXPECT_STREQ(clone->typeName(), "AsnList<T>");
  EXPECT_EQ(hexOf(*clone), "30 06 02 01 01 02 01 02");
  EXPECT_TRUE(textOf(*clone).starts_with("{ -- AsnList<T> SEQUENCE OF AsnInt \n"));
}

TEST(Ownership, NumberClassesBehaveAsTheirBase) {
  AsnNodeTabInt flag;
  flag = 99;
  const std::unique_ptr<AsnType> clone(flag.Clone());
  const AsnType& cloned = *clone;
  EXPECT_EQ(typeid(cloned), typeid(AsnInt));
  EXPECT_EQ(hexOf(cloned), "02 01 63");
  EXPECT_EQ(hexOf(AsnEnumTopoObjType(3)), "0A 01 03");
}

}  // namespace
}  // namespace tavo::test
