/*
 * Builds the messages that the benchmarks encode, decode, copy and print. Values are constants or
 * are computed from the row number, so every run measures the same content. The page builders
 * append an empty row and pass it to a fill function, which completes it in place. octetsOf then
 * turns any message into one contiguous string for the decoders.
 */
#include "samples.h"

namespace tavo::bench {
namespace {

AsnOcts numbered(const std::string& prefix, int number) {
  return {(prefix + std::to_string(number)).c_str()};
}

void fillNode(AsnNodeTab& node, int row) {
  node.strParentSubmapID = numbered("submap-", row % 50);
  node.strNodeID = numbered("node-", 100000 + row);
  node.iDevID = 100000 + row;
  node.strSymbolType = "router";
  node.strNodeType = "access";
  node.strLabel = numbered("Access router, building ", row % 900);
  node.strDevIP = numbered("192.0.2.", row % 250);
  node.iDaemoniProcID = 12;
  node.iHwDevFlag = 1;
  node.iFixFlag = 1;
  node.iLevel = 3;
  node.iPosX = 40 + row % 1600;
  node.iPosY = 300 + row % 900;
  node.strComment = "Installed in the second rack from the door";
  node.iViewID = new AsnInt(2);
  // This list and asnKey2Val must exist before the loop below, which appends to both through their
  // pointers.
  node.iRoleType = new ASNULList;
  node.iUserID = new AsnInt(1001);
  node.iRoleDmProcID = new AsnInt(14);
  node.strNodeAlias = new AsnOcts(numbered("ar-", row % 900));
  node.asnKey2Val = new AsnMAPTMKEY2SVAL;
  // One pass adds an element to each of the three lists, which gives them the two elements that
  // samples.h promises.
  for (int i = 1; i <= 2; ++i) {
    AsnSeviceState& state = node.oStatus.emplace_back();
    state.iStatus = i;
    state.iStatusMask = 255;
    state.iPos = i;
    node.iRoleType->emplace_back(i);
    AsnTMKEY2SVAL& pair = node.asnKey2Val->emplace_back();
    pair.asnKey = numbered("key-", i);
    pair.asnVal = numbered("value-", i);
  }
}

void fillTime(AsnPekkSDateTimeStrc& time, int row) {
  time.sYear = 2026;
  time.cMonth = 11;
  time.cDay = 5;
  time.cHour = 14;
  time.cMinute = 30;
  time.cSecond = row % 60;
}

void fillAlarm(AsnSvrToCltFaultRptStrc& alarm, int row) {
  alarm.lSerialNo = 5000000 + row;
  alarm.lDevSerialNo = 70000 + row;
  alarm.lNodeType = 4;
  alarm.cDevType = 17;
  alarm.ulResMainType = 2;
  alarm.ulResSubType = 6;
  alarm.lFaultID = 2301;
  alarm.lReasonID = 9;
  alarm.cFaultClass = 1;
  alarm.cFaultFuncClass = 3;
  alarm.cFaultLevel = 2;
  alarm.strHostIP = numbered("192.0.2.", row % 250);
  // Both times are dereferenced without being assigned here: they are mandatory records, which
  // exist from construction on, unlike the optional fields of a node.
  fillTime(*alarm.faultArriveTm, row);
  fillTime(*alarm.faultStartTm, row);
  alarm.strFdn = numbered("NE=100007,Frame=0,Slot=3,Port=", row % 48);
  alarm.strPara = "threshold=80";
  alarm.strDetail = "The link is down: no signal on the receiving side";
  alarm.devTimeZone = 60;
}

}  // namespace

// Zero rows give a valid page with an empty list and a total of 0. DecodeLoginsBeforeNodes uses
// that as its baseline.
AsnMapIfLoadNodesAck nodePage(int rows) {
  AsnMapIfLoadNodesAck page;
  page.iSeqNO = 1;
  page.iTotalNum = rows;
  for (int row = 0; row < rows; ++row) fillNode(page.oNodeSet.emplace_back(), row);
  return page;
}

AsnSvrToCltQryRespStruct alarmPage(int rows) {
  AsnSvrToCltQryRespStruct page;
  page.ulWinHandle = 4711;
  page.ulItemTotal = rows;
  for (int row = 0; row < rows; ++row) fillAlarm(page.lstItem.emplace_back(), row);
  return page;
}

UserLoginReq loginRequest() {
  UserLoginReq request;
  request.userName = "operator";
  request.password = "not-a-real-one";
  request.clientType = 1;
  request.ipAddress = new AsnOcts("192.0.2.17");
  return request;
}

std::string octetsOf(const AsnType& message) {
  AsnBuf buffer;
  // BEnc runs first, and the length it returns sizes the string, so GetSeg below has room for the
  // whole message.
  std::string octets(message.BEnc(buffer), '\0');
  buffer.GetSeg(octets.data(), static_cast<long>(octets.size()));
  return octets;
}

}  // namespace tavo::bench
