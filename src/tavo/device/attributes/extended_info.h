// Who made a device, who looks after it, and where it stands.
#ifndef TAVO_DEVICE_ATTRIBUTES_EXTENDED_INFO_H
#define TAVO_DEVICE_ATTRIBUTES_EXTENDED_INFO_H

#include "tavo/framework/common/key_values.h"
#include "tavo/framework/declare.h"
#include "tavo/resource/catalogue.h"

namespace tavo {

/// Where a device stands.
class AsnDevLocationInfo : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDevLocationInfo);

  AsnOcts szCountry;
  AsnOcts szProvince;
  AsnOcts szCity;
  AsnOcts szLocation;
};

/// What is known of a device besides its addresses and type.
class AsnDevInfoEx : public AsnType {
 public:
  TAVO_SEQUENCE(AsnDevInfoEx);

  AsnOcts szOffice;
  AsnOcts szFactory;
  AsnOcts szFactoryPhoneNo;
  AsnOcts szComment;
  AsnDevMaintenanceInfo* oDevMaintenanceInfo;  ///< Optional.
  AsnDevLocationInfo* oDevLocationInfo;        ///< Optional.
  ASNULList* oRoleLst;                         ///< Optional.
};

}  // namespace tavo

#endif
