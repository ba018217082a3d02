// The eSNACC runtime, and the names of it that callers need.
#ifndef TAVO_FRAMEWORK_RUNTIME_H
#define TAVO_FRAMEWORK_RUNTIME_H

// The runtime's headers raise warnings, and its pkg-config file does not mark them as system
// headers. They inherit that status from here.
#if __INCLUDE_LEVEL__ > 0
#pragma GCC system_header
#endif

#include <asn-incl.h>
#include <asn-listset.h>

namespace tavo {

using SNACC::AsnBool;
using SNACC::AsnBuf;
using SNACC::AsnEnum;
using SNACC::AsnInt;
using SNACC::AsnLen;
using SNACC::AsnOcts;
using SNACC::AsnTag;
using SNACC::AsnType;

// The stream inserter for AsnType is global, where any inserter in a caller's namespace would hide
// it. From here it is found through its argument.
using ::operator<<;

}  // namespace tavo

#endif
