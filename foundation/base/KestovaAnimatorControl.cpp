/*
 * Gives the control animator's destructor its out-of-line definition; the animating itself is
 * inherited.
 */
#include "foundation/base/KestovaAnimatorControl.h"

KestovaAnimatorControl::~KestovaAnimatorControl() = default;
