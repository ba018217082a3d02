// Module DomainManagerAsn: security objects and device sets.
#ifndef TAVO_DOMAIN_MANAGER_ASN_H
#define TAVO_DOMAIN_MANAGER_ASN_H

#include "UserManagerAsn.h"
#include "tavo/domain/device_sets.h"
#include "tavo/domain/security_objects.h"

#endif
