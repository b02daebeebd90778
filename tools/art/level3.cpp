// Level 3: the bathroom, its six belongings (lying about, standing on the shelf and their grey
// places), the basin and the shelf over it, the broken floor tiles and the cracked wall, and its
// stains and litter. The four close-up panels are in level3_panels.cpp.
#include "tools/art/bathroom.h"
#include "tools/art/common.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace art {

namespace bathroom {

// The floor's checker tiles seen from above and in front: the lines meet far above the room.
void checkerFloor(Canvas& cv, const Placed& r, float top) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const float back = r.at(0, top).y;
    cv.fill(rrect(-2, back, W + 2, H + 2, 0), kFloorA);
    const P vanish = r.at(512, 1900);
    std::vector<float> rows{back};
    for (float y = back, step = 34; y < H; step *= 1.12f)
        rows.push_back(y += step);
    auto lineX = [&](float footX, float y) {
        const P foot = r.at(footX, -60);
        const float t = (y - vanish.y) / (foot.y - vanish.y);
        return vanish.x + (foot.x - vanish.x) * t;
    };
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        for (int k = -8; k < 16; ++k) {
            if ((static_cast<int>(i) + k) % 2 == 0) continue;
            const float f0 = -300 + 110 * static_cast<float>(k), f1 = f0 + 110;
            cv.fill(polygon({{lineX(f0, rows[i]), rows[i]},
                             {lineX(f1, rows[i]), rows[i]},
                             {lineX(f1, rows[i + 1]), rows[i + 1]},
                             {lineX(f0, rows[i + 1]), rows[i + 1]}}),
                    kFloorB);
        }
    for (float y : rows)
        cv.fill(rrect(-2, y - 1, W + 2, y + 1, 0), withAlpha(kInk, 0.2f));
}

void brickHole(Canvas& cv, const Shape& hole, float course) {
    const Box b = hole.box;
    // The broken edge of the plaster, pale, a little wider at the foot where the light falls.
    cv.fill(moved(grow(hole, 4), 1, 2), mix(kWallPaint, kWhite, 0.55f));
    cv.fill(grow(hole, 2.5f), kInk);
    cv.fill(hole, vgrad(b.y0, hex(0x7a4636), b.y1, hex(0x9a5a44)));
    // Mortar between the bricks, each course set half a brick along.
    const Shape inside = grow(hole, -1);
    for (float y = b.y0 + course; y < b.y1; y += course)
        cv.fill(intersect(rrect(b.x0, y - 1, b.x1, y + 1, 0), inside), hex(0xe8d3bd));
    int row = 0;
    for (float y = b.y0; y < b.y1; y += course, ++row)
        for (float x = b.x0 + (row % 2 ? course : 0); x < b.x1; x += 2 * course)
            cv.fill(intersect(rrect(x - 1, y, x + 1, y + course, 0), inside), hex(0xe8d3bd));
    // The hole's depth: a shadow under its upper edge.
    cv.fill(intersect(moved(ring(hole, 8), 0, 4), hole), withAlpha(kInk, 0.3f), 3);
}

} // namespace bathroom

