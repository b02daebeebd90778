// The level map: its two layers, the buttons and signs, and the things living on it.
#include "tools/art/common.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace art {
namespace {

// The house is laid out in units of a fortieth of the button's radius, so it scales with whatever
// size roundButton returns. Its walls end at 18 units and grow adds 2, which is why the door runs
// down to 20: it meets the grown bottom edge and no white sill is left under it. Filling the door
// with the button's own coral makes it read as a hole cut through the icon.
void home(Canvas& cv, const Args&) {
    const Round b = roundButton(cv, kCoral);
    const float u = b.r / 40;
    const P c = b.c;
    const Shape house = grow(polygon({{c.x, c.y - 22 * u},
                                      {c.x + 20 * u, c.y - 3 * u},
                                      {c.x + 14 * u, c.y - 3 * u},
                                      {c.x + 14 * u, c.y + 18 * u},
                                      {c.x - 14 * u, c.y + 18 * u},
                                      {c.x - 14 * u, c.y - 3 * u},
                                      {c.x - 20 * u, c.y - 3 * u}}),
                             2 * u);
    icon(cv, house);
    cv.fill(rrect(c.x - 5 * u, c.y + 4 * u, c.x + 5 * u, c.y + 20 * u, 3 * u), kCoral);
}

// Only the exact word "left" mirrors the icon. No argument, or some other word, keeps the
// direction arrowIcon draws.
void arrow(Canvas& cv, const Args& a) {
    const Round b = roundButton(cv, kOrange);
    Shape s = arrowIcon(b);
    // Mirroring about the button's centre, not the canvas's, keeps the arrow on the disc.
    if (!a.empty() && a[0] == "left") s = mirroredX(s, b.c.x);
    icon(cv, s);
}

void board(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    // Everything on the board hangs off this line. With H = 100 the plate runs from 6 to 68, the
    // post from 58 to 94, and the letters are capped at 62 * 0.45 = 27.9.
    const float plateBottom = H * 0.68f;
    // The post goes first and starts 10 above the plate's lower edge, so the plate hides the
    // joint.
    body(cv, rrect(W / 2 - 7, plateBottom - 10, W / 2 + 7, H - 6, 4), kWoodDark, 3);
    const Shape plate = rrect(8, 6, W - 8, plateBottom, 14);
    woodPlate(cv, plate);
    const std::string t = joined(a, 0);
    lettering(cv, t, {W / 2, (6 + plateBottom) / 2},
              fitHeight(t, W - 40, (plateBottom - 6) * 0.45f));
}

void caption(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    // The plate is H - 11 tall, so a radius of half that gives fully round ends: H = 51 makes it
    // 40 tall with corners of 20.
    const Shape s = rrect(5, 5, W - 5, H - 6, (H - 11) / 2);
    shadow(cv, s, 3, 0.18f);
    outlined(cv, s, vgrad(5, kCream, H - 6, hex(0xf7e3c0)), 3);
    // Every caption is lettered the same height, that of the longest name on the map; only a
    // longer one would be smaller.
    const std::string t = joined(a, 0);
    const float h =
        std::min(fitHeight(t, W - 30, H * 0.42f), fitHeight("LIVING ROOM", W - 30, H * 0.42f));
    const Shape txt = text(t, {W / 2, H / 2}, h, 3.2f);
    cv.fill(txt, kInk);
}

// The first argument is lettered as it stands and not parsed, with "1" as the default. The second
// must be exactly "done" for the lit window, green badge and tick; otherwise the room is drawn as
// unfinished.
void levelButton(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const bool finished = a.size() > 1 && a[1] == "done";
    const Shape frame = rrect(8, 6, W - 8, H - 10, 16);
    shadow(cv, frame, 5);
    body(cv, frame, kWood);
    // The pane sits 10 inside the frame on each side. Its gradient below uses the same top and
    // bottom, 16 and H - 20, so the two must be changed together.
    const Shape glass = rrect(18, 16, W - 18, H - 20, 9);
    const Color top = finished ? hex(0xfff3b0) : hex(0xa9c3d1);
    const Color bottom = finished ? hex(0xffd36b) : hex(0x8aa5b5);
    outlined(cv, glass, vgrad(16, top, H - 20, bottom), 3);
    if (finished) {
        // The glint is a slanted stripe running the full height of the canvas; clipping it to the
        // glass keeps it off the wooden frame.
        cv.fill(intersect(segment({W * 0.25f, H}, {W * 0.6f, 0}, 12), glass),
                withAlpha(kWhite, 0.5f));
    } else {
        // Dust on the pane until the room is done.
        const float spots[][3] = {{0.27f, 0.3f, 6},
                                  {0.72f, 0.28f, 4},
                                  {0.3f, 0.72f, 5},
                                  {0.75f, 0.7f, 7},
                                  {0.55f, 0.2f, 3}};
        // Positions are fractions of the canvas but radii are fixed units, so a bigger button
        // spreads the dust without enlarging it.
        for (const auto& s : spots)
            cv.fill(circle({W * s[0], H * s[1]}, s[2]), withAlpha(kSoil, 0.55f));
    }
    // Window cross bars behind the number.
    cv.fill(segment({W / 2, 18}, {W / 2, H - 20}, 5), withAlpha(kWoodDark, 0.8f));
    cv.fill(segment({18, H / 2 - 5}, {W - 18, H / 2 - 5}, 5), withAlpha(kWoodDark, 0.8f));
    const std::string n = a.empty() ? "1" : a[0];
    const P c{W / 2, H / 2 - 4};
    // Painted after the cross bars so that the disc covers their crossing and the number stays
    // legible.
    body(cv, circle(c, 21), finished ? kGreen : kOrange, 3);
    lettering(cv, n, c, 22);
    if (finished) {
        const P t{W - 20, H - 24}; // low corner: the caption sits on the top edge
        body(cv, circle(t, 14), kGreen, 3);
        icon(cv, polyline({{t.x - 7, t.y}, {t.x - 2, t.y + 5}, {t.x + 7, t.y - 5}}, 4), 2);
    }
}

// The argument is the zero-based index of the lit dot. A number outside 0 to 3 lights none of
// them, and std::stoi throws if the text doesn't start with a number.
void loading(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int lit = a.empty() ? 0 : std::stoi(a[0]);
    for (int i = 0; i < 4; ++i) {
        const bool on = i == lit;
        // Centres fall at 0.2, 0.4, 0.6 and 0.8 of the width, evenly spaced whichever dot is the
        // larger one.
        const Shape dot = circle({W * (0.2f + 0.2f * static_cast<float>(i)), H / 2}, on ? 17 : 11);
        body(cv, dot, on ? kOrange : kCream, 3);
    }
}

// The flower bed's name on a board like the other outdoor places', staked in the back of the
// bed between its two back flowers. Those two flowers' pictures reach up over it, so a tap on
// the board opens the bed as a tap on its flowers does.
template <typename At> void flowerBedSign(Canvas& cv, At at) {
    // Content y grows upwards, so the larger y is the top edge: 194 becomes picture y 574 and 146
    // becomes 622, a plate 48 tall.
    const P a = at(302, 194), b = at(482, 146);
    // The stake is centred on x 392, the middle of the plate. It starts behind the plate, at 160,
    // and ends at 112, below the soil's back edge at 125, so it looks driven into the bed. The
    // soil has to be painted before this is called.
    body(cv, rrect(at(387, 0).x, at(0, 160).y, at(397, 0).x, at(0, 112).y, 3), kWoodDark, 3);
    const Shape plate = rrect(a.x, a.y, b.x, b.y, 10);
    woodPlate(cv, plate);
    const std::string t = "FLOWER BED";
    lettering(cv, t, {(a.x + b.x) / 2, (a.y + b.y) / 2},
              fitHeight(t, b.x - a.x - 18, (b.y - a.y) * 0.52f));
}

// Painted back to front, so the order of calls decides what overlaps what. Positions are given in
// the map's content coordinates and converted by the lambda below; where only one axis is wanted,
// the other is passed as 0 and ignored.
void mapBackground(Canvas& cv, const Args&) {
    // The map scrolls: picture x = content x + 238 (times the squeeze in shown units); picture
    // y = 768 - content y.
    auto at = [](float x, float y) { return P{(x + 238) * kSqueeze, 768 - y}; };
    const float H = static_cast<float>(cv.height());
    sky(cv, H * 0.6f);
    sun(cv, at(108, 698), 36);
    cloudShape(cv, at(-20, 600), 0.6f, 0.9f);
    cloudShape(cv, at(980, 650), 0.7f, 0.9f);
    hills(cv, H * 0.5f, hex(0xb7e3a0), hex(0x8fd07a));
    // The grass begins at content y 215 while the house walls go down to 200, so the house stands
    // on the lawn with no gap of hill showing beneath it.
    lawn(cv, 768 - 215);
    // The house: a one-storey wing on the left and a two-storey block.
    const Shape wing = rrect(at(140, 0).x, at(0, 420).y, at(330, 0).x, at(0, 200).y, 6);
    body(cv, wing, kCream);
    // The eaves overhang the wing by 15 on both sides. The block, painted later from x 330, covers
    // the right-hand overhang.
    body(cv, grow(polygon({at(125, 410), at(235, 470), at(345, 410)}), 4), kCoral);
    // The chimney goes before the main roof, which hides its lower part: the ridge is at 665, so
    // about 35 of its 100 units stand clear.
    body(cv, rrect(at(780, 0).x, at(0, 700).y, at(830, 0).x, at(0, 600).y, 4), kWoodDark);
    const Shape block = rrect(at(330, 0).x, at(0, 575).y, at(920, 0).x, at(0, 200).y, 6);
    body(cv, block, kCream);
    // This band across the block marks the floor between the two storeys.
    cv.fill(rrect(at(330, 0).x, at(0, 372).y, at(920, 0).x, at(0, 358).y, 0),
            withAlpha(kWood, 0.9f));
    body(cv, grow(polygon({at(310, 565), at(380, 665), at(870, 665), at(940, 565)}), 4), kCoral);
    // Roof tiles.
    for (int i = 0; i < 3; ++i) {
        const float y = 590 + 25 * static_cast<float>(i);
        // The rows shorten by 16 at both ends as they climb, roughly following the roof's slope.
        // At y 590 the roof's left edge is at 327.5 and the row starts at 335; at y 640 they are
        // 362.5 and 367.
        cv.fill(segment(at(335 + 16 * i, y), at(915 - 16 * i, y), 2.5f), withAlpha(kInk, 0.35f));
    }
    // The front door between the two ground-floor rooms.
    body(cv, rrect(at(530, 0).x, at(0, 300).y, at(580, 0).x, at(0, 200).y, 10), kWoodDark, 3);
    cv.fill(circle(at(570, 250), 4), kYellow);
    // Fence on the right where the bird sits.
    for (int i = 0; i < 9; ++i) {
        // Nine pickets stand from x 960 to 1248. The rail that follows runs from 945 to 1262, a
        // little past the outer pickets, and is painted over them to tie them together.
        const float x = 960 + 36 * static_cast<float>(i);
        body(cv,
             grow(polygon(
                      {at(x - 9, 160), at(x - 9, 236), at(x, 248), at(x + 9, 236), at(x + 9, 160)}),
                  1),
             kCream, 3);
    }
    body(cv, rrect(at(945, 0).x, at(0, 220).y, at(1262, 0).x, at(0, 206).y, 3), kCream, 3);
    tree(cv, at(1130, 330), 1.2f);
    // Flower bed, fountain plaza and the garden tap.
    body(cv, ellipse(at(390, 80), 105 * kSqueeze, 45), kSoil);
    // This must follow the soil and precede the tap: the sign ends at x 482 and the pipe starts at
    // 486, so moving either one can make them collide.
    flowerBedSign(cv, at);
    // Horizontal radii need the squeeze applied by hand, as at() converts points and not lengths.
    cv.fill(ellipse(at(120, 60), 95 * kSqueeze, 32), hex(0xe9dcc0));
    body(cv, rrect(at(486, 0).x, at(0, 146).y, at(530, 0).x, at(0, 128).y, 6), kGrey, 3);
    body(cv, rrect(at(520, 0).x, at(0, 175).y, at(534, 0).x, at(0, 128).y, 4), kGrey, 3);
}

void mapFront(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    // Bushes along the very bottom and leaves hanging in the top corners, framing the map.
    const float bush[][3] = {{0.02f, 1.0f, 70},
                             {0.09f, 1.02f, 55},
                             {0.5f, 1.03f, 40},
                             {0.92f, 1.0f, 65},
                             {0.98f, 1.02f, 60}};
    // The first two numbers are fractions of the canvas, the third a radius. Centres lie on or
    // below the bottom edge, so just the tops show. Uniting the three circles gives one outline
    // around the bush instead of lines through it; a radius of 70 spreads about 105 to either
    // side.
    for (const auto& b : bush) {
        const P c{W * b[0], H * b[1]};
        body(cv,
             unite({circle(c, b[2]), circle({c.x - b[2] * 0.8f, c.y + 10}, b[2] * 0.7f),
                    circle({c.x + b[2] * 0.8f, c.y + 10}, b[2] * 0.7f)}),
             kGreen);
    }
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 5; ++i) {
            const float x =
                side ? W - 20 - 45 * static_cast<float>(i) : 20 + 45 * static_cast<float>(i);
            // The remainder gives uneven but repeatable lengths, 40, 77, 64, 51 and 88, so the
            // picture comes out the same on every run.
            const float len = 40 + static_cast<float>((i * 37) % 50);
            // Stems start 5 above the canvas to hide their ends, and lean 8 towards the middle on
            // both sides. The sprig angles, 70 and 110, mirror each other about 90.
            cv.fill(segment({x, -5}, {x + (side ? -8.0f : 8.0f), len}, 3), kGreenDark);
            leafSprig(cv, {x + (side ? -8.0f : 8.0f), len}, 18, side ? 110.0f : 70.0f);
        }
    }
}

