// Module UserManagerAsn: token-style management of users and groups.
#ifndef TAVO_USER_MANAGER_ASN_H
#define TAVO_USER_MANAGER_ASN_H

#include "tavo/security/login/session_checks.h"
#include "tavo/security/users/group_requests.h"
#include "tavo/security/users/result.h"
#include "tavo/security/users/user_requests.h"
#include "tavo_common_asn.h"

#endif
