#include "tests/support/LocalZone.h"

namespace {

// Local time follows Berlin's rules (CET, and CEST from the last Sunday of
// March to the last Sunday of October), set before main so that Qt never
// reads another zone; a POSIX rule needs no time-zone database.
[[maybe_unused]] const bool kBerlin = kestova::test::PinProgramZone("CET-1CEST,M3.5.0,M10.5.0/3");

}  // namespace
