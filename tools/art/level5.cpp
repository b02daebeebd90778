// Level 5: the kitchen (its backdrop, the hanging lamp, the table and the fallen chair), its
// nine kitchen things (lying about, standing in their places and their grey places), its stains
// and litter, and what the side panel lays on the table: the fridge stickers, three plates,
// three spoons, four foods and the fruit bowl, each as the panel offers it and as it lies on
// the table.
#include "tools/art/common.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace art {
namespace {

// Room points (y up), the same the level puts its sprites at. A thing's picture ends 2 points
// above its bottom edge, so standing at its place it rests on the worktop's front edge or on
// the spice shelf.
constexpr float kFloorY = 215; // where the wall meets the floor
constexpr float kCounterX0 = -140, kCounterX1 = 862;
constexpr float kLipBottom = 380, kLip = 396; // the worktop's front edge, bottom and top
constexpr float kWorktopBack = 414;
constexpr float kTilesTop = 532;
constexpr float kShelfTop = 468, kShelfX0 = 352, kShelfX1 = 538;
constexpr float kSinkX0 = 104, kSinkX1 = 236;
constexpr float kWindowX0 = 136, kWindowX1 = 322, kWindowY0 = 556, kWindowY1 = 712;
constexpr float kCupboardX0 = 568, kCupboardX1 = 770, kCupboardY0 = 582, kCupboardY1 = 736;
constexpr float kOvenX0 = 404, kOvenX1 = 556;
// The fridge stands against the wall at the right; the pause button sits over its door's top
// right, which is kept plain.
constexpr float kFridgeX0 = 862, kFridgeX1 = 1056, kFridgeTop = 700, kFridgeSplit = 408;
// The table's top: its front and back edges (the table picture stands at (741, 140)).
constexpr float kTableFront = 62, kTableBack = 300;
constexpr float kTableFrontX0 = 538, kTableFrontX1 = 986, kTableBackX0 = 560, kTableBackX1 = 962;

const Color kWall = hex(0xfff0cf);
const Color kCabinet = hex(0x9fd8c2);
const Color kWorktop = hex(0xe2ae72);
const Color kSplashTile = hex(0xf6fbfc), kSplashLine = hex(0xc6dfe6);
const Color kBoard = hex(0xebc08a), kBoardLine = hex(0xc38d55);
const Color kFridge = hex(0xedf6f6);
const Color kGingham = hex(0xf07c7c);
const Color kSteel = hex(0xd5dde3);
const Color kTableTop = hex(0xf0c690);

// A red and white check, clipped to the shape: curtains, cloths, the panel's lining.
void gingham(Canvas& cv, const Shape& s, float step, float alpha = 0.55f) {
    const Box b = s.box;
    for (float x = b.x0; x < b.x1; x += step * 2)
        cv.fill(intersect(rrect(x, b.y0, x + step, b.y1, 0), s), withAlpha(kGingham, alpha));
    for (float y = b.y0; y < b.y1; y += step * 2)
        cv.fill(intersect(rrect(b.x0, y, b.x1, y + step, 0), s), withAlpha(kGingham, alpha));
}

// --- The room -------------------------------------------------------------------------------

// Boards of a wooden floor running away from the viewer, their lines meeting far above the
// room, a joint here and there along each.
void plankFloor(Canvas& cv, const Placed& r) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const float back = r.at(0, kFloorY).y;
    cv.fill(rrect(-2, back, W + 2, H + 2, 0),
            vgrad(back, mix(kBoard, kWoodDark, 0.12f), H, kBoard));
    const P vanish = r.at(512, 1700);
    auto lineX = [&](float footX, float y) {
        const P foot = r.at(footX, -40);
        const float t = (y - vanish.y) / (foot.y - vanish.y);
        return vanish.x + (foot.x - vanish.x) * t;
    };
    for (int k = -12; k < 18; ++k) {
        const float f = -300 + 96 * static_cast<float>(k);
        cv.fill(polyline({{lineX(f, back), back}, {lineX(f, H + 4), H + 4}}, 2),
                withAlpha(kBoardLine, 0.8f));
        // A joint across the board, somewhere along it.
        const float y = back + (H - back) * (0.15f + 0.75f * scatter(k + 40, 1));
        cv.fill(segment({lineX(f, y) + 2, y}, {lineX(f + 96, y) - 2, y}, 1.6f),
                withAlpha(kBoardLine, 0.7f));
        if (k % 3 == 0)
            cv.fill(ellipse({(lineX(f, y) + lineX(f + 96, y)) / 2, y - 16}, 5, 2),
                    withAlpha(kBoardLine, 0.5f));
    }
}

// The window over the sink, with a tree outside and two short checked curtains.
void kitchenWindow(Canvas& cv, const Placed& r) {
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    const Shape glass = box(kWindowX0, kWindowY1, kWindowX1, kWindowY0);
    cv.fill(glass, vgrad(glass.box.y0, kSkyTop, glass.box.y1, kSky));
    cloudShape(cv, {glass.box.x0 + 8, glass.box.y0 + 26}, 0.28f);
    cv.fill(intersect(unite(circle(r.at(290, 590), 44), circle(r.at(232, 566), 34)), glass),
            kGreen);
    cv.fill(intersect(ellipse(r.at(200, 552), 90, 16), glass), kLeaf);
    const float midX = (glass.box.x0 + glass.box.x1) / 2;
    outlined(cv,
             unite(subtract(grow(glass, 9), glass),
                   rrect(midX - 4, glass.box.y0, midX + 4, glass.box.y1, 0)),
             solid(kWhite), 3);
    body(cv, box(kWindowX0 - 16, kWindowY0 - 2, kWindowX1 + 16, kWindowY0 - 14, 4), kWhite, 3);
    // The curtain rod and the curtains drawn to the sides.
    body(cv, box(kWindowX0 - 26, kWindowY1 + 20, kWindowX1 + 26, kWindowY1 + 12, 3), kWoodDark,
         2.5f);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side < 0 ? kWindowX0 - 18 : kWindowX1 + 18;
        const float in = x - side * 52;
        const Shape c = polygon({r.at(x, kWindowY1 + 14), r.at(in, kWindowY1 + 14),
                                 r.at(x - side * 22, kWindowY1 - 76), r.at(x, kWindowY1 - 86)});
        body(cv, c, kWhite, 3);
        gingham(cv, grow(c, -1), 7);
        cv.fill(segment(r.at(x, kWindowY1 - 56), r.at(x - side * 26, kWindowY1 - 60), 4), kGingham);
    }
    // A pot of herbs on the sill.
    const P pot = r.at(286, kWindowY0 - 2);
    for (int i = 0; i < 5; ++i) {
        const float ang = (-150 + 30 * static_cast<float>(i)) * 3.14159f / 180;
        body(cv, ellipse({pot.x + 16 * std::cos(ang), pot.y - 30 + 14 * std::sin(ang)}, 7, 5),
             i % 2 ? kGreen : kLeaf, 2);
    }
    body(cv,
         polygon({{pot.x - 14, pot.y - 24},
                  {pot.x + 14, pot.y - 24},
                  {pot.x + 10, pot.y},
                  {pot.x - 10, pot.y}}),
         kCoral, 2.5f);
}

