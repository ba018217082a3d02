#ifndef TAVO_FRAMEWORK_EXCEPTION_H
#define TAVO_FRAMEWORK_EXCEPTION_H

#include "tavo/framework/runtime.h"

namespace tavo {

/// Why a message was refused. It is thrown **by pointer**, and whoever catches it deletes it.
///
/// The code is `m_errorCode`, the message `what()`, and the module `getCallStack()->file`. Each
/// module counts its own codes, so only code and module together name a failure.
class CSM_Exception : public SNACC::SnaccException {
 public:
  /// Copies `message`, but not `function` and `file`, which must outlive the exception.
  CSM_Exception(long code, long line, const char* function, const char* file, const char* message,
                const AsnBuf* unused = nullptr);
  ~CSM_Exception() override;
};

}  // namespace tavo

#endif