namespace {

// Room points (y up), the same the level puts its sprites at.
constexpr float kFloorY = 290;   // where the wall meets the floor
constexpr float kTilesTop = 470; // the tiles end and the painted wall begins
// The shelf board over the basin; its picture stands at (350, 520). Every belonging stands on
// it: a picture ends 2 points above its bottom edge, so at its place it rests on the board.
constexpr float kShelfTop = 530, kShelfX0 = 30, kShelfX1 = 640;
constexpr P kShelfAt{350, 520};
constexpr P kBasinAt{433, 424};
// The tub on the right.
constexpr float kTubX0 = 790, kTubX1 = 1128, kTubBottom = 196, kTubRim = 364;

using namespace bathroom;

// --- The room -------------------------------------------------------------------------------

// A wall of small square tiles between two heights (room points).
void tiledWall(Canvas& cv, const Placed& r, float y0, float y1) {
    const float W = cv.shownWidth();
    const float top = r.at(0, y1).y, bottom = r.at(0, y0).y;
    cv.fill(rrect(-2, top, W + 2, bottom, 0), kWallTile);
    const float step = 38;
    for (float y = bottom; y > top; y -= step)
        cv.fill(rrect(-2, y - 1.2f, W + 2, y + 1.2f, 0), kGrout);
    for (float x = 8; x < W; x += step)
        cv.fill(rrect(x - 1.2f, top, x + 1.2f, bottom, 0), kGrout);
}

// The shelf's brackets and its board, in the backdrop and again in the shelf's own picture.
void shelfBrackets(Canvas& cv, const Placed& r) {
    for (float x : {kShelfX0 + 30, 330.0f, kShelfX1 - 30})
        body(cv,
             polygon({r.at(x - 9, kShelfTop - 10), r.at(x + 9, kShelfTop - 10),
                      r.at(x + 9, kShelfTop - 46)}),
             kChrome, 3);
}

void shelfBoard(Canvas& cv, const Placed& r) {
    const Shape board = boxShape(r.at(kShelfX0, kShelfTop), r.at(kShelfX1, kShelfTop - 12), 4);
    shadow(cv, board, 4);
    body(cv, board, kWhite, 3);
    cv.fill(
        intersect(boxShape(r.at(kShelfX0, kShelfTop - 9), r.at(kShelfX1, kShelfTop - 12)), board),
        withAlpha(kGrout, 0.8f));
}

// The basin, hung on the wall over its pipes, with its tap.
void drawBasin(Canvas& cv, const Placed& r) {
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    body(cv, box(424, 490, 442, 458, 5), kChrome, 3);
    const P spout = r.at(433, 486);
    body(cv, polyline({spout, {spout.x + 30, spout.y}, {spout.x + 30, spout.y + 12}}, 9), kChrome,
         3);
    body(cv, box(398, 478, 416, 466, 4), kBlue, 2.5f);
    body(cv, box(450, 478, 468, 466, 4), kRed, 2.5f);
    const Shape bowl =
        unite(box(320, 462, 546, 440, 12),
              polygon({r.at(326, 446), r.at(540, 446), r.at(500, 384), r.at(366, 384)}));
    shadow(cv, bowl, 5);
    body(cv, grow(bowl, 3), kPorcelain);
    cv.fill(ellipse(r.at(433, 452), 84, 6), hex(0xcfe6ef));
    cv.fill(ring(ellipse(r.at(433, 452), 84, 6), 2), withAlpha(kInk, 0.5f));
    gloss(cv, bowl);
}

void basin(Canvas& cv, const Args&) {
    drawBasin(cv, place(cv, kBasinAt));
}

void bathroomBackground(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth();
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    // The painted wall above, with a little wave pattern and a border under the ceiling.
    const float tilesTop = r.at(0, kTilesTop).y;
    cv.fill(rrect(-2, -2, W + 2, tilesTop + 2, 0),
            vgrad(0, mix(kWallPaint, kWhite, 0.2f), tilesTop, kWallPaint));
    for (int row = 0; row < 6; ++row) {
        const float y = 60 + 44 * static_cast<float>(row);
        std::vector<P> wave;
        for (float x = -10; x < W + 10; x += 8)
            wave.push_back({x, y + 4 * std::sin(x * 0.06f + static_cast<float>(row))});
        cv.fill(polyline(wave, 2), withAlpha(kWhite, 0.35f));
    }
    cv.fill(rrect(-2, -2, W + 2, 20, 0), hex(0x9fd6d6));
    cv.fill(rrect(-2, 20, W + 2, 24, 0), withAlpha(kInk, 0.25f));
    // Tiles up to the middle of the wall, with a blue border on top.
    tiledWall(cv, r, kFloorY, kTilesTop);
    body(cv, box(-140, kTilesTop + 10, 1170, kTilesTop - 4), hex(0x5fb3ea), 3);
    for (float x = -120; x < 1170; x += 60)
        cv.fill(circle(r.at(x, kTilesTop + 3), 3), withAlpha(kWhite, 0.8f));
    // The window over the tub, between the cracked patch of wall and the corner the pause
    // button covers.
    const Shape glass = box(850, 724, 962, 598);
    cv.fill(glass, vgrad(glass.box.y0, kSkyTop, glass.box.y1, kSky));
    cloudShape(cv, {glass.box.x0 + 10, glass.box.y0 + 40}, 0.3f);
    windowFrame(cv, glass, false);
    body(cv, rrect(glass.box.x0 - 18, glass.box.y1 + 6, glass.box.x1 + 18, glass.box.y1 + 16, 4),
         kWhite, 3);
    // Floor and skirting.
    checkerFloor(cv, r, kFloorY);
    body(cv, box(-140, kFloorY + 10, 1170, kFloorY - 2), hex(0x7fc1d9), 3);

    // The pipes under the basin: a white waste pipe with its bend, and two supply pipes with
    // their valves going into the wall.
    const Color pvc = hex(0xeef2f5), copper = hex(0xe59a5c);
    auto pipe = [&](std::vector<P> pts, float w, Color c) {
        std::vector<P> shown;
        for (P p : pts)
            shown.push_back(r.at(p));
        body(cv, polyline(shown, w), c, 3);
    };
    // The trap under the outlet, running into the wall on the right.
    pipe({{433, 392},
          {433, 334},
          {445, 318},
          {466, 318},
          {478, 334},
          {478, 346},
          {492, 356},
          {548, 356}},
         20, pvc);
    body(cv, box(419, 372, 447, 362, 4), kChrome, 3);
    body(cv, box(544, 370, 554, 342, 2), kChrome, 3);
    // Hot and cold, each through a valve into the wall.
    for (float x : {372.0f, 398.0f}) {
        pipe({{x, 392}, {x, 322}}, 9, copper);
        body(cv, box(x - 9, 330, x + 9, 312, 4), kChrome, 2.5f);
        body(cv, circle(r.at(x, 321), 6), x < 380 ? kBlue : kRed, 2.5f);
    }
    // The toilet at the left: the cistern against the wall, the bowl on the floor.
    const Shape cistern = box(30, 428, 182, 318, 12);
    shadow(cv, cistern, 5);
    body(cv, cistern, kPorcelain);
    body(cv, box(22, 440, 190, 424, 6), kPorcelain, 3);
    body(cv, ellipse(r.at(106, 444), 14, 5), kChrome, 2.5f);
    cv.fill(ring(box(44, 414, 168, 332, 8), 2.5f), withAlpha(kGrout, 0.8f));
    body(cv, box(74, 330, 138, 262, 10), kPorcelain);
    const Shape foot = polygon({r.at(70, 140), r.at(142, 140), r.at(134, 220), r.at(78, 220)});
    shadow(cv, foot, 4);
    body(cv, foot, kPorcelain);
    const Shape bowl = unite(ellipse(r.at(106, 262), 86, 24), ellipse(r.at(106, 236), 70, 46));
    body(cv, bowl, kPorcelain);
    // A white seat, so the clean toilet reads as clean.
    body(cv, ellipse(r.at(106, 268), 92, 16), kSeat, 3);
    cv.fill(ellipse(r.at(106, 268), 64, 8), withAlpha(kInk, 0.18f));
    gloss(cv, bowl);
    // A toilet roll on its holder beside it.
    body(cv, box(196, 360, 206, 344, 2), kChrome, 2.5f);
    body(cv, box(200, 358, 252, 338, 4), kChrome, 2.5f);
    body(cv, ellipse(r.at(226, 330), 24, 22), kWhite, 3);
    cv.fill(ellipse(r.at(226, 330), 8, 8), hex(0xe3d3b8));
    cv.fill(polygon({r.at(206, 326), r.at(246, 326), r.at(244, 298), r.at(208, 302)}), kWhite);
    cv.fill(polyline({r.at(206, 326), r.at(208, 302), r.at(244, 298), r.at(246, 326)}, 3), kInk);

    // The tub on the right, its taps and a shower on the wall.
    const Shape tub = box(kTubX0, kTubRim, kTubX1, kTubBottom, 16);
    shadow(cv, tub, 6);
    body(cv, tub, kPorcelain);
    body(cv, box(kTubX0 - 8, kTubRim + 14, kTubX1 + 8, kTubRim - 6, 10), kPorcelain, 3);
    cv.fill(ring(box(kTubX0 + 24, kTubRim - 24, kTubX1 - 24, kTubBottom + 24, 10), 2.5f),
            withAlpha(kGrout, 0.9f));
    for (float x : {kTubX0 + 28, kTubX1 - 28})
        body(cv, box(x - 12, kTubBottom + 2, x + 12, kTubBottom - 14, 5), kChrome, 2.5f);
    body(cv, box(1052, 404, 1064, 378, 3), kChrome, 2.5f);
    for (float x : {1030.0f, 1086.0f})
        body(cv, circle(r.at(x, 402), 9), x < 1050 ? kBlue : kRed, 2.5f);
    // The shower rises beside the window, its head well under the pause button.
    pipe({{1058, 404}, {1058, 488}, {1030, 514}}, 8, kChrome);
    body(cv, rotated(box(992, 530, 1044, 506, 8), r.at(1018, 518), -24), kChrome, 3);
    for (int i = 0; i < 5; ++i)
        cv.fill(circle(r.at(1004 + 7 * static_cast<float>(i), 504 - 3 * static_cast<float>(i)), 2),
                withAlpha(kInk, 0.6f));
    // The basin and the shelf over it, where the belongings go back; both have pictures of
    // their own that the level shows over these.
    drawBasin(cv, r);
    shelfBrackets(cv, r);
    shelfBoard(cv, r);
}

// --- The basin and the shelf over it ----------------------------------------------------------

// The shelf board over the basin on three brackets, with a towel bar under its left end:
// "messy" has the towel hanging half off the bar, "neat" has it folded over straight. Nothing
// is drawn above the board, where the belongings stand behind it.
void bathroomShelf(Canvas& cv, const Args& a) {
    const Placed r = place(cv, kShelfAt);
    const bool neat = !a.empty() && a[0] == "neat";
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    shelfBrackets(cv, r);
    // The towel bar and the towel.
    for (float x : {176.0f, 300.0f})
        body(cv, box(x - 5, kShelfTop - 10, x + 5, 500, 2), kChrome, 2.5f);
    const Color towel = kCoral, stripe = kWhite;
    if (neat) {
        const Shape t = box(190, 512, 286, 436, 6);
        body(cv, t, towel);
        for (float y : {462.0f, 452.0f})
            cv.fill(intersect(box(180, y + 3, 296, y - 3), t), withAlpha(stripe, 0.85f));
        cv.fill(box(190, 512, 286, 500, 6), withAlpha(kInk, 0.12f));
    } else {
        const Shape t = polygon({r.at(196, 512), r.at(270, 512), r.at(300, 478), r.at(284, 420),
                                 r.at(262, 430), r.at(236, 452), r.at(206, 470)});
        body(cv, t, towel);
        cv.fill(intersect(polyline({r.at(210, 470), r.at(250, 452), r.at(284, 430)}, 6), t),
                withAlpha(stripe, 0.85f));
        cv.fill(intersect(polyline({r.at(230, 508), r.at(262, 480), r.at(292, 470)}, 2), t),
                withAlpha(kInk, 0.3f));
    }
    body(cv, box(168, 504, 308, 496, 4), kChrome, 2.5f);
    // The board last, so the brackets and the bar tuck under it.
    shelfBoard(cv, r);
}

// --- The belongings -------------------------------------------------------------------------
//
// Each is drawn in its own frame (shown units) centred on `c`, its lowest part 2 points above
// the frame's bottom, so that it stands on the shelf at its place.

// A shampoo bottle with a flip cap.
void drawShampoo(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 28 + x, c.y - 63 + y}; };
    pen.part(boxShape(q(19, 6), q(37, 24), 4), kPurple, 2.5f);
    pen.part(boxShape(q(22, 20), q(34, 32), 2), kWhite, 2.5f);
    const Shape b = unite(boxShape(q(6, 44), q(50, 119), 10),
                          polygon({q(18, 30), q(38, 30), q(50, 50), q(6, 50)}));
    pen.part(b, kPink);
    pen.detail(boxShape(q(12, 62), q(44, 100), 5), kWhite);
    pen.detail(circle(q(28, 76), 7), kPurple);
    for (float x : {19.0f, 28.0f, 37.0f})
        pen.detail(boxShape(q(x - 3, 88), q(x + 3, 94), 1.5f), withAlpha(kPink, 0.8f));
    pen.detail(boxShape(q(11, 52), q(16, 112), 2.5f), withAlpha(kWhite, 0.45f));
    pen.finish();
}