// The stage defaults to 1 and the colour to pink. Stages 1 to 3 have their own drawings; other
// numbers take the open flower, whose stem gets 9 longer per stage. At stage 4 the stem tops out
// 42 above the soil and the flower's centre is 50 above it.
void sprout(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int stage = a.empty() ? 1 : std::stoi(a[0]);
    const Color c = named(a.size() > 1 ? a[1] : "pink");
    // Drawn about the picture's middle, where the map puts it: the soil 33 below. The two at
    // the back of the bed have larger pictures, reaching up over the bed's sign and meeting
    // between them, so the whole sign is theirs to tap.
    const float soil = H / 2 + 33;
    // Grown, it still flowers inside its picture.
    const float topY = soil - 6 - static_cast<float>(stage) * 9;
    if (stage == 1) {
        const P m{W / 2, soil - 10};
        body(cv, segment({W / 2, soil - 2}, m, 4), kGreenDark, 2.5f);
        // Two circles of radius 11 set 8 apart overlap in a pointed lens 14 wide, which serves as
        // a leaf.
        const Shape leafA = intersect(circle({m.x - 4, m.y}, 11), circle({m.x + 4, m.y}, 11));
        // The leaf is shifted aside first and then turned about the stem's tip, so the pair
        // spreads from one point. Turning before shifting would part them from the stem.
        body(cv, rotated(moved(leafA, 8, 0), m, -35), kLeaf, 2.5f);
        body(cv, rotated(moved(leafA, -8, 0), m, 35), kGreen, 2.5f);
    } else {
        stemWithLeaves(cv, {W / 2, soil - 2}, {W / 2, topY}, 5);
        if (stage == 2) {
            body(cv, ellipse({W / 2, topY - 6}, 8, 12), c, 3);
        } else if (stage == 3) {
            // Petals turn about the top of the stem, not their own centres, which fans them out.
            // The yellow centre goes on afterwards to cover where they meet.
            for (float ang : {-40.0f, 0.0f, 40.0f})
                body(cv, rotated(ellipse({W / 2, topY - 14}, 7, 13), {W / 2, topY}, ang), c, 3);
            body(cv, circle({W / 2, topY - 2}, 6), kYellow, 2.5f);
        } else {
            flower(cv, {W / 2, topY - 8}, 9, c);
        }
    }
    // The mound is last because it buries the foot of the stem, which starts 2 above the mound's
    // centre.
    body(cv, ellipse({W / 2, soil}, 27, 8), kSoil, 3);
}

