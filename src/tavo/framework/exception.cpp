#include "tavo/framework/exception.h"

namespace tavo {

CSM_Exception::CSM_Exception(long code, long line, const char* function, const char* file,
                             const char* message, const AsnBuf* /*unused*/)
    : SnaccException(file, line, function, nullptr, code) {
  // Not handed to the base: its constructor may not throw, so a failed allocation there would end
  // the process.
  if (message != nullptr) m_whatStr = message;
}

CSM_Exception::~CSM_Exception() = default;

}  // namespace tavo
