// Each of these tables must be refused by the compiler.
#include "tavo/framework/declare.h"
#include "tavo/framework/engine/define.h"

namespace tavo {

class Probe : public AsnType {
 public:
  TAVO_SEQUENCE(Probe);

  AsnInt a;
  AsnInt b;
  AsnInt* c;
};

#if defined(LEFT_OUT)
#define ROWS FIELD(a), FIELD(c).optional()
#elif defined(LAST_LEFT_OUT)
#define ROWS FIELD(a), FIELD(b)
#elif defined(LISTED_TWICE)
#define ROWS FIELD(a), FIELD(a), FIELD(c).optional()
#elif defined(OUT_OF_ORDER)
#define ROWS FIELD(b), FIELD(a), FIELD(c).optional()
#elif defined(OPTIONAL_EMBEDDED)
#define ROWS FIELD(a), FIELD(b).optional(), FIELD(c).optional()
#elif defined(POINTER_MANDATORY)
#define ROWS FIELD(a), FIELD(b), FIELD(c)
#endif

TAVO_DEFINE_SEQUENCE(Probe, kCommonModule, -1, ROWS);

}  // namespace tavo