// A tall bottle of hand cream with a pump.
void drawPump(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 21 + x, c.y - 69 + y}; };
    pen.part(polyline({q(20, 16), q(20, 8), q(33, 8), q(35, 13)}, 4), kWhite, 2);
    pen.part(boxShape(q(15, 14), q(26, 32), 3), kWhite, 2.5f);
    pen.part(boxShape(q(12, 28), q(29, 40), 3), kStone, 2.5f);
    const Shape b = boxShape(q(6, 38), q(35, 131), 9);
    pen.part(b, kBlue);
    pen.detail(boxShape(q(10, 66), q(31, 104), 4), kCream);
    pen.detail(circle(q(20.5f, 85), 6), kLeaf);
    pen.detail(boxShape(q(9, 44), q(13, 124), 2), withAlpha(kWhite, 0.45f));
    pen.finish();
}

// A cup with two toothbrushes and a tube of toothpaste.
void drawToothCup(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 32 + x, c.y - 64 + y}; };
    pen.part(segment(q(22, 74), q(14, 16), 5), kGreen, 2.5f);
    pen.part(boxShape(q(8, 6), q(19, 26), 4), kWhite, 2.5f);
    pen.part(segment(q(40, 74), q(48, 22), 5), kOrange, 2.5f);
    pen.part(boxShape(q(43, 12), q(54, 32), 4), kWhite, 2.5f);
    pen.part(rotated(boxShape(q(28, 30), q(38, 76), 3), q(33, 70), 6), kWhite, 2.5f);
    pen.part(rotated(boxShape(q(29, 24), q(37, 32), 2), q(33, 70), 6), kRed, 2);
    const Shape cup = polygon({q(10, 66), q(54, 66), q(50, 123), q(14, 123)});
    pen.part(cup, kYellow);
    pen.detail(boxShape(q(13, 82), q(51, 88), 0), withAlpha(kWhite, 0.6f));
    pen.detail(boxShape(q(16, 70), q(20, 118), 2), withAlpha(kWhite, 0.4f));
    pen.finish();
}

