#include "tavo/framework/exception.h"

namespace tavo {

CSM_Exception::CSM_Exception(long code, long line, const char* function, const char* file,
                             const char* message, const AsnBuf* /*unused*/)
    : SnaccException(file, line, function, message, code) {}

CSM_Exception::~CSM_Exception() = default;

}  // namespace tavo