// The cupboards under the worktop: doors with knobs, two under the sink, the oven, drawers.
void lowerCabinets(Canvas& cv, const Placed& r) {
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    const Shape front = box(kCounterX0, kLipBottom, kCounterX1, kFloorY + 12);
    shadow(cv, front, 5);
    body(cv, front, kCabinet, 3);
    body(cv, box(kCounterX0, kFloorY + 14, kCounterX1, kFloorY, 0), mix(kCabinet, kInk, 0.25f), 3);
    auto door = [&](float x0, float x1, bool knobRight) {
        const Shape d = box(x0 + 6, kLipBottom - 8, x1 - 6, kFloorY + 22, 6);
        body(cv, d, mix(kCabinet, kWhite, 0.18f), 2.5f);
        cv.fill(ring(grow(d, -8), 2), withAlpha(mix(kCabinet, kInk, 0.3f), 0.5f));
        const float kx = knobRight ? x1 - 22 : x0 + 22;
        body(cv, circle(r.at(kx, kLipBottom - 40), 5), kCream, 2.5f);
    };
    door(kCounterX0, -20, true);
    door(-20, kSinkX0 - 4, false);
    door(kSinkX0 - 4, 170, true);
    door(170, kSinkX1 + 8, false);
    door(kSinkX1 + 8, 320, true);
    door(320, kOvenX0, false);
    // The oven: a dark window in its door, a handle bar and a row of knobs over it.
    const Shape oven = box(kOvenX0 + 4, kLipBottom - 4, kOvenX1 - 4, kFloorY + 18, 6);
    body(cv, oven, kSteel, 2.5f);
    body(cv, box(kOvenX0 + 12, kLipBottom - 12, kOvenX1 - 12, kLipBottom - 34, 4), kWhite, 2.5f);
    for (int i = 0; i < 4; ++i)
        body(cv, circle(r.at(kOvenX0 + 34 + 28 * static_cast<float>(i), kLipBottom - 23), 5),
             i == 3 ? kRed : kGrey, 2);
    body(cv, box(kOvenX0 + 24, kLipBottom - 46, kOvenX1 - 24, kLipBottom - 54, 4), kGrey, 2.5f);
    const Shape pane = box(kOvenX0 + 22, kLipBottom - 66, kOvenX1 - 22, kFloorY + 36, 8);
    outlined(cv, pane, vgrad(pane.box.y0, hex(0x4c4450), pane.box.y1, hex(0x6a5f6e)), 2.5f);
    cv.fill(
        intersect(segment(r.at(kOvenX0 + 30, kFloorY + 60), r.at(kOvenX0 + 70, kLipBottom - 70), 8),
                  pane),
        withAlpha(kWhite, 0.18f));
    door(kOvenX1, 630, true);
    door(630, 706, false);
    // Drawers to the fridge.
    for (int i = 0; i < 3; ++i) {
        const float y1 = kLipBottom - 8 - 52 * static_cast<float>(i), y0 = y1 - 46;
        const Shape d = box(712, y1, kCounterX1 - 6, y0, 5);
        body(cv, d, mix(kCabinet, kWhite, 0.18f), 2.5f);
        body(cv, box(760, (y0 + y1) / 2 + 4, 814, (y0 + y1) / 2 - 4, 4), kCream, 2);
    }
}

// The worktop: its front edge and, seen from a little above, its top, with the sink let in.
void worktop(Canvas& cv, const Placed& r) {
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    const Shape top = box(kCounterX0, kWorktopBack, kCounterX1 + 6, kLip);
    cv.fill(top, vgrad(top.box.y0, mix(kWorktop, kWhite, 0.35f), top.box.y1,
                       mix(kWorktop, kWhite, 0.15f)));
    cv.fill(rrect(top.box.x0, top.box.y0 - 2, top.box.x1, top.box.y0 + 1.5f, 0),
            withAlpha(kInk, 0.45f));
    body(cv, box(kCounterX0, kLip, kCounterX1 + 6, kLipBottom, 0), kWorktop, 3);
    cv.fill(rrect(top.box.x0, r.at(0, kLip).y + 3, top.box.x1, r.at(0, kLip).y + 6, 0),
            withAlpha(kWhite, 0.35f));
    // The sink, let into the top, and its tap against the tiles.
    const Shape sink = box(kSinkX0, kWorktopBack - 2, kSinkX1, kLip + 3, 6);
    outlined(cv, sink, vgrad(sink.box.y0, hex(0x9aa7b0), sink.box.y1, kSteel), 2.5f);
    const float tapX = (kSinkX0 + kSinkX1) / 2;
    body(cv, box(tapX - 12, kWorktopBack + 8, tapX + 12, kWorktopBack - 2, 3), kSteel, 2.5f);
    body(cv,
         polyline({r.at(tapX, kWorktopBack + 4), r.at(tapX, 470), r.at(tapX + 26, 470),
                   r.at(tapX + 26, 452)},
                  8),
         kSteel, 2.5f);
    for (float dx : {-24.0f, 24.0f})
        body(cv, circle(r.at(tapX + dx, kWorktopBack + 12), 6), dx < 0 ? kBlue : kRed, 2);
}

// The fridge: a tall door with its handle at the left, the freezer drawer under it.
void fridge(Canvas& cv, const Placed& r) {
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    for (float x : {kFridgeX0 + 24, kFridgeX1 - 24})
        body(cv, box(x - 10, kFloorY + 8, x + 10, kFloorY - 4, 3), kGrey, 2.5f);
    const Shape fr = box(kFridgeX0, kFridgeTop, kFridgeX1, kFloorY + 4, 18);
    shadow(cv, fr, 6);
    body(cv, fr, kFridge);
    const Shape upper = box(kFridgeX0 + 8, kFridgeTop - 8, kFridgeX1 - 8, kFridgeSplit + 4, 12);
    const Shape lower = box(kFridgeX0 + 8, kFridgeSplit - 4, kFridgeX1 - 8, kFloorY + 12, 12);
    for (const Shape& d : {upper, lower}) {
        cv.fill(ring(d, 2.5f), withAlpha(kInk, 0.55f));
        cv.fill(intersect(rrect(d.box.x0 + 6, d.box.y0 + 6, d.box.x0 + 16, d.box.y1 - 6, 4), d),
                withAlpha(kWhite, 0.8f));
    }
    body(cv, box(kFridgeX0 + 14, 600, kFridgeX0 + 24, 448, 5), kSteel, 2.5f);
    body(cv, box(902, kFridgeSplit - 22, 1016, kFridgeSplit - 32, 5), kSteel, 2.5f);
}

