#include "tavo/domain/membership.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnMapIfCheckIfInDominReqSeqOf);
TAVO_DEFINE_LIST(AsnMapIfCheckIfInDominReqSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnMapIfCheckIfInDominReq, kCommonModule, -2142,
                     FIELD(strIPSet),
                     FIELD(strCommutitySet).secret());

TAVO_DEFINE_LIST(AsnMapIfCheckIfInDominAckSeqOf);
TAVO_DEFINE_LIST(AsnMapIfCheckIfInDominAckSeqOf1);
TAVO_DEFINE_SEQUENCE(AsnMapIfCheckIfInDominAck, kCommonModule, -2146,
                     FIELD(iReturnCode),
                     FIELD(iDomainType),
                     FIELD(strIPNotInDomainSet),
                     FIELD(strCommutityNotInDomainSet).secret());

TAVO_DEFINE_SEQUENCE(AsnMapIfCheckIPRangeInDominReq, kCommonModule, -2152,
                     FIELD(strFromIP),
                     FIELD(strToIP));

TAVO_DEFINE_SEQUENCE(AsnMapIfCheckIPRangeInDominAck, kCommonModule, -2156,
                     FIELD(iReturnCode),
                     FIELD(iResult));

TAVO_DEFINE_NUMBER(AsnEnumDomainType);

}  // namespace tavo
