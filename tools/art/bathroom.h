// The bathroom's colours, shared by the room's pictures and its four panels' so they match.
#pragma once

#include "tools/art/common.h"

namespace art::bathroom {

inline const Color kWallPaint = hex(0xc9ecea);
inline const Color kWallTile = hex(0xf4fbfd);
inline const Color kGrout = hex(0xb9d3de);
inline const Color kFloorA = hex(0xe9f3f7);
inline const Color kFloorB = hex(0x9fcfe0);
inline const Color kPorcelain = hex(0xfbfdff);
inline const Color kChrome = hex(0xd6e0e8);
// The toilet's seat and lid: white with a cool tinge, never a yellow that reads as a stain.
inline const Color kSeat = hex(0xf2f7fb);

// The floor's checker tiles from room height `top` down, as the room and the panels show it.
void checkerFloor(Canvas& cv, const Placed& r, float top);

// A hole where the plaster has come away, the bricks behind it showing in courses `course`
// high, darker under its upper edge, with a pale broken rim of plaster round it.
void brickHole(Canvas& cv, const Shape& hole, float course);

} // namespace art::bathroom