void kitchenBackground(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth();
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    const float floorY = r.at(0, kFloorY).y;
    // The wall: warm cream with soft stripes, a border under the ceiling.
    cv.fill(rrect(-2, -2, W + 2, floorY + 2, 0), vgrad(0, mix(kWall, kWhite, 0.3f), floorY, kWall));
    for (float x = 12; x < W; x += 46)
        cv.fill(rrect(x, -2, x + 16, floorY, 0), withAlpha(kWhite, 0.4f));
    cv.fill(rrect(-2, -2, W + 2, 22, 0), hex(0xf6d79a));
    cv.fill(rrect(-2, 22, W + 2, 26, 0), withAlpha(kInk, 0.25f));
    // Tiles behind the worktop, up to a blue band.
    const Shape splash = box(kCounterX0, kTilesTop, kCounterX1, kWorktopBack);
    cv.fill(splash, kSplashTile);
    for (float y = splash.box.y1; y > splash.box.y0; y -= 30)
        cv.fill(rrect(splash.box.x0, y - 1.2f, splash.box.x1, y + 1.2f, 0), kSplashLine);
    for (float x = splash.box.x0 + 10; x < splash.box.x1; x += 30)
        cv.fill(rrect(x - 1.2f, splash.box.y0, x + 1.2f, splash.box.y1, 0), kSplashLine);
    body(cv, box(kCounterX0, kTilesTop + 8, kCounterX1, kTilesTop - 2), kBlue, 3);
    kitchenWindow(cv, r);
    // The spice shelf on two brackets.
    for (float x : {kShelfX0 + 24, kShelfX1 - 24})
        body(cv,
             polygon({r.at(x - 8, kShelfTop - 10), r.at(x + 8, kShelfTop - 10),
                      r.at(x + 8, kShelfTop - 40)}),
             kWoodDark, 2.5f);
    const Shape shelf = box(kShelfX0, kShelfTop, kShelfX1, kShelfTop - 11, 3);
    shadow(cv, shelf, 4);
    body(cv, shelf, kWood, 3);
    // A clock over the shelf.
    const P clock = r.at(445, 640);
    body(cv, circle(clock, 38), kOrange);
    body(cv, circle(clock, 29), kWhite, 2.5f);
    for (int i = 0; i < 12; ++i) {
        const float ang = static_cast<float>(i) * 0.5236f;
        cv.fill(circle({clock.x + 23 * std::cos(ang), clock.y + 23 * std::sin(ang)},
                       i % 3 ? 1.4f : 2.4f),
                kInk);
    }
    cv.fill(polyline({{clock.x, clock.y - 18}, clock, {clock.x + 13, clock.y + 5}}, 3), kInk);
    cv.fill(circle(clock, 3), kRed);
    // The cupboard on the wall, two doors.
    const Shape cupboard = box(kCupboardX0, kCupboardY1, kCupboardX1, kCupboardY0, 6);
    shadow(cv, cupboard, 6);
    body(cv, cupboard, kCabinet);
    const float mid = (kCupboardX0 + kCupboardX1) / 2;
    for (auto [x0, x1] : {std::pair{kCupboardX0, mid}, {mid, kCupboardX1}}) {
        const Shape d = box(x0 + 8, kCupboardY1 - 8, x1 - 8, kCupboardY0 + 8, 6);
        body(cv, d, mix(kCabinet, kWhite, 0.18f), 2.5f);
        cv.fill(ring(grow(d, -9), 2), withAlpha(mix(kCabinet, kInk, 0.3f), 0.5f));
        body(cv, circle(r.at(x0 < mid ? x1 - 22 : x0 + 22, kCupboardY0 + 40), 5), kCream, 2.5f);
    }
    // The floor, its skirting, the cupboards, the worktop and the fridge.
    plankFloor(cv, r);
    body(cv, box(-140, kFloorY + 12, 1170, kFloorY - 2), kWoodDark, 3);
    lowerCabinets(cv, r);
    worktop(cv, r);
    fridge(cv, r);
    // A checked towel on a hook beside the fridge.
    const Shape towel = box(1086, 372, 1132, 290, 5);
    body(cv, towel, kWhite, 3);
    gingham(cv, grow(towel, -1), 6);
    body(cv, box(1080, 384, 1138, 372, 4), kWoodDark, 2.5f);
}

// --- The lamp, the table and the chair ----------------------------------------------------------

// A lamp hanging from the ceiling over the table, lit.
void kitchenLamp(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const float cx = W / 2;
    const P bulb{cx, 170};
    cv.fill(circle(bulb, 66),
            radial(bulb, 66, withAlpha(hex(0xfff2a8), 0.8f), withAlpha(hex(0xfff2a8), 0)));
    cv.fill(polygon({{cx - 40, 170}, {cx + 40, 170}, {cx + 62, H - 8}, {cx - 62, H - 8}}),
            vgrad(170, withAlpha(hex(0xfff6c4), 0.45f), H - 8, withAlpha(hex(0xfff6c4), 0)));
    body(cv, ellipse({cx, 11}, 18, 5), kWhite, 2.5f);
    cv.fill(segment({cx, 10}, {cx, 112}, 2.5f), kInk);
    body(cv, rrect(cx - 8, 104, cx + 8, 122, 3), kWoodDark, 2.5f);
    body(cv, ellipse(bulb, 14, 11), hex(0xfff6c0), 3);
    const Shape shade = unite(ellipse({cx, 168}, 52, 10),
                              intersect(ellipse({cx, 168}, 52, 52), rrect(0, 100, W, 168, 0)));
    body(cv, shade, kGreen);
    cv.fill(intersect(ring(ellipse({cx, 168}, 40, 40), 5), rrect(0, 128, W, 160, 0)),
            withAlpha(kWhite, 0.5f));
    gloss(cv, shade);
}

// The kitchen table, seen from a little above and in front: the plates and the things left on
// it lie on its top.
void kitchenTable(Canvas& cv, const Args&) {
    const Placed r = place(cv, {741, 140});
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    // The back legs peep out under the top, the front ones reach the floor.
    for (float x : {kTableBackX0 + 32, kTableBackX1 - 32})
        body(cv, box(x - 9, kTableFront - 10, x + 9, 24, 3), kWoodDark, 3);
    for (float x : {kTableFrontX0 + 20, kTableFrontX1 - 20}) {
        body(cv, box(x - 12, kTableFront - 10, x + 12, 10, 4), kWoodDark, 3);
        cv.fill(box(x - 8, 30, x - 4, kTableFront - 16, 2), withAlpha(kWhite, 0.3f));
    }
    const Shape apron = box(kTableFrontX0 + 4, kTableFront, kTableFrontX1 - 4, kTableFront - 22, 4);
    body(cv, apron, kWood, 3);
    const Shape top = polygon({r.at(kTableFrontX0, kTableFront), r.at(kTableFrontX1, kTableFront),
                               r.at(kTableBackX1, kTableBack), r.at(kTableBackX0, kTableBack)});
    body(cv, grow(top, 2), kTableTop);
    // Grain running across, a soft sheen near the front.
    for (int i = 1; i < 7; ++i) {
        const float y = kTableFront + (kTableBack - kTableFront) * static_cast<float>(i) / 7;
        const float x0 = kTableFrontX0 + 60 + 120 * scatter(60, i);
        cv.fill(intersect(segment(r.at(x0, y), r.at(x0 + 150 + 60 * scatter(61, i), y), 1.6f),
                          grow(top, -6)),
                withAlpha(kWoodDark, 0.3f));
    }
    cv.fill(intersect(rrect(top.box.x0, r.at(0, kTableFront + 20).y, top.box.x1,
                            r.at(0, kTableFront + 8).y, 0),
                      grow(top, -3)),
            withAlpha(kWhite, 0.25f));
}

// The chair has fallen on its side, its back to the left: the level turns it a quarter turn
// clockwise, which stands it up facing the room. So it is drawn upright, seen from the front,
// in a frame as wide as the picture is tall, turned back a quarter turn. Turned, the picture's
// height runs across the squeezed layer, so it is the height that is drawn in shown units.
// Lying, the top rail of its back fills the picture's left end, where the hint hand points.
void kitchenChair(Canvas& cv, const Args&) {
    cv.setShownScale(1, kSqueeze);
    const float W = cv.shownWidth(), H = cv.shownHeight();
    const P pivot{W / 2, H / 2};
    // Upright: H wide and W tall, top left at (0, 0), the feet 2 points above the bottom.
    auto q = [&](float x, float y) { return P{pivot.x - H / 2 + x, pivot.y - W / 2 + y}; };
    auto t = [&](const Shape& s) { return rotated(s, pivot, -90); };
    auto bx = [&](float x0, float y0, float x1, float y1, float rad) {
        return t(boxShape(q(x0, y0), q(x1, y1), rad));
    };
    const float u = H / 112, feet = W - 6;
    const Color wood = kWood, dark = kWoodDark;
    // The back legs, a little shorter, behind the seat; then the front legs and their rail.
    for (float x : {26.0f, 86.0f})
        body(cv, bx(x * u - 5, 136, x * u + 5, feet - 12, 3), dark, 2.5f);
    body(cv, bx(14 * u, 196, 98 * u, 204, 3), dark, 2.5f);
    for (float x : {16.0f, 96.0f})
        body(cv, bx(x * u - 7, 140, x * u + 7, feet, 3), wood, 3);
    // The back: two posts, a thick top rail and slats.
    for (float x : {22.0f, 90.0f})
        body(cv, bx(x * u - 6, 18, x * u + 6, 126, 4), wood, 3);
    for (float x : {44.0f, 68.0f})
        body(cv, bx(x * u - 5, 34, x * u + 5, 118, 3), mix(wood, kWhite, 0.15f), 2.5f);
    body(cv, bx(16 * u, 78, 96 * u, 88, 3), wood, 2.5f);
    const Shape rail = bx(6 * u, 8, 106 * u, 36, 10);
    body(cv, rail, wood, 3);
    cv.fill(bx(16 * u, 14, 96 * u, 18, 2), withAlpha(kWhite, 0.35f));
    // The seat and its cushion.
    body(cv, bx(5 * u, 138, 107 * u, 150, 4), dark, 3);
    const Shape cushion = bx(8 * u, 118, 104 * u, 140, 9);
    body(cv, cushion, kCoral, 3);
    for (float x : {30.0f, 56.0f, 82.0f})
        cv.fill(t(circle(q(x * u, 129), 2.5f)), withAlpha(kWhite, 0.7f));
}