// A snake plant in a slim pot.
void drawPlant(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 21 + x, c.y - 69 + y}; };
    auto leaf = [&](float x0, float tipX, float tipY, Color col) {
        pen.part(polygon({q(x0 - 5, 90), q(tipX, tipY), q(x0 + 5, 90)}), col, 2.5f);
    };
    leaf(12, 5, 30, kGreen);
    leaf(29, 37, 24, kGreen);
    leaf(20, 21, 6, kGreenDark);
    leaf(16, 14, 40, kLeaf);
    leaf(26, 29, 44, kLeaf);
    const Shape pot = polygon({q(7, 86), q(35, 86), q(32, 131), q(10, 131)});
    pen.part(pot, kCoral);
    pen.part(boxShape(q(5, 84), q(37, 94), 3), mix(kCoral, kWhite, 0.2f), 2.5f);
    pen.detail(boxShape(q(12, 100), q(15, 126), 1.5f), withAlpha(kWhite, 0.45f));
    pen.finish();
}

// A bar of soap in its dish.
void drawSoap(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 25.6f + x, c.y - 22 + y}; };
    pen.part(rrect(q(9, 0).x, q(0, 8).y, q(43, 0).x, q(0, 28).y, 9), kPink, 2.5f);
    pen.detail(ellipse(q(22, 14), 7, 3), withAlpha(kWhite, 0.6f));
    const Shape dish = unite(polygon({q(3, 24), q(48, 24), q(42, 37), q(9, 37)}),
                             boxShape(q(2, 20), q(49, 27), 3.5f));
    pen.part(dish, kSky);
    pen.detail(boxShape(q(8, 27), q(44, 29), 1), withAlpha(kWhite, 0.7f));
    pen.finish();
}