// Coordinates are fixed and don't follow the canvas size, so the picture must be large enough for
// them. Only "fly" selects the flying pose; anything else perches.
void bird(Canvas& cv, const Args& a) {
    const bool flying = !a.empty() && a[0] == "fly";
    // Faces left: it flies off up and to the left.
    body(cv, polygon({{62, 40}, {86, 30}, {84, 48}}), kBlue, 3);
    const Shape b = unite(ellipse({48, 42}, 26, 18), circle({30, 30}, 15));
    // The far wing is painted before the body and so rises from behind it; the near wing comes
    // after the body, in front.
    if (flying) body(cv, grow(polygon({{42, 36}, {70, 9}, {66, 36}}), 3), hex(0x4a98d0), 3);
    body(cv, b, kBlue);
    cv.fill(ellipse({46, 50}, 16, 8), withAlpha(kCream, 0.85f));
    body(cv, polygon({{18, 27}, {4, 33}, {18, 37}}), kOrange, 2.5f);
    cv.fill(circle({26, 27}, 3.2f), kInk);
    if (!flying) {
        body(cv, ellipse({55, 38}, 15, 9), hex(0x4a98d0), 3);
        // The legs start at 58, just inside the body's lower edge at 60, so no gap opens between
        // them.
        for (float x : {42.0f, 54.0f})
            cv.fill(segment({x, 58}, {x, 66}, 3), kOrange);
    } else {
        body(cv, grow(polygon({{40, 44}, {60, 64}, {64, 44}}), 2), hex(0x4a98d0), 3);
    }
}

