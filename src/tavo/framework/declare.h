// All that a header of message types needs. Its source file includes engine/define.h.
#ifndef TAVO_FRAMEWORK_DECLARE_H
#define TAVO_FRAMEWORK_DECLARE_H

#include "tavo/framework/exception.h"
#include "tavo/framework/number.h"
#include "tavo/framework/sequence.h"
#include "tavo/framework/sequence_of.h"

#endif
