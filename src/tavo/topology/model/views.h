// Views of the map, and what they contain.
#ifndef TAVO_TOPOLOGY_MODEL_VIEWS_H
#define TAVO_TOPOLOGY_MODEL_VIEWS_H

#include "tavo/framework/declare.h"
#include "tavo/topology/model/references.h"

namespace tavo {

/// For AsnViewTab::iCreateMode.
TAVO_INTEGER(AsnViewTabInt);
/// For AsnViewTab::iDisplayMode.
TAVO_INTEGER(AsnViewTabInt1);

/// All that the map knows of a view.
class AsnViewTab : public AsnType {
 public:
  TAVO_SEQUENCE(AsnViewTab);

  AsnInt iViewID;
  AsnInt iParentViewID;
  AsnOcts strLabel;
  AsnInt iViewType;
  AsnViewTabInt iCreateMode;
  AsnInt iProcID;
  AsnOcts strSubMapID;
  AsnOcts strTopoTreeSubMapID;
  AsnViewTabInt1 iDisplayMode;
  AsnInt iBaseViewID;
  AsnOcts strComment;
  AsnInt* iFilterTree;  ///< Optional.
  AsnInt* iOwnerID;     ///< Optional.
  AsnInt* iIsFix;       ///< Optional.
  AsnInt* iDmProc;      ///< Optional.
  AsnInt* iIsMainView;  ///< Optional.
};

/// For AsnNodeInView::lstViewID.
TAVO_LIST(AsnNodeInViewSeqOf, AsnInt);

/// A node and the views that it is in.
class AsnNodeInView : public AsnType {
 public:
  TAVO_SEQUENCE(AsnNodeInView);

  AsnOcts strNodeID;
  AsnNodeInViewSeqOf* lstViewID;  ///< Optional.
};

/// The views of several nodes.
TAVO_LIST(AsnNodeInViewList, AsnNodeInView);

/// For AsnLinkInView::lstViewID.
TAVO_LIST(AsnLinkInViewSeqOf, AsnInt);

/// A link and the views that it is in.
class AsnLinkInView : public AsnType {
 public:
  TAVO_SEQUENCE(AsnLinkInView);

  AsnOcts strLinkID;
  AsnLinkInViewSeqOf* lstViewID;  ///< Optional.
};

/// The views of several links.
TAVO_LIST(AsnLinkInViewList, AsnLinkInView);

/// For AsnTreeNode::lstNodeID.
TAVO_LIST(AsnTreeNodeSeqOf, AsnNodeIDTab);
class AsnTreeNodeSeqOf1;

/// A submap with its nodes and, recursively, its child submaps. The decoder refuses a tree of more
/// than 128 levels.
class AsnTreeNode : public AsnType {
 public:
  TAVO_SEQUENCE(AsnTreeNode);

  AsnOcts strSubmapID;
  AsnInt iSubmapIDType;
  AsnTreeNodeSeqOf* lstNodeID;     ///< Optional.
  AsnTreeNodeSeqOf1* lstTreeNode;  ///< Optional.
};

/// For AsnTreeNode::lstTreeNode.
TAVO_LIST(AsnTreeNodeSeqOf1, AsnTreeNode);

}  // namespace tavo

#endif