// --- The kitchen things ---------------------------------------------------------------------
//
// Each is drawn in its own frame (shown units) centred on `c`, its lowest part 2 points above
// the frame's bottom, so that it stands on the shelf or the worktop at its place.

// A tall bottle of oil with a cork.
void drawOil(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 17.6f + x, c.y - 44 + y}; };
    pen.part(boxShape(q(13, 2), q(22, 12), 2), kWood, 2);
    pen.part(boxShape(q(12.5f, 10), q(22.5f, 34), 3), hex(0xd9e98a), 2.5f);
    const Shape b = unite(boxShape(q(4, 40), q(31, 86), 7),
                          polygon({q(12.5f, 28), q(22.5f, 28), q(31, 46), q(4, 46)}));
    pen.part(b, hex(0xc8dc6a));
    pen.detail(boxShape(q(7, 54), q(28, 74), 3), kCream);
    pen.detail(ellipse(q(17.5f, 63), 6, 4), kGreenDark);
    pen.detail(boxShape(q(7, 44), q(10, 82), 1.5f), withAlpha(kWhite, 0.5f));
    pen.finish();
}

// A wooden pepper mill.
void drawMill(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 14.4f + x, c.y - 38 + y}; };
    pen.part(circle(q(14.4f, 6), 4), kWoodDark, 2);
    pen.part(polygon({q(6, 26), q(9, 10), q(20, 10), q(23, 26)}), kWoodDark, 2.5f);
    pen.part(boxShape(q(4, 24), q(25, 30), 2), kInk, 2);
    const Shape b = polygon({q(5, 30), q(24, 30), q(21, 48), q(25, 74), q(4, 74), q(8, 48)});
    pen.part(b, kWood);
    pen.detail(boxShape(q(8, 56), q(21, 60), 1), withAlpha(kWoodDark, 0.6f));
    pen.detail(boxShape(q(8, 34), q(10.5f, 70), 1), withAlpha(kWhite, 0.4f));
    pen.finish();
}

// A salt shaker with a blue band.
void drawSalt(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 14.4f + x, c.y - 37 + y}; };
    pen.part(unite(ellipse(q(14.4f, 14), 11, 10), boxShape(q(3.4f, 14), q(25.4f, 22), 2)), kSteel,
             2.5f);
    const Shape b = boxShape(q(3, 20), q(25.8f, 72), 6);
    pen.part(b, kWhite);
    pen.detail(boxShape(q(3, 34), q(25.8f, 42), 0), kBlue);
    for (float x : {10.0f, 14.4f, 18.8f})
        pen.detail(circle(q(x, x == 14.4f ? 8 : 11), 1.4f), kInk);
    pen.detail(boxShape(q(6, 46), q(8.5f, 68), 1), withAlpha(kSky, 0.8f));
    pen.finish();
}

// A jar of strawberry jam, a checked cloth tied over its lid.
void drawJam(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 18.4f + x, c.y - 36 + y}; };
    const Shape jar = boxShape(q(4.5f, 22), q(32.3f, 70), 8);
    pen.part(jar, hex(0xd9485a));
    pen.detail(boxShape(q(8, 38), q(28.8f, 56), 3), kCream);
    pen.detail(circle(q(18.4f, 47), 5), kRed);
    pen.detail(boxShape(q(6, 26), q(9, 64), 1.5f), withAlpha(kWhite, 0.45f));
    const Shape cloth = polygon({q(3, 22), q(7, 6), q(29.8f, 6), q(33.8f, 22), q(18.4f, 26)});
    pen.part(cloth, kWhite, 2.5f);
    pen.detail(intersect(unite({boxShape(q(9, 4), q(14, 26), 0), boxShape(q(23, 4), q(28, 26), 0),
                                boxShape(q(0, 12), q(37, 16), 0)}),
                         grow(cloth, -1)),
               withAlpha(kGingham, 0.8f));
    pen.part(boxShape(q(4.5f, 18), q(32.3f, 23), 2), kRed, 2);
    pen.finish();
}

// A toaster, a slice of toast sticking up.
void drawToaster(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 30.4f + x, c.y - 40 + y}; };
    pen.part(boxShape(q(14, 6), q(32, 30), 6), hex(0xe9b46e), 2.5f);
    pen.detail(boxShape(q(17, 9), q(29, 27), 4), hex(0xf6d59c));
    for (float x : {8.0f, 52.0f})
        pen.part(boxShape(q(x - 4, 70), q(x + 4, 78), 2), kInk, 2);
    const Shape b = boxShape(q(2, 24), q(58.8f, 72), 14);
    pen.part(b, kCoral);
    pen.detail(boxShape(q(10, 26), q(36, 30), 2), withAlpha(kInk, 0.6f));
    pen.detail(boxShape(q(8, 46), q(52, 52), 2), withAlpha(kWhite, 0.5f));
    pen.part(boxShape(q(46, 34), q(56, 40), 2), kInk, 2);
    pen.detail(boxShape(q(7, 30), q(12, 66), 2), withAlpha(kWhite, 0.35f));
    pen.finish();
}

// A kettle with a black handle on top.
void drawKettle(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 29.6f + x, c.y - 37 + y}; };
    pen.part(polyline(arcPoints(q(28, 26), 18, 18, 180, 360, 14), 6), kInk, 2);
    pen.part(polygon({q(46, 44), q(58, 30), q(58, 34), q(50, 58)}), kBlue, 2.5f);
    const Shape b = unite(ellipse(q(28, 50), 24, 21), boxShape(q(6, 50), q(50, 72), 6));
    pen.part(b, kBlue);
    pen.part(ellipse(q(28, 29), 11, 4), mix(kBlue, kWhite, 0.3f), 2.5f);
    pen.part(circle(q(28, 24), 3.5f), kInk, 2);
    pen.detail(boxShape(q(6, 62), q(50, 66), 0), withAlpha(kWhite, 0.6f));
    pen.detail(ellipse(q(18, 42), 6, 9), withAlpha(kWhite, 0.45f));
    pen.finish();
}

// A big mug with a heart on it.
void drawMug(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 25.6f + x, c.y - 32 + y}; };
    pen.part(polyline(arcPoints(q(38, 36), 11, 13, -90, 90, 12), 6), kYellow, 2.5f);
    const Shape b = boxShape(q(3, 8), q(39, 62), 7);
    pen.part(b, kYellow);
    pen.detail(ellipse(q(21, 11), 15, 3), withAlpha(kWoodDark, 0.6f));
    const P h = q(21, 38);
    pen.detail(unite({circle({h.x - 5, h.y - 3}, 5.5f), circle({h.x + 5, h.y - 3}, 5.5f),
                      polygon({{h.x - 10.5f, h.y - 1}, {h.x + 10.5f, h.y - 1}, {h.x, h.y + 11}})}),
               kRed);
    pen.detail(boxShape(q(7, 16), q(10, 56), 1.5f), withAlpha(kWhite, 0.45f));
    pen.finish();
}