void bike(Canvas& cv, const Args&) {
    const P w1{34, 66}, w2{116, 66};
    for (P w : {w1, w2}) {
        // A wide dark ring under a narrower grey one leaves a dark edge on both sides of the rim,
        // the tyre.
        cv.fill(ring(circle(w, 26), 9), kInk);
        cv.fill(ring(circle(w, 26), 4), hex(0x6a6a7a));
        for (int i = 0; i < 6; ++i) {
            // The step is a sixth of pi, 30 degrees. Each line crosses the whole wheel, so six of
            // them make twelve spokes.
            const float ang = static_cast<float>(i) * 0.5236f;
            cv.fill(segment({w.x - 20 * std::cos(ang), w.y - 20 * std::sin(ang)},
                            {w.x + 20 * std::cos(ang), w.y + 20 * std::sin(ang)}, 1.5f),
                    withAlpha(kInk, 0.6f));
        }
        body(cv, circle(w, 4), kStone, 2);
    }
    const P pedal{72, 68}, seat{60, 30}, head{104, 26};
    const Shape frame = polyline({w1, seat, pedal, w1}, 7);
    const Shape front = polyline({pedal, {100, 36}, seat}, 7);
    // The tubes are united before outlining so that no outline cuts across the joints. The saddle,
    // handlebar and pedal are separate shapes laid on top.
    outlined(cv, unite(frame, unite(front, segment({100, 36}, w2, 7))), solid(kRed), 3);
    body(cv, segment({100, 36}, head, 6), kRed, 3);
    body(cv, segment({head.x - 8, head.y - 4}, {head.x + 10, head.y - 2}, 6), hex(0x6a6a7a), 2.5f);
    body(cv, rrect(48, 20, 72, 30, 5), kInk, 2);
    body(cv, circle(pedal, 7), kYellow, 2.5f);
}

