/*
 * Describes the request for device properties and its paged answer. The request carries a list of
 * device IDs; the answer carries a list of property records, each of which holds a list of nodes
 * in turn.
 */
#include "tavo/device/attributes/properties.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnDetailDevPropertySeqOf);
// No field is optional or tagged, so position alone identifies each one. strDevDetailVersion comes
// after the node list, and a new field placed between them would shift it for existing peers.
TAVO_DEFINE_SEQUENCE(AsnDetailDevProperty, kCommonModule, -1229,
                     FIELD(iDevID),
                     FIELD(iDevTypeID),
                     FIELD(iDevVersionID),
                     FIELD(strDevName),
                     FIELD(strDevIPAddr),
                     FIELD(strDevMACAddr),
                     FIELD(strDevSubnetMaskAddr),
                     FIELD(iPort),
                     FIELD(strCodeSet),
                     FIELD(oNodeSet),
                     FIELD(strDevDetailVersion));

TAVO_DEFINE_LIST(AsnMapIfGetDevPropertyReqSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfGetDevPropertyReq, kCommonModule, -1668,
                     FIELD(iUserID),
                     FIELD(lstDevID));

TAVO_DEFINE_LIST(AsnMapIfGetDevPropertyAckSeqOf);
TAVO_DEFINE_SEQUENCE(AsnMapIfGetDevPropertyAck, kCommonModule, -1672,
                     FIELD(iSeqNO),
                     FIELD(iTotalNum),
                     FIELD(oDevPropertySet));

}  // namespace tavo