// A mixing bowl with a whisk in it.
void drawBowl(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 32 + x, c.y - 42 + y}; };
    pen.part(segment(q(42, 8), q(34, 44), 5), kWood, 2.5f);
    const Shape loops =
        unite({ellipse(q(30, 48), 7, 12), ellipse(q(30, 48), 3.5f, 12), ellipse(q(30, 48), 10, 9)});
    pen.part(ring(loops, 1.4f), kSteel, 1.5f);
    const Shape b = unite(intersect(ellipse(q(32, 48), 30, 32), boxShape(q(0, 48), q(64, 82), 0)),
                          ellipse(q(32, 48), 30, 6));
    pen.part(b, kPink);
    pen.detail(ellipse(q(32, 48), 26, 4), hex(0xfff4dc));
    pen.detail(boxShape(q(8, 58), q(56, 62), 2), withAlpha(kWhite, 0.55f));
    pen.part(boxShape(q(20, 76), q(44, 82), 3), mix(kPink, kInk, 0.15f), 2.5f);
    pen.finish();
}

// A pot of spoons: a ladle and a spatula standing in it.
void drawUtensils(Pen& pen, P c) {
    auto q = [&](float x, float y) { return P{c.x - 26.4f + x, c.y - 51 + y}; };
    pen.part(segment(q(20, 60), q(16, 20), 4), kSteel, 2.5f);
    pen.part(ellipse(q(15, 14), 9, 9), kSteel, 2.5f);
    pen.part(segment(q(34, 60), q(38, 30), 5), kWood, 2.5f);
    pen.part(boxShape(q(30, 4), q(46, 32), 5), kWood, 2.5f);
    pen.detail(boxShape(q(34, 8), q(36, 26), 1), withAlpha(kWoodDark, 0.6f));
    pen.detail(boxShape(q(40, 8), q(42, 26), 1), withAlpha(kWoodDark, 0.6f));
    const Shape pot = polygon({q(6, 52), q(46.8f, 52), q(43, 100), q(10, 100)});
    pen.part(pot, kPurple);
    pen.part(boxShape(q(4, 48), q(48.8f, 56), 3), mix(kPurple, kWhite, 0.25f), 2.5f);
    pen.detail(circle(q(26.4f, 76), 8), withAlpha(kWhite, 0.5f));
    pen.detail(boxShape(q(11, 60), q(14, 94), 1.5f), withAlpha(kWhite, 0.35f));
    pen.finish();
}

const Belonging& thingOf(int k) {
    static const Belonging all[] = {
        {drawOil, 85},     {drawMill, -75}, {drawSalt, 100}, {drawJam, -30},     {drawToaster, 18},
        {drawKettle, -40}, {drawMug, 110},  {drawBowl, -25}, {drawUtensils, 90},
    };
    return all[std::clamp(k, 1, 9) - 1];
}

// kitchen_thing K [loose|outline]: standing in its place, lying about, or its grey place.
void kitchenThing(Canvas& cv, const Args& a) {
    figureRecipe(cv, a, thingOf);
}

// --- Dirt and litter ------------------------------------------------------------------------

// Kitchen grime: greasy smudges, splashes of sauce and rings left by a coffee cup.
void kitchenStain(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    const Color grime = mix(kInk, kSoil, 0.4f);
    const P c{W / 2, H / 2};
    if (n % 4 == 2) { // a splash of dark sauce, drops round it
        std::vector<Shape> parts{circle(c, std::min(W, H) * 0.26f)};
        for (int k = 0; k < 7; ++k) {
            const float ang = scatter(n, k) * 6.283f;
            const float len = std::min(W, H) * (0.24f + 0.14f * scatter(n, k + 9));
            const P tip{c.x + len * std::cos(ang), c.y + len * std::sin(ang)};
            parts.push_back(segment(c, tip, 5));
            parts.push_back(circle(tip, 3.5f + 2 * scatter(n, k + 20)));
        }
        const Shape s = unite(parts);
        cv.fill(s, withAlpha(mix(grime, hex(0x8a2f2a), 0.45f), 0.9f), 1.5f);
        cv.fill(grow(s, -std::min(W, H) * 0.12f), withAlpha(mix(grime, kInk, 0.5f), 0.5f), 3);
        return;
    }
    if (n % 4 == 0) { // a coffee ring, and a second one half over it
        const float rr = std::min(W, H) * 0.3f;
        cv.fill(ring(circle({c.x - rr * 0.3f, c.y + rr * 0.15f}, rr), 5),
                withAlpha(mix(grime, kWoodDark, 0.35f), 0.85f), 1.5f);
        cv.fill(ring(circle({c.x + rr * 0.35f, c.y - rr * 0.2f}, rr * 0.85f), 4),
                withAlpha(mix(grime, kWoodDark, 0.35f), 0.75f), 1.5f);
        cv.fill(circle({c.x - rr * 0.3f, c.y + rr * 0.15f}, rr * 0.8f),
                withAlpha(mix(grime, kWoodDark, 0.4f), 0.35f), 3);
        return;
    }
    smudge(cv, n + 140, n % 4 == 1 ? grime : mix(grime, kOrange, 0.2f));
}