// A rubber duck.
void drawDuck(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 33.6f + x, c.y - 33 + y}; };
    pen.part(polygon({q(49, 22), q(62, 25), q(49, 31)}), kOrange, 2.5f);
    pen.part(ellipse(q(30, 45), 24, 15), kYellow);
    pen.part(polygon({q(6, 38), q(2, 30), q(14, 36)}), kYellow, 2.5f);
    pen.part(circle(q(40, 23), 13), kYellow);
    pen.detail(circle(q(43, 20), 2.6f), kInk);
    pen.detail(circle(q(43.8f, 19.2f), 0.9f), kWhite);
    pen.detail(ellipse(q(26, 44), 12, 6), withAlpha(kOrange, 0.35f));
    pen.detail(ellipse(q(34, 16), 5, 3), withAlpha(kWhite, 0.5f));
    pen.finish();
}

const Belonging& belongingOf(int k) {
    static const Belonging all[] = {
        {drawShampoo, -80}, {drawPump, 95},  {drawToothCup, -70},
        {drawPlant, 80},    {drawSoap, 160}, {drawDuck, -100},
    };
    return all[std::clamp(k, 1, 6) - 1];
}

// bath_object K [loose|outline]: standing in its place, lying about, or its grey place.
void bathObject(Canvas& cv, const Args& a) {
    figureRecipe(cv, a, belongingOf);
}