void pool(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape rim = rrect(6, 10, W - 6, H - 8, 34);
    shadow(cv, rim, 5);
    body(cv, rim, kStone);
    const Shape water = rrect(22, 24, W - 22, H - 22, 22);
    outlined(cv, water, vgrad(24, hex(0x7fd3f5), H - 22, hex(0x3f9fd8)), 3);
    for (int i = 0; i < 3; ++i) {
        const float y = 45 + 22 * static_cast<float>(i);
        std::vector<P> wave;
        for (int k = 0; k <= 12; ++k) {
            const float x =
                40 + static_cast<float>(k) * (W - 110) / 12 + static_cast<float>(i) * 12;
            wave.push_back({x, y + 4 * std::sin(static_cast<float>(k) * 1.3f)});
        }
        // Clipping to the water keeps the fixed wave heights, 45, 67 and 89, from spilling over
        // the rim on a low canvas.
        cv.fill(intersect(polyline(wave, 3), water), withAlpha(kWhite, 0.65f));
    }
    // Ladder on the right.
    for (float x : {W - 46, W - 30})
        cv.fill(segment({x, 8}, {x, 46}, 5), kInk);
    for (float y : {20.0f, 34.0f})
        cv.fill(segment({W - 46, y}, {W - 30, y}, 4), kInk);
    // A ring float.
    cv.fill(ring(circle({60, H / 2 + 4}, 13), 10), kInk);
    cv.fill(ring(circle({60, H / 2 + 4}, 13), 7), kCoral);
}