// Litter left about a kitchen; each fills its picture.
void kitchenLitter(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const std::string kind = a.empty() ? "peel" : a[0];
    const P c{W / 2, H / 2};
    auto rot = [&](const Shape& s, float deg) { return rotated(s, c, deg); };
    if (kind == "peel") { // a banana skin lying open
        const P top{c.x, c.y - H * 0.24f};
        body(cv, segment({top.x, top.y - 2}, {top.x + 5, top.y - 9}, 5), kWoodDark, 2);
        for (float ang : {-58.0f, 0.0f, 58.0f}) {
            const Shape flap =
                rotated(unite(ellipse({top.x, top.y + H * 0.27f}, W * 0.09f, H * 0.27f),
                              circle(top, W * 0.07f)),
                        top, ang);
            body(cv, flap, kYellow, 3);
            cv.fill(intersect(rotated(ellipse({top.x, top.y + H * 0.32f}, W * 0.04f, H * 0.19f),
                                      top, ang),
                              flap),
                    hex(0xfff1b5));
            cv.fill(rotated(circle({top.x, top.y + H * 0.52f}, 2.5f), top, ang), kWoodDark);
        }
    } else if (kind == "eggshell") { // two halves of a broken egg shell
        for (int i = 0; i < 2; ++i) {
            const P m{c.x + (i ? 13.0f : -13.0f), c.y + (i ? -3.0f : 4.0f)};
            std::vector<P> edge;
            for (int k = 0; k <= 8; ++k) {
                const float x = m.x - 15 + 30 * static_cast<float>(k) / 8;
                edge.push_back({x, m.y - (k % 2 ? 6.0f : 1.0f)});
            }
            std::vector<P> shell = arcPoints(m, 15, 17, 0, 180, 16);
            shell.insert(shell.end(), edge.rbegin(), edge.rend());
            const Shape s = rotated(polygon(shell), m, i ? 24.0f : -30.0f);
            body(cv, s, hex(0xfbeede), 2.5f);
            cv.fill(intersect(rotated(ellipse({m.x, m.y + 2}, 10, 4), m, i ? 24.0f : -30.0f), s),
                    withAlpha(kWhite, 0.8f));
        }
    } else if (kind == "core") { // an apple core
        const Shape core =
            unite({ellipse({c.x, c.y - H * 0.26f}, W * 0.3f, H * 0.13f),
                   rrect(c.x - W * 0.14f, c.y - H * 0.26f, c.x + W * 0.14f, c.y + H * 0.26f, 6),
                   ellipse({c.x, c.y + H * 0.26f}, W * 0.3f, H * 0.13f)});
        const Shape t = rot(core, 14);
        body(cv, t, hex(0xfff3c9), 3);
        cv.fill(intersect(rot(ellipse({c.x, c.y - H * 0.3f}, W * 0.3f, H * 0.08f), 14), t),
                withAlpha(kGreen, 0.95f));
        cv.fill(intersect(rot(ellipse({c.x, c.y + H * 0.31f}, W * 0.3f, H * 0.08f), 14), t),
                withAlpha(kGreen, 0.95f));
        for (float y : {-4.0f, 6.0f})
            cv.fill(rot(ellipse({c.x, c.y + y}, 2.2f, 3.5f), 14), kWoodDark);
        body(cv, rot(segment({c.x, c.y - H * 0.38f}, {c.x + 4, c.y - H * 0.45f}, 3), 14), kWoodDark,
             2);
    } else if (kind == "napkin") { // a paper napkin, crumpled, with a smear of ketchup
        crumpledTissue(cv, c, std::min(W, H), 47, 15);
        cv.fill(ellipse({c.x + 6, c.y + 4}, 7, 4), withAlpha(kRed, 0.8f));
    } else if (kind == "carton") { // an empty milk carton on its side
        const float t = -74;
        const Shape box = rot(rrect(c.x - 14, c.y - 14, c.x + 14, c.y + 26, 3), t);
        const Shape top =
            rot(polygon({{c.x - 14, c.y - 14}, {c.x, c.y - 26}, {c.x + 14, c.y - 14}}), t);
        body(cv, top, hex(0xe6f1fb), 2.5f);
        body(cv, box, kWhite, 3);
        cv.fill(intersect(rot(rrect(c.x - 15, c.y + 2, c.x + 15, c.y + 16, 0), t), box), kRed);
        cv.fill(rot(circle({c.x, c.y - 4}, 4), t), withAlpha(kRed, 0.8f));
    } else if (kind == "fishbone") { // what is left of a fish
        const float t = -8;
        body(cv,
             rot(polygon({{c.x - W * 0.44f, c.y - 12},
                          {c.x - W * 0.3f, c.y},
                          {c.x - W * 0.44f, c.y + 12}}),
                 t),
             kStone, 2.5f);
        body(cv, rot(segment({c.x - W * 0.32f, c.y}, {c.x + W * 0.22f, c.y}, 3), t), kStone, 2);
        for (int i = 0; i < 5; ++i) {
            const float x = c.x - W * 0.22f + static_cast<float>(i) * W * 0.1f;
            body(cv, rot(segment({x, c.y - 13}, {x + 4, c.y + 13}, 2.2f), t), kStone, 1.8f);
        }
        body(cv, rot(ellipse({c.x + W * 0.3f, c.y}, W * 0.13f, 12), t), kStone, 2.5f);
        cv.fill(rot(circle({c.x + W * 0.33f, c.y - 3}, 2.5f), t), kInk);
    } else { // a yoghurt pot on its side, its lid peeled back
        const Shape cup = rot(polygon({{c.x - 17, c.y - 18},
                                       {c.x + 17, c.y - 18},
                                       {c.x + 12, c.y + 24},
                                       {c.x - 12, c.y + 24}}),
                              58);
        body(cv, cup, kWhite, 3);
        cv.fill(intersect(rot(rrect(c.x - 30, c.y - 1, c.x + 30, c.y + 12, 0), 58), cup), kPurple);
        body(cv, rot(ellipse({c.x, c.y - 21}, 19, 5), 58), kStone, 2.5f);
        cv.fill(rot(circle({c.x + 2, c.y + 5}, 4), 58), kPink);
    }
}

// --- The side panel and what it lays on the table -------------------------------------------
//
// The panel offers each choice bigger and seen from above; on the table the same design lies
// flatter, seen from a little above and in front, as the table is.

// The board the choices are offered on: a wooden frame round a checked lining, a spoon and a
// fork crossed on its top.
void kitchenPanel(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape board = rrect(5, 5, W - 5, H - 11, 18);
    const Shape lining = panelBoard(cv, board, rrect(14, 40, W - 14, H - 22, 10), solid(kCream));
    gingham(cv, lining, 10, 0.18f);
    const P mid{W / 2, 23};
    for (float turn : {-40.0f, 40.0f}) {
        const bool fork = turn > 0;
        std::vector<Shape> parts{segment({mid.x, mid.y - 12}, {mid.x, mid.y + 12}, 3)};
        if (fork) {
            for (float x : {-3.0f, 0.0f, 3.0f})
                parts.push_back(segment({mid.x + x, mid.y - 14}, {mid.x + x, mid.y - 7}, 1.6f));
        } else {
            parts.push_back(ellipse({mid.x, mid.y - 12}, 4, 5));
        }
        icon(cv, rotated(unite(parts), mid, turn), 2);
    }
}

// The three stickers: a strawberry, a cupcake and a slice of lemon. Offered, each is still on
// its square of backing paper, a corner peeling; on the fridge it is the sticker alone.
Shape stickerShape(int k, P c, float s) {
    switch (k) {
    case 1:
        return unite(
            ellipse({c.x, c.y + 2 * s}, 15 * s, 17 * s),
            polygon(
                {{c.x - 15 * s, c.y - 4 * s}, {c.x + 15 * s, c.y - 4 * s}, {c.x, c.y + 20 * s}}));
    case 2:
        return unite({ellipse({c.x, c.y - 6 * s}, 17 * s, 12 * s),
                      polygon({{c.x - 15 * s, c.y},
                               {c.x + 15 * s, c.y},
                               {c.x + 10 * s, c.y + 20 * s},
                               {c.x - 10 * s, c.y + 20 * s}}),
                      circle({c.x, c.y - 19 * s}, 5 * s)});
    default:
        return circle(c, 19 * s);
    }
}

void drawSticker(Canvas& cv, int k, P c, float s) {
    const Shape shape = stickerShape(k, c, s);
    cv.fill(grow(shape, 5 * s + 2.5f), kInk);
    cv.fill(grow(shape, 5 * s), kWhite);
    if (k == 1) { // a strawberry with its leaves
        body(cv, shape, kRed, 2);
        for (int i = 0; i < 7; ++i)
            cv.fill(ellipse({c.x + (scatter(90, i) - 0.5f) * 20 * s,
                             c.y + (scatter(91, i) - 0.3f) * 20 * s},
                            1.3f * s, 1.9f * s),
                    hex(0xffe9a0));
        for (float ang : {-60.0f, 0.0f, 60.0f})
            body(cv, rotated(ellipse({c.x, c.y - 15 * s}, 4 * s, 8 * s), {c.x, c.y - 10 * s}, ang),
                 kGreen, 2);
    } else if (k == 2) { // a cupcake: pink icing, a cherry, a striped paper case
        const Shape cup = polygon({{c.x - 15 * s, c.y},
                                   {c.x + 15 * s, c.y},
                                   {c.x + 10 * s, c.y + 20 * s},
                                   {c.x - 10 * s, c.y + 20 * s}});
        body(cv, cup, kBlue, 2);
        for (float x : {-6.0f, 0.0f, 6.0f})
            cv.fill(
                intersect(segment({c.x + x * s * 1.5f, c.y}, {c.x + x * s, c.y + 20 * s}, 2 * s),
                          cup),
                withAlpha(kWhite, 0.6f));
        body(cv, ellipse({c.x, c.y - 6 * s}, 17 * s, 12 * s), kPink, 2);
        cv.fill(ellipse({c.x - 5 * s, c.y - 9 * s}, 5 * s, 3 * s), withAlpha(kWhite, 0.5f));
        body(cv, circle({c.x, c.y - 19 * s}, 5 * s), kRed, 2);
    } else { // a slice of lemon
        body(cv, circle(c, 19 * s), kYellow, 2);
        cv.fill(circle(c, 15 * s), hex(0xfff6c8));
        for (int i = 0; i < 8; ++i) {
            const float a0 = static_cast<float>(i) * 0.785f + 0.08f, a1 = a0 + 0.62f;
            cv.fill(polygon({c,
                             {c.x + 13 * s * std::cos(a0), c.y + 13 * s * std::sin(a0)},
                             {c.x + 13 * s * std::cos(a1), c.y + 13 * s * std::sin(a1)}}),
                    hex(0xffe46a));
        }
    }
}