// --- Broken tiles and the cracked wall ----------------------------------------------------------

// Broken floor tiles: one patch of the room's floor broken up into angular shards, the grey
// bed showing between them and round them, two shards gone. The cracks are straight and run
// right across, so the patch reads as shattered tiles and not as anything with a body and
// legs. It is laid out in room points, inside the first picture (which the floor panel also
// knocks out); the other two show the same patch where they lie over it, the floor round it
// lined up with the room's, so the three make one patch.
void brokenTiles(Canvas& cv, const Args& a) {
    const int n = std::clamp(a.empty() ? 1 : std::stoi(a[0]), 1, 3);
    constexpr P kAt[] = {{582, 77}, {514, 111}, {517, 62}}; // where the room puts them
    const Placed r = place(cv, kAt[n - 1]);
    checkerFloor(cv, r, kFloorY);
    auto poly = [&](std::initializer_list<P> pts) {
        std::vector<P> out;
        for (P p : pts)
            out.push_back(r.at(p));
        return polygon(out);
    };
    const Shape patch = poly({{496, 92},
                              {510, 110},
                              {560, 112},
                              {600, 104},
                              {650, 108},
                              {672, 84},
                              {660, 46},
                              {600, 42},
                              {540, 44},
                              {500, 58}});
    // What this picture shows of it: all of it, or what lies 2 points in from its edges.
    const P c = kAt[n - 1];
    const Shape inside = boxShape(r.at(c.x - r.w / 2 + 2, c.y - r.h / 2 + 2),
                                  r.at(c.x + r.w / 2 - 2, c.y + r.h / 2 - 2));
    // Three cracks right across, straight, in room points.
    const P cracks[][2] = {
        {{470, 80}, {700, 70}}, {{540, 150}, {572, 20}}, {{610, 150}, {632, 20}}};
    std::vector<Shape> lines{ring(patch, 2.6f)};
    for (int k = 0; k < 3; ++k) {
        // A little jagged, but never off the line by more than the gap is wide.
        const P a0 = r.at(cracks[k][0]), a1 = r.at(cracks[k][1]);
        const float dx = a1.x - a0.x, dy = a1.y - a0.y, len = std::hypot(dx, dy);
        std::vector<P> pts;
        for (int i = 0; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12;
            const float off = i == 0 || i == 12 ? 0 : 2.5f * (scatter(k + 90, i) - 0.5f) * 2;
            pts.push_back({a0.x + dx * t - dy / len * off, a0.y + dy * t + dx / len * off});
        }
        lines.push_back(polyline(pts, 2.4f));
    }
    const Shape gaps = intersect(unite(lines), grow(patch, 1.3f));
    // The shards at slightly different tilts catch the light differently; two are gone.
    cv.fill(intersect(poly({{556, 160}, {621, 160}, {621, 75}, {556, 77}}), patch),
            withAlpha(kWhite, 0.18f));
    cv.fill(intersect(poly({{400, 80}, {556, 77}, {556, 0}, {400, 0}}), patch),
            withAlpha(kInk, 0.06f));
    cv.fill(intersect(poly({{621, 75}, {720, 72}, {720, 0}, {621, 0}}), patch),
            withAlpha(kWhite, 0.1f));
    const Color bed = hex(0x9c9288);
    const Shape gone = intersect(unite(poly({{556, 77}, {621, 75}, {621, 20}, {556, 20}}),
                                       poly({{400, 160}, {556, 160}, {556, 80}, {400, 83}})),
                                 patch);
    cv.fill(gone, vgrad(gone.box.y0, mix(bed, kInk, 0.3f), gone.box.y1, bed));
    cv.fill(grow(gaps, 1.1f), withAlpha(kInk, 0.85f));
    cv.fill(gaps, bed);
    // Crumbs of tile left on the bed.
    for (const P& p : {P{572, 58}, P{596, 50}, P{530, 94}}) {
        const P q = r.at(p);
        const Shape bit = polygon({{q.x - 3.5f, q.y - 2},
                                   {q.x + 3, q.y - 3},
                                   {q.x + 2.5f, q.y + 2.5f},
                                   {q.x - 2, q.y + 3}});
        cv.fill(grow(bit, 1.2f), withAlpha(kInk, 0.8f));
        cv.fill(bit, kFloorA);
    }
    cv.keepOnly(intersect(grow(patch, 2.5f), inside));
}

