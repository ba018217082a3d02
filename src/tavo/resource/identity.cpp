#include "tavo/resource/identity.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_LIST(AsnResDNList);

TAVO_DEFINE_SEQUENCE(AsnRelation, kCommonModule, -458,
                     FIELD(iRelation),
                     FIELD(iDepend),
                     FIELD(aResDN));

TAVO_DEFINE_LIST(AsnDistinguishedResourceSeqOf);
TAVO_DEFINE_SEQUENCE(AsnDistinguishedResource, kCommonModule, -945,
                     FIELD(resDN),
                     FIELD(label).tag(0).optional(),
                     FIELD(maintype).tag(1).optional(),
                     FIELD(subtype).tag(2).optional(),
                     FIELD(iResNumber).tag(3).optional(),
                     FIELD(wholeLabel).tag(4).optional(),
                     FIELD(aResRelation).tag(5).optional());

TAVO_DEFINE_SEQUENCE(AsnRelativeResource, kCommonModule, -463,
                     FIELD(resDN),
                     FIELD(label).tag(0).optional(),
                     FIELD(maintype).tag(1).optional(),
                     FIELD(subtype).tag(2).optional(),
                     FIELD(iResNumber).tag(3).optional());

}  // namespace tavo