void kitchenSticker(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int k = a.empty() ? 1 : std::stoi(a[0]);
    const bool offered = a.size() > 1 && a[1] == "panel";
    const P c{W / 2, H / 2};
    if (offered) {
        const Shape paper = rotated(rrect(10, 12, W - 10, H - 12, 6), c, -6);
        const Shape peel =
            rotated(polygon({{W - 30, H - 12}, {W - 10, H - 12}, {W - 10, H - 32}}), c, -6);
        shadow(cv, paper, 3, 0.18f);
        outlined(cv, subtract(paper, peel), solid(hex(0xf2f6f8)), 2.5f);
        body(cv, rotated(polygon({{W - 30, H - 12}, {W - 10, H - 32}, {W - 28, H - 30}}), c, -6),
             kStone, 2);
        drawSticker(cv, k, {c.x, c.y - 2}, 1.05f);
        return;
    }
    drawSticker(cv, k, c, std::min(W, H) / 56);
}

// The three plates: white with a blue rim, sunny yellow with white dots round it, pink with a
// ring of leaves. `flat` squashes a round plate into how it lies on the table.
void drawPlate(Canvas& cv, int k, P c, float rx, float ry) {
    const Shape plate = ellipse(c, rx, ry);
    shadow(cv, plate, 4, 0.2f);
    const Color face = k == 1 ? kWhite : k == 2 ? kYellow : kPink;
    body(cv, plate, face, 3);
    const Shape well = ellipse(c, rx * 0.62f, ry * 0.62f);
    const Shape rim = subtract(plate, well);
    if (k == 1) {
        cv.fill(
            intersect(ring(ellipse(c, rx * 0.82f, ry * 0.82f), std::max(3.0f, rx * 0.08f)), rim),
            kBlue);
    } else if (k == 2) {
        for (int i = 0; i < 12; ++i) {
            const float ang = static_cast<float>(i) * 0.5236f;
            cv.fill(ellipse({c.x + rx * 0.81f * std::cos(ang), c.y + ry * 0.81f * std::sin(ang)},
                            rx * 0.07f, ry * 0.07f),
                    kWhite);
        }
    } else {
        for (int i = 0; i < 10; ++i) {
            const float ang = static_cast<float>(i) * 0.628f;
            const P at{c.x + rx * 0.81f * std::cos(ang), c.y + ry * 0.81f * std::sin(ang)};
            cv.fill(
                rotated(ellipse(at, rx * 0.1f, ry * 0.05f), at, static_cast<float>(i) * 36 + 90),
                kGreenDark);
        }
    }
    cv.fill(ring(well, 1.5f), withAlpha(kInk, 0.35f));
    cv.fill(ellipse({c.x - rx * 0.2f, c.y - ry * 0.18f}, rx * 0.25f, ry * 0.12f),
            withAlpha(kWhite, 0.45f));
}

void kitchenPlate(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int k = a.empty() ? 1 : std::stoi(a[0]);
    const bool onTable = a.size() > 1 && a[1] == "table";
    if (onTable)
        drawPlate(cv, k, {W / 2, H / 2 - 2}, W / 2 - 6, H / 2 - 9);
    else
        drawPlate(cv, k, {W / 2, H / 2 - 2}, std::min(W, H) / 2 - 8, std::min(W, H) / 2 - 8);
}

// The three spoons: a silver one, a wooden one and a child's spoon with a star on its handle.
// `s` sizes it; it is drawn upright, its bowl at the top, then turned.
void drawSpoon(Canvas& cv, int k, P c, float s, float turn) {
    const P bowlAt{c.x, c.y - 20 * s};
    const Color colour = k == 1 ? kSteel : k == 2 ? kWood : kOrange;
    const Shape handle = k == 2 ? segment({c.x, c.y - 8 * s}, {c.x, c.y + 28 * s}, 5 * s)
                                : unite(segment({c.x, c.y - 8 * s}, {c.x, c.y + 22 * s}, 3.5f * s),
                                        ellipse({c.x, c.y + 24 * s}, 4 * s, 6 * s));
    const Shape bowl = ellipse(bowlAt, 9 * s, 13 * s);
    const float line = std::max(2.0f, 1.6f * s);
    body(cv, rotated(handle, c, turn), k == 3 ? kBlue : colour, line);
    body(cv, rotated(bowl, c, turn), colour, line);
    cv.fill(rotated(ellipse({bowlAt.x - 2.5f * s, bowlAt.y - 2 * s}, 3 * s, 6 * s), c, turn),
            withAlpha(kWhite, k == 2 ? 0.3f : 0.6f));
    if (k == 2)
        cv.fill(rotated(segment({c.x - 1.5f * s, c.y}, {c.x - 1.5f * s, c.y + 24 * s}, s), c, turn),
                withAlpha(kWoodDark, 0.6f));
    if (k == 3) {
        std::vector<P> star;
        const P at{c.x, c.y + 20 * s};
        for (int i = 0; i < 10; ++i) {
            const float ang = (static_cast<float>(i) * 36 - 90) * 3.14159f / 180;
            const float rr = (i % 2 ? 2.2f : 5) * s;
            star.push_back({at.x + rr * std::cos(ang), at.y + rr * std::sin(ang)});
        }
        cv.fill(rotated(polygon(star), c, turn), kYellow);
    }
}

// On the table the spoon lies beside each of the four plates: the picture stands at the
// table's middle, so it holds four spoons, left of the left plates and right of the right
// ones, clear of where the fruit bowl goes.
constexpr P kTableMiddle{752, 182};
constexpr P kSpoonsBeside[] = {{577, 246}, {926, 245}, {586, 109}, {947, 109}};

void kitchenSpoon(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int k = a.empty() ? 1 : std::stoi(a[0]);
    const bool onTable = a.size() > 1 && a[1] == "table";
    if (!onTable) {
        drawSpoon(cv, k, {W / 2, H / 2 + 2}, 1.45f, 40);
        return;
    }
    const Placed r = place(cv, kTableMiddle);
    for (const P& at : kSpoonsBeside) {
        const P c = r.at(at);
        drawSpoon(cv, k, c, 1.05f, c.x < W / 2 ? -10.0f : 10.0f);
    }
}

