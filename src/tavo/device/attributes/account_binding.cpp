/*
 * Lists, in wire order, the fields of the messages that read and set a Gorp binding.
 */
#include "tavo/device/attributes/account_binding.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_SEQUENCE(AsnGetGorpBindingReq, kCommonModule, -1328,
                     FIELD(sessionUserID),
                     FIELD(iGorpID));

// Both optional fields are strings, so only the tags tell them apart: a lone element tagged 1 is
// the password, without a user name.
TAVO_DEFINE_SEQUENCE(AsnGetGorpBindingRsp, kCommonModule, -1332,
                     FIELD(iResult),
                     FIELD(iLoginUserID),
                     FIELD(iGorpID),
                     FIELD(strGorpUserName).tag(0).optional(),
                     FIELD(strGorpPassWord).tag(1).optional().secret());

// Uses the same tags for the credentials as the answer above.
TAVO_DEFINE_SEQUENCE(AsnSetGorpBindingReq, kCommonModule, -1337,
                     FIELD(sessionUserID),
                     FIELD(iGorpID),
                     FIELD(strGorpUserName).tag(0).optional(),
                     FIELD(strGorpPassWord).tag(1).optional().secret());

}  // namespace tavo