// The cracked patch of wall the player taps: one jagged hole where the plaster has come away
// and the bricks show, and a few long cracks running off it in zigzags, forking as they go.
// The wall under it is whole, so once the wall panel is done the patch is simply taken away.
void brokenWall(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const P c{W * 0.48f, H * 0.5f};
    // A faint damp ring round the damage.
    cv.fill(ellipse(c, W * 0.46f, H * 0.44f),
            radial(c, W * 0.46f, withAlpha(hex(0x9fb8b2), 0.4f), withAlpha(hex(0x9fb8b2), 0)));
    std::vector<P> edge;
    for (int i = 0; i < 22; ++i) {
        const float ang = (static_cast<float>(i) + 0.5f * scatter(74, i)) * 6.2832f / 22;
        const float m =
            (i % 3 == 1 ? 0.8f : 0.92f) + 0.2f * scatter(73, i) - 0.1f * std::sin(ang * 2);
        edge.push_back({c.x + W * 0.24f * m * std::cos(ang), c.y + H * 0.26f * m * std::sin(ang)});
    }
    const Shape hole = polygon(edge);
    // Cracks, from the hole's edge out, each with a shorter fork.
    std::vector<Shape> cracks;
    const float starts[] = {0.3f, 1.9f, 3.4f, 4.9f};
    for (int i = 0; i < 4; ++i) {
        const float ang = starts[i] + 0.3f * scatter(70, i);
        std::vector<P> pts{{c.x + W * 0.2f * std::cos(ang), c.y + H * 0.22f * std::sin(ang)}};
        for (int s = 1; s <= 4; ++s) {
            const float rr = 0.2f + 0.065f * static_cast<float>(s);
            const float zig = (s % 2 ? 1 : -1) * 0.07f + 0.1f * (scatter(71, i * 4 + s) - 0.5f);
            pts.push_back({c.x + W * rr * std::cos(ang + zig), c.y + H * rr * std::sin(ang + zig)});
        }
        cracks.push_back(polyline(pts, 2.6f));
        const P fork = pts[2];
        const float fa = ang + (i % 2 ? 0.7f : -0.7f);
        cracks.push_back(polyline(
            {fork,
             {fork.x + W * 0.05f * std::cos(fa), fork.y + H * 0.06f * std::sin(fa)},
             {fork.x + W * 0.09f * std::cos(fa + 0.3f), fork.y + H * 0.1f * std::sin(fa + 0.3f)}},
            1.8f));
    }
    cv.fill(unite(cracks), withAlpha(kInk, 0.8f));
    brickHole(cv, hole, 9);
}

// --- Dirt and litter ------------------------------------------------------------------------

// Dark grime: smudges, some with a green tinge of mould, and speckled spots.
void bathroomStain(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    const Color grime = mix(kInk, kSoil, 0.3f);
    if (n % 4 == 3) { // a cluster of mould spots
        for (int i = 0; i < 14; ++i) {
            const float rr = std::min(W, H) * (0.06f + 0.07f * scatter(n, i + 30));
            const float x = W * (0.18f + 0.64f * scatter(n, i)),
                        y = H * (0.2f + 0.6f * scatter(n, i + 15));
            cv.fill(circle({x, y}, rr), withAlpha(mix(grime, kGreenDark, 0.35f), 0.85f), 1.5f);
        }
        return;
    }
    smudge(cv, n + 100, n % 4 == 1 ? mix(grime, kGreenDark, 0.25f) : grime);
}