// The four foods: spaghetti with tomato sauce, a stack of pancakes, a salad and a slice of
// pizza. Each is drawn standing on `base`, `w` wide.
void drawFood(Canvas& cv, int k, P base, float w) {
    const float s = w / 60;
    if (k == 1) { // spaghetti: a heap of noodles, sauce and a meatball on top
        const Shape heap = unite(ellipse({base.x, base.y - 10 * s}, 30 * s, 12 * s),
                                 ellipse({base.x, base.y - 18 * s}, 22 * s, 14 * s));
        body(cv, heap, hex(0xf7d77a), 2.5f);
        for (int i = 0; i < 6; ++i) {
            const float y = base.y - 6 * s - 4.2f * s * static_cast<float>(i);
            cv.fill(intersect(polyline(arcPoints({base.x + (i % 2 ? 4.0f : -4.0f) * s, y}, 18 * s,
                                                 4 * s, 200, 340, 10),
                                       1.6f),
                              grow(heap, -2)),
                    withAlpha(hex(0xd9a93e), 0.9f));
        }
        const Shape sauce = unite(ellipse({base.x, base.y - 26 * s}, 15 * s, 7 * s),
                                  circle({base.x + 10 * s, base.y - 22 * s}, 4 * s));
        body(cv, sauce, kRed, 2.5f);
        body(cv, circle({base.x - 2 * s, base.y - 31 * s}, 6 * s), kWoodDark, 2.5f);
        cv.fill(circle({base.x + 5 * s, base.y - 28 * s}, 1.8f * s), kGreen);
    } else if (k == 2) { // pancakes: a stack, butter and syrup
        for (int i = 0; i < 3; ++i) {
            const float y = base.y - 7 * s - 8 * s * static_cast<float>(i);
            body(cv, ellipse({base.x, y}, 27 * s, 7 * s), hex(0xe8a95c), 2.5f);
            cv.fill(ellipse({base.x, y - 2 * s}, 22 * s, 4 * s), hex(0xf5c987));
        }
        const float top = base.y - 23 * s;
        body(cv,
             unite(ellipse({base.x, top}, 20 * s, 5 * s),
                   segment({base.x + 12 * s, top}, {base.x + 14 * s, top + 12 * s}, 4 * s)),
             hex(0xb8651f), 2);
        body(cv, rrect(base.x - 6 * s, top - 8 * s, base.x + 6 * s, top - 1 * s, 2 * s), kYellow,
             2);
    } else if (k == 3) { // a salad: leaves, tomatoes and a slice of cucumber
        for (int i = 0; i < 6; ++i) {
            const float x = base.x + (-22 + 9 * static_cast<float>(i)) * s;
            const float y = base.y - (10 + 8 * std::sin(static_cast<float>(i) * 1.3f + 0.5f)) * s;
            body(cv,
                 rotated(ellipse({x, y}, 10 * s, 7 * s), {x, y}, -30 + 12 * static_cast<float>(i)),
                 i % 2 ? kGreen : kLeaf, 2);
        }
        for (float x : {-10.0f, 12.0f})
            body(cv, circle({base.x + x * s, base.y - 22 * s}, 6 * s), kRed, 2);
        body(cv, ellipse({base.x + 1 * s, base.y - 15 * s}, 6 * s, 5 * s), hex(0xd6f0b0), 2);
        cv.fill(circle({base.x + 1 * s, base.y - 15 * s}, 2 * s), kGreenDark);
        for (int i = 0; i < 4; ++i)
            cv.fill(
                circle({base.x + (-16 + 11 * static_cast<float>(i)) * s, base.y - 6 * s}, 2 * s),
                kYellow);
    } else { // a slice of pizza lying flat, its point to the front: cheese, tomato, olives
        const Shape slice = polygon({{base.x - 28 * s, base.y - 19 * s},
                                     {base.x + 28 * s, base.y - 21 * s},
                                     {base.x + 2 * s, base.y - 2 * s}});
        body(cv, unite(slice, ellipse({base.x, base.y - 20 * s}, 29 * s, 5 * s)), hex(0xe0a45e),
             2.5f);
        const Shape cheese = polygon({{base.x - 22 * s, base.y - 18 * s},
                                      {base.x + 22 * s, base.y - 20 * s},
                                      {base.x + 2 * s, base.y - 5 * s}});
        cv.fill(cheese, hex(0xffd45e));
        for (auto [x, y] : {std::pair{-10.0f, -15.0f}, {8.0f, -16.0f}, {1.0f, -9.0f}})
            body(cv, circle({base.x + x * s, base.y + y * s}, 3.5f * s), kRed, 1.8f);
        for (auto [x, y] : {std::pair{-1.0f, -17.0f}, {13.0f, -12.0f}})
            cv.fill(ring(circle({base.x + x * s, base.y + y * s}, 2.2f * s), 1.4f * s), kInk);
    }
}

void kitchenFood(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int k = a.empty() ? 1 : std::stoi(a[0]);
    const bool onTable = a.size() > 1 && a[1] == "table";
    if (onTable) {
        // The level stands a serving a little above and left of its plate's middle: the food
        // sits low in its picture, over where the plate lies.
        drawFood(cv, k, {W / 2 + 8, H - 14}, W * 0.7f);
        return;
    }
    // Offered on a little white dish.
    const Shape dish = ellipse({W / 2, H - 16}, W * 0.44f, 9);
    shadow(cv, dish, 3, 0.18f);
    body(cv, dish, kWhite, 2.5f);
    cv.fill(ring(ellipse({W / 2, H - 17}, W * 0.3f, 5), 1.5f), withAlpha(kInk, 0.3f));
    drawFood(cv, k, {W / 2, H - 14}, W * 0.8f);
}

// A bowl of fruit: grapes, an apple, a pear and an orange, a banana over the rim.
void fruitBowl(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const float rimY = H * 0.6f, cx = W / 2;
    for (int i = 0; i < 7; ++i)
        body(cv,
             circle({cx - 36 + 6.5f * static_cast<float>(i % 3) + 3.0f * static_cast<float>(i / 3),
                     rimY - 4 - 6.5f * static_cast<float>(i / 3)},
                    5.5f),
             kPurple, 1.8f);
    body(cv, unite(circle({cx + 2, rimY - 20}, 13), circle({cx + 2, rimY - 36}, 8.5f)), kLeaf,
         2.5f);
    body(cv, segment({cx + 2, rimY - 44}, {cx + 5, rimY - 50}, 3), kWoodDark, 1.8f);
    body(cv, circle({cx - 18, rimY - 12}, 15), kRed, 2.5f);
    body(cv, segment({cx - 17, rimY - 26}, {cx - 14, rimY - 33}, 3), kWoodDark, 1.8f);
    cv.fill(circle({cx - 23, rimY - 17}, 4), withAlpha(kWhite, 0.5f));
    body(cv, circle({cx + 22, rimY - 10}, 15), kOrange, 2.5f);
    cv.fill(circle({cx + 26, rimY - 16}, 1.8f), withAlpha(kWoodDark, 0.7f));
    // The banana: a crescent lying over the right of the rim.
    std::vector<P> banana = arcPoints({cx + 2, rimY - 36}, 36, 38, 22, 88, 14);
    const std::vector<P> inner = arcPoints({cx + 2, rimY - 36}, 27, 29, 22, 88, 14);
    banana.insert(banana.end(), inner.rbegin(), inner.rend());
    body(cv, polygon(banana), kYellow, 2.5f);
    const Shape bowl =
        unite(intersect(ellipse({cx, rimY}, W / 2 - 10, H * 0.32f), rrect(0, rimY, W, H, 0)),
              ellipse({cx, rimY}, W / 2 - 10, 5));
    body(cv, rrect(cx - 16, H - 12, cx + 16, H - 5, 3), kBlue, 2.5f);
    body(cv, bowl, kBlue);
    cv.fill(intersect(ring(ellipse({cx, rimY + 14}, W / 2 - 16, 9), 3), bowl),
            withAlpha(kWhite, 0.6f));
    gloss(cv, bowl);
}

const Recipes kRecipes{
    {"kitchen_background", kitchenBackground},
    {"kitchen_lamp", kitchenLamp},
    {"kitchen_table", kitchenTable},
    {"kitchen_chair", kitchenChair},
    {"kitchen_thing", kitchenThing},
    {"kitchen_stain", kitchenStain},
    {"kitchen_litter", kitchenLitter},
    {"kitchen_panel", kitchenPanel},
    {"kitchen_sticker", kitchenSticker},
    {"kitchen_plate", kitchenPlate},
    {"kitchen_spoon", kitchenSpoon},
    {"kitchen_food", kitchenFood},
    {"fruit_bowl", fruitBowl},
};

} // namespace
} // namespace art
