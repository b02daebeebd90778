// Level 6, the wash basin: what its three scenes' pictures share. The plate is drawn one way in
// all of them, and the drying and decorating scenes stand on the same kitchen table.
#pragma once

#include "tools/art/common.h"

namespace art::basin {

inline const Color kPlateEdge = hex(0xd3dfe9);

// The plate every scene shows, seen from above and round on screen: a broad white rim round a
// shallow well. `r` is its radius in shown units, outline included.
void plateAt(Canvas& cv, P c, float r);

// The plate pictures share one size: the plate fills its frame but for a margin.
float plateRadius(Canvas& cv);
P frameMiddle(Canvas& cv);

// A table top of planks seen from above, running across (or down) the picture.
void planks(Canvas& cv, Color wood, bool down);

// A round woven mat.
void wovenMat(Canvas& cv, P c, float r, Color straw);

} // namespace art::basin
