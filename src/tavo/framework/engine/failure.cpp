#include "tavo/framework/engine/failure.h"

#include <algorithm>
#include <string>

#include "tavo/framework/engine/field.h"
#include "tavo/framework/exception.h"

namespace tavo::detail {
namespace {

// A list has no module or codes of its own, and fails in the name of the runtime's template.
constexpr const char* kListModule = "asn-listset.h";
constexpr int kListCode = -54;

[[noreturn]] void refuse(const Type& type, long code, const std::string& message, long line) {
  const char* module = type.kind == Kind::Record ? asRecord(type).module : kListModule;
  throw new CSM_Exception(code, line, "", module, message.c_str());
}

}  // namespace

void refuseWrongTag(const Type& type) {
  if (type.kind == Kind::List) {
    refuse(type, kListCode, "AsnList::BDec: ERROR tag on SEQUENCE OF is wrong.", __LINE__);
  }
  const RecordType& record = asRecord(type);
  refuse(type, record.lengthCode - 1, std::string(record.name) + "::BDec: ERROR - wrong tag",
         __LINE__);
}

void refuseMissingField(const RecordType& type, const Field& field) {
  const auto mandatoryBefore =
      std::count_if(type.firstField, &field, [](const Field& other) { return !other.isOptional; });
  refuse(type, type.firstCode - mandatoryBefore, "ERROR - SEQUENCE is missing non-optional elmt",
         __LINE__);
}

void refuseLengthDiscrepancy(const Type& type) {
  const int code = type.kind == Kind::Record ? asRecord(type).lengthCode : kListCode;
  refuse(type, code, "ERROR - Length discrepancy on sequence", __LINE__);
}

void refuseEndOfContents(const Type& type) {
  refuse(type, 0, "Warning - second octet of EOC not zero", __LINE__);
}

void refuseShortData(const Type& type) {
  refuse(type, DECODE_ERROR, "ERROR - the data ends inside a value", __LINE__);
}

void refuseValueTag(const Type& type) {
  refuse(type, INVALID_TAG, "ERROR - wrong tag on a list element or a string segment", __LINE__);
}

void refuseOutOfBounds(const Type& type, const char* message) {
  refuse(type, BOUNDS_ERROR, message, __LINE__);
}

void refuseAbsentRecord(const RecordType& type, const Field& field) {
  refuse(type, ENCODE_ERROR,
         std::string(type.name) + "::BEncContent: ERROR - mandatory field " + field.name +
             " is absent",
         __LINE__);
}

void refuseStreamOrFile(const Type& type) {
  refuse(type, BUFFER_ERROR, "ERROR - cannot encode in front of a stream or a file", __LINE__);
}

}  // namespace tavo::detail
