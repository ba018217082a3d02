// Every way in which a codec can fail. Each function throws a CSM_Exception* that carries the
// module of the type given, which is a record or a list that travels alone.
#ifndef TAVO_FRAMEWORK_ENGINE_FAILURE_H
#define TAVO_FRAMEWORK_ENGINE_FAILURE_H

#include <exception>

#include "tavo/framework/exception.h"
#include "tavo/framework/type.h"

namespace tavo::detail {

// With the type's own codes. Callers match on these, so codes and texts are fixed.
[[noreturn]] void refuseWrongTag(const Type& type);
[[noreturn]] void refuseMissingField(const RecordType& type, const Field& field);
[[noreturn]] void refuseLengthDiscrepancy(const Type& type);
[[noreturn]] void refuseEndOfContents(const Type& type);

// With the runtime's codes.
[[noreturn]] void refuseShortData(const Type& type);
[[noreturn]] void refuseValueTag(const Type& type);
[[noreturn]] void refuseOutOfBounds(const Type& type, const char* message);
[[noreturn]] void refuseAbsentRecord(const RecordType& type, const Field& field);
[[noreturn]] void refuseStreamOrFile(const Type& type);

/// Runs `action`, and returns whether it ended without an exception. Whatever it throws is caught,
/// and a refusal deleted; only the cancellation of the thread, which is no C++ exception, passes.
template <class Action>
bool completes(const Action& action) {
  try {
    action();
    return true;
  } catch (CSM_Exception* refusal) {
    delete refusal;
    return false;
  } catch (...) {
    if (!std::current_exception()) throw;
    return false;
  }
}

}  // namespace tavo::detail

#endif