// Litter left about a bathroom; each fills its picture.
void bathroomLitter(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const std::string kind = a.empty() ? "tube" : a[0];
    const P c{W / 2, H / 2};
    auto rot = [&](const Shape& s, float deg) { return rotated(s, c, deg); };
    if (kind == "tube") { // a squeezed-out toothpaste tube
        const float t = -18;
        const Shape tube = rot(polygon({{c.x - 30, c.y - 12},
                                        {c.x + 16, c.y - 9},
                                        {c.x + 16, c.y + 9},
                                        {c.x - 30, c.y + 12}}),
                               t);
        body(cv, tube, kWhite, 3);
        cv.fill(intersect(rot(rrect(c.x - 14, c.y - 14, c.x + 2, c.y + 14, 0), t), tube), kRed);
        cv.fill(intersect(rot(rrect(c.x - 30, c.y - 14, c.x - 25, c.y + 14, 0), t), tube),
                withAlpha(kInk, 0.3f));
        body(cv, rot(rrect(c.x + 15, c.y - 6, c.x + 28, c.y + 6, 3), t), kBlue, 2.5f);
    } else if (kind == "roll") { // an empty toilet roll tube
        const float t = 24;
        const Shape tube = rot(rrect(c.x - 24, c.y - 15, c.x + 20, c.y + 15, 2), t);
        body(cv, tube, hex(0xd9b98c), 3);
        cv.fill(intersect(rot(polyline({{c.x - 24, c.y - 6}, {c.x + 20, c.y + 10}}, 2), t), tube),
                withAlpha(kWoodDark, 0.6f));
        body(cv, rot(ellipse({c.x + 22, c.y}, 6, 15), t), hex(0xe8cfa6), 3);
        cv.fill(rot(ellipse({c.x + 22, c.y}, 3, 11), t), hex(0x8f6b45));
    } else if (kind == "tissue") { // a used tissue, crumpled
        crumpledTissue(cv, c, std::min(W, H), 23, 14);
    } else if (kind == "sachet") { // a torn-open shampoo sachet
        const Shape s = rot(polygon({{c.x - 22, c.y - 20},
                                     {c.x + 14, c.y - 24},
                                     {c.x + 22, c.y - 14},
                                     {c.x + 20, c.y + 22},
                                     {c.x - 22, c.y + 20}}),
                            12);
        body(cv, s, kPurple, 3);
        cv.fill(rot(circle({c.x - 1, c.y + 2}, 9), 12), kWhite);
        cv.fill(rot(circle({c.x - 1, c.y + 2}, 5), 12), kPink);
        cv.fill(intersect(rot(rrect(c.x - 26, c.y + 14, c.x + 26, c.y + 18, 0), 12), s),
                withAlpha(kWhite, 0.6f));
    } else { // a used cotton bud lying across a cotton pad
        const Shape pad = ellipse({c.x - 6, c.y + 6}, W * 0.3f, H * 0.3f);
        body(cv, pad, kWhite, 2.5f);
        for (int i = -2; i <= 2; ++i)
            for (int k = -2; k <= 2; ++k)
                cv.fill(intersect(circle({c.x - 6 + 7.0f * static_cast<float>(i),
                                          c.y + 6 + 7.0f * static_cast<float>(k)},
                                         1.1f),
                                  grow(pad, -4)),
                        withAlpha(kGrey, 0.55f));
        // A thin plastic stick with a long fluffy tuft at each end, one tuft a little grubby.
        const float t = -24;
        const P m{c.x + 2, c.y - 4};
        body(cv, rotated(rrect(m.x - 19, m.y - 1.6f, m.x + 19, m.y + 1.6f, 1.6f), m, t), kPink,
             1.8f);
        for (float e : {-1.0f, 1.0f}) {
            std::vector<Shape> fluff{ellipse({m.x + e * 27, m.y}, 9, 5.5f)};
            for (int i = 0; i < 5; ++i)
                fluff.push_back(circle(
                    {m.x + e * (20 + 3.5f * static_cast<float>(i)), m.y + (i % 2 ? 2.2f : -2.2f)},
                    3.2f));
            const Shape tuft = rotated(unite(fluff), m, t);
            body(cv, tuft, e < 0 ? hex(0xf1e6c8) : kWhite, 2);
            for (int i = 0; i < 3; ++i)
                cv.fill(
                    intersect(
                        rotated(segment({m.x + e * (22 + 4.0f * static_cast<float>(i)), m.y - 3},
                                        {m.x + e * (24 + 4.0f * static_cast<float>(i)), m.y + 3},
                                        0.9f),
                                m, t),
                        tuft),
                    withAlpha(kGrey, 0.6f));
        }
    }
}

const Recipes kRecipes{
    {"bathroom_background", bathroomBackground},
    {"basin", basin},
    {"bathroom_shelf", bathroomShelf},
    {"bath_object", bathObject},
    {"broken_tiles", brokenTiles},
    {"broken_wall", brokenWall},
    {"bathroom_stain", bathroomStain},
    {"bathroom_litter", bathroomLitter},
};

} // namespace
} // namespace art