void fountain(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const float cx = W / 2;
    // Water arcs first so the bowls sit in front of them.
    for (float side : {-1.0f, 1.0f}) {
        std::vector<P> jet;
        for (int i = 0; i <= 16; ++i) {
            const float t = static_cast<float>(i) / 16;
            // The sine lifts the jet and the squared term pulls it down: it leaves at y 42, peaks
            // near 31 about a third of the way out, and ends 52 to the side at about 94. These
            // heights are fixed, while the basin follows H.
            jet.push_back(
                {cx + side * t * 52, 42 - 26 * std::sin(t * 3.14159f * 0.75f) + t * t * 70});
        }
        cv.fill(polyline(jet, 6), withAlpha(kWater, 0.85f));
    }
    // The column precedes both bowls, so the basin hides its foot and the upper bowl its top.
    body(cv, rrect(cx - 12, 60, cx + 12, H - 40, 5), kStone);
    const Shape basin =
        unite(ellipse({cx, H - 44}, W / 2 - 8, 14), rrect(12, H - 44, W - 12, H - 10, 16));
    body(cv, basin, kStone);
    cv.fill(ellipse({cx, H - 44}, W / 2 - 18, 8), kWater);
    const Shape top = unite(ellipse({cx, 66}, 38, 8), rrect(cx - 36, 66, cx + 36, 80, 12));
    body(cv, top, kStone);
    cv.fill(ellipse({cx, 66}, 30, 4), kWater);
    body(cv, rrect(cx - 5, 36, cx + 5, 62, 3), kStone, 3);
    body(cv, circle({cx, 34}, 7), kWater, 3);
}

// Only the ground contact follows the canvas height; widths, ropes and rungs are fixed. The lowest
// rung is at y 176 and the ladder's legs end at H - 10, so a canvas under 186 would leave rungs
// below the legs.
void playground(Canvas& cv, const Args&) {
    const float H = static_cast<float>(cv.height());
    // Swing frame on the left.
    body(cv, segment({20, H - 10}, {60, 30}, 9), kRed, 3);
    body(cv, segment({100, H - 10}, {60, 30}, 9), kRed, 3);
    body(cv, segment({20, 30}, {120, 30}, 9), kRed, 3);
    for (float x : {45.0f, 75.0f})
        cv.fill(segment({x, 32}, {x, 140}, 2.5f), kInk);
    // The seat overlaps the last 4 units of the ropes, hiding their ends.
    body(cv, rrect(38, 136, 82, 146, 4), kYellow, 3);
    // Slide on the right with its ladder.
    body(cv, grow(polygon({{150, 60}, {168, 60}, {232, H - 16}, {210, H - 16}}), 2), kYellow);
    for (float x : {140.0f, 158.0f})
        body(cv, segment({x, H - 10}, {x, 56}, 6), kBlue, 2.5f);
    for (int i = 0; i < 6; ++i) {
        const float y = 76 + 20 * static_cast<float>(i);
        cv.fill(segment({140, y}, {158, y}, 4), kInk);
    }
    // The platform is last, covering the tops of the ladder and slide, at 56 and 60, so they look
    // joined to it.
    body(cv, rrect(132, 48, 172, 60, 4), kBlue, 3);
}

// Recipe names map to the painters above, which must share the canvas-and-arguments signature even
// when they ignore the arguments. The sign helper has no entry, being painted as part of the map
// background.
const Recipes kRecipes{
    {"home", home},
    {"arrow", arrow},
    {"board", board},
    {"caption", caption},
    {"level_button", levelButton},
    {"loading", loading},
    {"map_background", mapBackground},
    {"map_front", mapFront},
    {"sprout", sprout},
    {"bird", bird},
    {"bike", bike},
    {"pool", pool},
    {"fountain", fountain},
    {"playground", playground},
};

} // namespace
} // namespace art
