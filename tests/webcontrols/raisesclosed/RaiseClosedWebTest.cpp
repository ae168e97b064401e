// The web controls' rows: each row's page has loaded before its input; the
// fixture and the check are tests/support/RaiseClosed.h.

#include "tests/support/RaiseClosed.h"

// Named: the folder's files build as one unit.
namespace raisesclosed {

TEST_P(RaiseClosed, NothingActsAfterTheClose) { Check(); }

}  // namespace raisesclosed
