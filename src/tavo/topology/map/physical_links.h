// Keeping the map in step with the physical links. The three reports look alike on the wire.
#ifndef TAVO_TOPOLOGY_MAP_PHYSICAL_LINKS_H
#define TAVO_TOPOLOGY_MAP_PHYSICAL_LINKS_H

#include "tavo/framework/declare.h"
#include "tavo/topology/model/links.h"

namespace tavo {

/// Reports a link that has appeared.
class AsnMapIfRefreshAddPhyLinkReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfRefreshAddPhyLinkReq);

  AsnLinkTab* oLink;
};

/// Reports a link that has changed.
class AsnMapIfRefreshModifyPhyLinkReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfRefreshModifyPhyLinkReq);

  AsnLinkTab* oLink;
};

/// Reports a link that has gone.
class AsnMapIfRefreshDeletePhyLinkReq : public AsnType {
 public:
  TAVO_SEQUENCE(AsnMapIfRefreshDeletePhyLinkReq);

  AsnLinkTab* oLink;
};

/// Going by its name, asks for links by ID.
/// The element type is inferred from the name and from the link rows, which hold link IDs as
/// strings: check it against the peer.
TAVO_LIST(AsnMapIfQueryLinkByIDReq, AsnOcts);

}  // namespace tavo

#endif
