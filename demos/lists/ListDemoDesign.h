#pragma once
// The colours the three list demonstration windows share.

#include "framework/core/Color.h"

namespace ListDemoDesign {

inline const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
inline const fw::Color kBlack = fw::Color::RGB(0, 0, 0);

}  // namespace ListDemoDesign
