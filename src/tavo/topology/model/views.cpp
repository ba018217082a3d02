/*
 * Defines the encoding of views, of the lists that say which views hold a node or a link, and of
 * the tree of submaps. Nodes and links have separate but equally built types, so a change to one
 * does not reach the other.
 */
#include "tavo/topology/model/views.h"

#include "tavo/framework/engine/define.h"

namespace tavo {

TAVO_DEFINE_NUMBER(AsnViewTabInt);
TAVO_DEFINE_NUMBER(AsnViewTabInt1);
// The last five fields are optional integers, which nothing but their tags tells apart: a lone
// integer under tag 1 is iOwnerID, under tag 4 iIsMainView.
TAVO_DEFINE_SEQUENCE(AsnViewTab, kCommonModule, -662,
                     FIELD(iViewID),
                     FIELD(iParentViewID),
                     FIELD(strLabel),
                     FIELD(iViewType),
                     FIELD(iCreateMode),
                     FIELD(iProcID),
                     FIELD(strSubMapID),
                     FIELD(strTopoTreeSubMapID),
                     FIELD(iDisplayMode),
                     FIELD(iBaseViewID),
                     FIELD(strComment),
                     FIELD(iFilterTree).tag(0).optional(),
                     FIELD(iOwnerID).tag(1).optional(),
                     FIELD(iIsFix).tag(2).optional(),
                     FIELD(iDmProc).tag(3).optional(),
                     FIELD(iIsMainView).tag(4).optional());

TAVO_DEFINE_LIST(AsnNodeInViewSeqOf);
TAVO_DEFINE_SEQUENCE(AsnNodeInView, kCommonModule, -549,
                     FIELD(strNodeID),
                     FIELD(lstViewID).tag(0).optional());

TAVO_DEFINE_LIST(AsnNodeInViewList);

TAVO_DEFINE_LIST(AsnLinkInViewSeqOf);
TAVO_DEFINE_SEQUENCE(AsnLinkInView, kCommonModule, -552,
                     FIELD(strLinkID),
                     FIELD(lstViewID).tag(0).optional());

TAVO_DEFINE_LIST(AsnLinkInViewList);

TAVO_DEFINE_LIST(AsnTreeNodeSeqOf);
TAVO_DEFINE_LIST(AsnTreeNodeSeqOf1);
// The type contains itself through lstTreeNode, a list of further tree nodes. The recursion ends
// at a node that leaves this list out or has it empty.
TAVO_DEFINE_SEQUENCE(AsnTreeNode, kCommonModule, -1303,
                     FIELD(strSubmapID),
                     FIELD(iSubmapIDType),
                     FIELD(lstNodeID).tag(0).optional(),
                     FIELD(lstTreeNode).tag(1).optional());

}  // namespace tavo
