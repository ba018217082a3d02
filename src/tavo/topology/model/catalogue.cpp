#include "tavo/topology/model/catalogue.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_NUMBER(AsnViewTypeTabInt);
TAVO_DEFINE_SEQUENCE(AsnViewTypeTab, kCommonModule, -2085,
                     FIELD(iViewTypeID),
                     FIELD(strName),
                     FIELD(iUserCreatable),
                     FIELD(iClass));

TAVO_DEFINE_NUMBER(AsnLinkTypeTabInt);
TAVO_DEFINE_SEQUENCE(AsnLinkTypeTab, kCommonModule, -2069,
                     FIELD(iLinkTypeID),
                     FIELD(strName),
                     FIELD(iClass),
                     FIELD(iUserCreatable),
                     FIELD(strsymbol));

TAVO_DEFINE_SEQUENCE(AsnRoleTypeTab, kCommonModule, -2064,
                     FIELD(iRoleTypeID),
                     FIELD(strName),
                     FIELD(iClass));

TAVO_DEFINE_NUMBER(AsnOperBySubmapTabInt);
TAVO_DEFINE_SEQUENCE(AsnOperBySubmapTab, kCommonModule, -1983,
                     FIELD(iSubmapType),
                     FIELD(iAttrID),
                     FIELD(iOperatable),
                     FIELD(szAttrLabel));

TAVO_DEFINE_NUMBER(AsnOperByViewTabInt);
TAVO_DEFINE_SEQUENCE(AsnOperByViewTab, kCommonModule, -1977,
                     FIELD(iViewType),
                     FIELD(iAttrID),
                     FIELD(iOperatable),
                     FIELD(szAttrLabel));

}  // namespace tavo
