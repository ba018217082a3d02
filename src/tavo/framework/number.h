#ifndef TAVO_FRAMEWORK_NUMBER_H
#define TAVO_FRAMEWORK_NUMBER_H

#include "tavo/framework/runtime.h"

/// Declare an INTEGER or an ENUMERATED class. It gives a field a type of its own and no more: it
/// holds any value, and its `Clone` and `typeName` are those of `AsnInt` or `AsnEnum`.
#define TAVO_INTEGER(Name) TAVO_NUMBER(Name, AsnInt)
#define TAVO_ENUMERATED(Name) TAVO_NUMBER(Name, AsnEnum)

#define TAVO_NUMBER(Name, Base)         \
  class Name : public Base {            \
   public:                              \
    Name() = default;                   \
    Name(int value) : Base(value) {}    \
    Name(const Name& other) = default;  \
    ~Name() override;                   \
    Name& operator=(const Name& other); \
  }

#endif
