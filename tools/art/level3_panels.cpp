// Level 3's close-up panels: the pipes under the basin, the cracked wall, the floor tiles and
// the toilet. Every panel sits on the squeezed bathroom, so its pictures are drawn in shown
// units and line up through the same room points the panel puts its sprites at.
#include "tools/art/bathroom.h"
#include "tools/art/common.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace art {
namespace {

using namespace bathroom;
const Color kPvc = hex(0xeef2f5);
const Color kCopper = hex(0xe59a5c);

// A wall of small square tiles over a box of shown units.
void tiles(Canvas& cv, const Shape& area, float step) {
    cv.fill(area, kWallTile);
    for (float y = area.box.y1; y > area.box.y0; y -= step)
        cv.fill(intersect(rrect(area.box.x0, y - 1.2f, area.box.x1, y + 1.2f, 0), area), kGrout);
    for (float x = area.box.x0 + step / 2; x < area.box.x1; x += step)
        cv.fill(intersect(rrect(x - 1.2f, area.box.y0, x + 1.2f, area.box.y1, 0), area), kGrout);
}

// --- Pipes under the basin ------------------------------------------------------------------
//
// The panel's pipe work in room points: three runs from the basin (the waste down to the wall,
// cold and hot up from their valves), each with a gap that one loose piece fills. A piece runs
// between two joints and has a nut at both ends; the fixed pipes leave off at the same joints.

constexpr float kPipeW = 30;  // shown units across
constexpr float kNutW = 40;   // a nut, across the pipe
constexpr float kNutLen = 14; // and along it
constexpr float kLineW = 3;

struct PipePiece {
    P target;
    std::vector<P> run; // joints along the piece, both ends included
    Color colour;
};

const PipePiece& pipePiece(int k) {
    static const PipePiece pieces[] = {
        {{534, 340}, {{534, 430}, {534, 250}}, kPvc},
        {{342, 373}, {{342, 315}, {342, 411}, {399, 411}}, kCopper},
        {{831, 455}, {{911, 455}, {751, 455}}, kCopper},
        {{613, 475}, {{663, 455}, {613, 455}, {613, 500}}, kCopper},
        {{724, 216}, {{644, 216}, {804, 216}}, kPvc},
    };
    return pieces[std::clamp(k, 1, 5) - 1];
}

// A straight or bent pipe through `pts` (shown units): flat at its ends, round on the outside
// of each bend.
Shape pipeShape(const std::vector<P>& pts, float w) {
    std::vector<Shape> parts;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        parts.push_back(
            boxShape({std::min(pts[i].x, pts[i + 1].x) - (pts[i].x == pts[i + 1].x ? w / 2 : 0),
                      std::min(pts[i].y, pts[i + 1].y) - (pts[i].y == pts[i + 1].y ? w / 2 : 0)},
                     {std::max(pts[i].x, pts[i + 1].x) + (pts[i].x == pts[i + 1].x ? w / 2 : 0),
                      std::max(pts[i].y, pts[i + 1].y) + (pts[i].y == pts[i + 1].y ? w / 2 : 0)}));
    for (std::size_t i = 1; i + 1 < pts.size(); ++i)
        parts.push_back(circle(pts[i], w / 2));
    return unite(parts);
}

// The nut at the end `end` of a pipe coming from `from` (shown units).
Shape nutAt(P end, P from) {
    const bool vertical = end.x == from.x;
    const float dir = vertical ? (from.y > end.y ? 1.0f : -1.0f) : (from.x > end.x ? 1.0f : -1.0f);
    if (vertical)
        return boxShape({end.x - kNutW / 2, end.y}, {end.x + kNutW / 2, end.y + dir * kNutLen}, 3);
    return boxShape({end.x, end.y - kNutW / 2}, {end.x + dir * kNutLen, end.y + kNutW / 2}, 3);
}

void drawPipe(Pen& pen, const std::vector<P>& pts, Color c, bool nutFirst, bool nutLast) {
    const Shape s = pipeShape(pts, kPipeW);
    pen.part(s, c, kLineW);
    // A shine along each straight run.
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const bool vertical = pts[i].x == pts[i + 1].x;
        const P a{pts[i].x - (vertical ? 7 : 0), pts[i].y - (vertical ? 0 : 7)};
        const P b{pts[i + 1].x - (vertical ? 7 : 0), pts[i + 1].y - (vertical ? 0 : 7)};
        pen.detail(intersect(segment(a, b, 4), grow(s, -4)), withAlpha(kWhite, 0.55f));
    }
    if (nutFirst) pen.part(nutAt(pts.front(), pts[1]), kChrome, kLineW);
    if (nutLast) pen.part(nutAt(pts.back(), pts[pts.size() - 2]), kChrome, kLineW);
}

std::vector<P> shownRun(const Placed& r, const std::vector<P>& pts) {
    std::vector<P> out;
    for (P p : pts)
        out.push_back(r.at(p));
    return out;
}

// pipe_piece K [outline]: a loose piece, or its grey place, drawn where it belongs.
void pipePieceRecipe(Canvas& cv, const Args& a) {
    const PipePiece& p = pipePiece(a.empty() ? 1 : std::stoi(a[0]));
    const Placed r = place(cv, p.target);
    Pen pen(cv, r.at(p.target), 0, a.size() > 1 && a[1] == "outline");
    drawPipe(pen, shownRun(r, p.run), p.colour, true, true);
    pen.finish();
}

// The board: the underside of the basin, the wall behind, and the fixed pipes with their gaps.
void pipeBoard(Canvas& cv, const Args&) {
    const Placed r = place(cv, {582, 384});
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape plate = rrect(6, 6, W - 6, H - 12, 34);
    const Shape inner = panelBoard(cv, plate, 24, solid(kWallTile));
    tiles(cv, inner, 34);
    const float floorY = r.at(0, 120).y;
    cv.fill(intersect(rrect(0, floorY, W, H, 0), inner), vgrad(floorY, kFloorA, H, kFloorB));
    cv.fill(intersect(rrect(0, floorY - 2, W, floorY + 2, 0), inner), withAlpha(kInk, 0.5f));
    // The basin's underside at the top.
    const Shape basin = intersect(ellipse(r.at(530, 700), 200, 110), inner);
    body(cv, basin, kPorcelain);
    cv.fill(intersect(ring(ellipse(r.at(530, 700), 170, 86), 2.5f), inner),
            withAlpha(kGrout, 0.9f));
    auto fixed = [&](std::vector<P> pts, Color c, bool nutFirst, bool nutLast) {
        Pen pen(cv, {0, 0}, 0, false);
        drawPipe(pen, shownRun(r, pts), c, nutFirst, nutLast);
    };
    auto flange = [&](P at, bool vertical) {
        const P c = r.at(at);
        body(cv,
             vertical ? rrect(c.x - 30, c.y - 7, c.x + 30, c.y + 7, 3)
                      : rrect(c.x - 7, c.y - 30, c.x + 7, c.y + 30, 3),
             kChrome, kLineW);
    };
    auto valve = [&](P at, Color knob) {
        const P c = r.at(at);
        body(cv, rrect(c.x - 22, c.y - 22, c.x + 22, c.y + 22, 8), kChrome, kLineW);
        body(cv, circle(c, 14), knob, kLineW);
        cv.fill(rrect(c.x - 10, c.y - 2.5f, c.x + 10, c.y + 2.5f, 1), withAlpha(kWhite, 0.8f));
    };
    // Waste: basin, gap (piece 1), bend, gap (piece 5), into the wall.
    fixed({{534, 640}, {534, 430}}, kPvc, false, true);
    fixed({{534, 250}, {534, 216}, {644, 216}}, kPvc, true, true);
    fixed({{804, 216}, {962, 216}}, kPvc, true, false);
    flange({962, 216}, false);
    // Cold: from the floor through its valve, gap (piece 2), up to the tap.
    fixed({{342, 120}, {342, 315}}, kCopper, false, true);
    flange({342, 124}, true);
    valve({342, 214}, kBlue);
    fixed({{399, 411}, {452, 411}, {452, 640}}, kCopper, true, false);
    // Hot: from the wall through its valve, gap (piece 3), on, gap (piece 4), up to the tap.
    fixed({{962, 455}, {911, 455}}, kCopper, false, true);
    flange({962, 455}, false);
    valve({938, 455}, kRed);
    fixed({{751, 455}, {663, 455}}, kCopper, true, true);
    fixed({{613, 500}, {613, 640}}, kCopper, true, false);
}

// The tray the loose pieces lie on, hooked to the side of the board.
void pipeTray(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    // It reaches nearly to the bottom of its picture: the long pipe lies right down to there.
    const Shape plate = rrect(6, 6, W - 6, H - 8, 26);
    const Shape face = rrect(22, 22, W - 22, H - 22, 16);
    panelBoard(cv, plate, face, creamFace(face));
    for (float y : {0.24f, 0.46f, 0.66f, 0.85f})
        cv.fill(rrect(30, H * y - 1.5f, W - 30, H * y + 1.5f, 1), withAlpha(kWoodDark, 0.35f));
}

// --- The wall --------------------------------------------------------------------------------
//
// Five chunks have fallen out of the plaster; each hole is the shape of its chunk at the
// chunk's target (room points), and each chunk is painted like the wall around it, so put back
// it shows only its cracks.

constexpr float kSkirting = 250; // the wall's foot in the wall panel

struct WallPiece {
    P target;
    float rx, ry; // shown units
};

const WallPiece& wallPiece(int k) {
    static const WallPiece pieces[] = {
        {{327, 314}, 44, 34}, {{273, 386}, 40, 32}, {{376, 493}, 46, 40},
        {{636, 546}, 48, 40}, {{597, 439}, 44, 38},
    };
    return pieces[std::clamp(k, 1, 5) - 1];
}

Shape holeShape(const Placed& r, int k) {
    const WallPiece& p = wallPiece(k);
    const P c = r.at(p.target);
    std::vector<P> pts;
    for (int i = 0; i < 9; ++i) {
        const float ang = (static_cast<float>(i) * 40 + 14 * scatter(k, i)) * 3.14159f / 180;
        const float m = 0.85f + 0.25f * scatter(k + 10, i);
        pts.push_back({c.x + p.rx * m * std::cos(ang), c.y + p.ry * m * std::sin(ang)});
    }
    return polygon(pts);
}

// The wall's paint inside `clip`, its faint pattern laid in room points so that it lines up
// between the wall and its chunks.
void paintWall(Canvas& cv, const Placed& r, const Shape& clip) {
    cv.fill(clip, kWallPaint);
    for (float y = kSkirting + 24; y < 800; y += 46) {
        std::vector<P> wave;
        for (float x = -160; x < 1200; x += 10)
            wave.push_back(r.at(x, y + 5 * std::sin(x * 0.05f + y)));
        cv.fill(intersect(polyline(wave, 2), clip), withAlpha(kWhite, 0.35f));
    }
}

void wallPieceRecipe(Canvas& cv, const Args& a) {
    const int k = a.empty() ? 1 : std::stoi(a[0]);
    const Placed r = place(cv, wallPiece(k).target);
    const Shape chunk = grow(holeShape(r, k), 3);
    paintWall(cv, r, chunk);
    // Only a hairline crack shows round it once it is back in, with a chipped edge here and
    // there, so the mended wall reads as the wall.
    cv.fill(intersect(ring(chunk, 4), chunk), withAlpha(mix(kWallPaint, kInk, 0.45f), 0.9f));
    for (int i = 0; i < 5; ++i) {
        const float ang = (static_cast<float>(i) * 72 + 30 * scatter(k + 20, i)) * 3.14159f / 180;
        const P c{(chunk.box.x0 + chunk.box.x1) / 2, (chunk.box.y0 + chunk.box.y1) / 2};
        const P at{c.x + (chunk.box.x1 - c.x) * 0.78f * std::cos(ang),
                   c.y + (chunk.box.y1 - c.y) * 0.78f * std::sin(ang)};
        cv.fill(intersect(circle(at, 3.5f), grow(chunk, -3)), withAlpha(hex(0xf2ebe1), 0.8f));
    }
}

// The cracks between the holes, in room points.
const std::vector<std::vector<P>>& wallCracks() {
    static const std::vector<std::vector<P>> cracks{
        {{327, 314}, {300, 350}, {273, 386}},
        {{273, 386}, {300, 430}, {330, 455}, {376, 493}},
        {{376, 493}, {440, 480}, {500, 452}, {597, 439}},
        {{597, 439}, {612, 480}, {636, 546}},
        {{636, 546}, {690, 560}, {730, 600}},
        {{327, 314}, {380, 300}, {430, 290}},
        {{597, 439}, {660, 420}, {720, 430}, {745, 470}},
        {{376, 493}, {400, 540}, {430, 590}},
        {{273, 386}, {230, 380}, {215, 352}},
        {{500, 452}, {520, 400}, {505, 360}},
    };
    return cracks;
}

void wallCloseUp(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth();
    const float foot = r.at(0, kSkirting).y;
    paintWall(cv, r, rrect(-2, -2, W + 2, foot + 2, 0));
    cv.fill(rrect(-2, -2, W + 2, 18, 0), hex(0x9fd6d6));
    cv.fill(rrect(-2, 18, W + 2, 22, 0), withAlpha(kInk, 0.25f));
    // The bathroom's checker floor the chunks have fallen onto, its skirting as in the room,
    // and crumbs of the wall's paint lying along its foot.
    checkerFloor(cv, r, kSkirting);
    body(cv, rrect(-8, foot - 18, W + 8, foot + 2, 0), hex(0x7fc1d9), 3);
    for (int i = 0; i < 14; ++i) {
        const P c = r.at(100 + 860 * scatter(80, i), kSkirting - 12 - 46 * scatter(81, i));
        const float s = 3 + 4 * scatter(82, i);
        std::vector<P> bit;
        for (int k = 0; k < 5; ++k) {
            const float ang = static_cast<float>(k) * 1.2566f + scatter(83, i);
            const float m = 0.7f + 0.3f * scatter(84, i * 5 + k);
            bit.push_back({c.x + s * m * std::cos(ang), c.y + s * 0.7f * m * std::sin(ang)});
        }
        body(cv, polygon(bit), mix(kWallPaint, kWhite, 0.3f), 2);
    }
    // Cracks first, the holes over them.
    std::vector<Shape> lines;
    for (const auto& c : wallCracks()) {
        std::vector<P> pts;
        for (P p : c)
            pts.push_back(r.at(p));
        lines.push_back(polyline(smooth(pts, 6), 3));
    }
    cv.fill(unite(lines), withAlpha(kInk, 0.85f));
    for (int k = 1; k <= 5; ++k)
        brickHole(cv, holeShape(r, k), 16);
}

// The fresh plaster that shows where the tool passes; it is shown 1.15 times its size at
// (481, 437), so its room points are mapped through that scale. It is smooth and paler than
// the paint, swept with the trowel's arcs, so every stroke shows as plaster spread over the
// cracks; its edge fades into the wall round it.
void plaster(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    constexpr float kScale = 1.15f;
    auto at = [&](float x, float y) {
        return P{((x - 481) / kScale * kSqueeze) + W / 2, H / 2 - (y - 437) / kScale};
    };
    auto blob = [&](float x, float y, float rx, float ry) {
        return ellipse(at(x, y), rx / kScale * kSqueeze, ry / kScale);
    };
    const Shape patch =
        unite({blob(487, 430, 300, 200), blob(320, 330, 130, 100), blob(640, 540, 140, 100),
               blob(300, 420, 110, 120), blob(470, 560, 200, 80)});
    // It ends above the skirting.
    const Shape wall = intersect(patch, rrect(-2, -2, W + 2, at(0, kSkirting + 20).y, 0));
    // Solid over everything it must cover; the soft rim lies outside the patch.
    const Shape soft = intersect(grow(wall, 5), rrect(8, 8, W - 8, H - 8, 0));
    const Color fresh = mix(kWallPaint, kWhite, 0.6f);
    cv.fill(soft, fresh, 14);
    // The trowel's sweeps, a shade darker than the plaster.
    for (int i = 0; i < 16; ++i) {
        const P c = at(200 + 560 * scatter(90, i), 260 + 380 * scatter(91, i));
        const float rr = 36 + 34 * scatter(92, i);
        cv.fill(intersect(polyline(arcPoints(c, rr, rr * 0.55f, 200, 330, 14), 3), grow(wall, -10)),
                withAlpha(mix(fresh, kWallPaint, 0.7f), 0.8f), 1.5f);
    }
}

// The plastering trowel, held by the end of its handle at the upper-right corner; its blade
// lies round the point 150 left of and below the finger, where the level marks what it has
// smoothed over.
void trowel(Canvas& cv, const Args&) {
    const float W = cv.shownWidth();
    const P corner{W - 12, 10}, probe{W - 150 * kSqueeze, 150};
    const float dx = probe.x - corner.x, dy = probe.y - corner.y, len = std::hypot(dx, dy);
    const P d{dx / len, dy / len}, n{-d.y, d.x};
    auto along = [&](float t, float s) {
        return P{corner.x + d.x * t + n.x * s, corner.y + d.y * t + n.y * s};
    };
    // The blade: a broad heel tapering to a point beyond the middle of the square.
    const Shape blade =
        polygon({along(120, -44), along(120, 44), along(200, 40), along(262, 0), along(200, -40)});
    shadow(cv, blade, 4);
    body(cv, blade, kChrome);
    cv.fill(intersect(polygon({along(200, -44), along(200, 44), along(270, 0)}), grow(blade, -2)),
            hex(0xe9ddcf));
    gloss(cv, blade);
    // The shank bends from the heel up to the handle, which ends at the finger.
    body(cv, polyline({along(128, 0), along(104, 0), along(88, 0)}, 9), kGrey, 3);
    body(cv, segment(along(16, 0), along(88, 0), 24), kWood);
    cv.fill(segment(along(22, -6), along(82, -6), 4), withAlpha(kWhite, 0.4f));
    body(cv, circle(along(12, 0), 8), kRed, 3);
}

// A round brush, solid to a crisp edge: the stamp that wipes the picture away and the square
// that marks what it reaches. A soft edge would leave a half-wiped rim along the stroke, which
// shows as a ghostly outline; solid, the stroke is cleanly wiped to its edge. Stamps are turned
// at random, so it is round in stored pixels rather than on screen.
void roundBrush(Canvas& cv, const Args&) {
    cv.setShownScale(1);
    const float W = static_cast<float>(cv.width()), H = static_cast<float>(cv.height());
    const P c{W / 2, H / 2};
    const float R = std::min(W, H) / 2 - 1;
    cv.fill(circle(c, R - 1), kWhite);
}

// --- The floor -------------------------------------------------------------------------------
//
// The floor seen from above and in front: column lines meeting far above the panel and rows
// growing towards the front. The six new tiles fill the cells of two columns and three rows
// that their targets are the middles of.

constexpr float kRows[] = {428.7f, 383.7f, 326.7f, 254.4f, 162.7f, 46.4f, -101.0f};
constexpr int kPatchRow = 2; // the first row of the patch in kRows
constexpr P kTileTargets[] = {{439, 289}, {667, 292}, {417, 208},
                              {677, 209}, {389, 103}, {696, 106}};

// Column line k (0 runs between the patch's two columns) at room height y.
float columnX(int k, float y) {
    return 537.5f + 0.055f * y + static_cast<float>(k) * (328 - 0.39f * y);
}

// The cell of row `row` (into kRows) between column lines k and k + 1, in shown units.
Shape cellShape(const Placed& r, int row, int k) {
    const float yt = kRows[row], yb = kRows[row + 1];
    return polygon({r.at(columnX(k, yt), yt), r.at(columnX(k + 1, yt), yt),
                    r.at(columnX(k + 1, yb), yb), r.at(columnX(k, yb), yb)});
}

Color tileColour(int row, int k) {
    return (row + k) % 2 ? kFloorB : kFloorA;
}

// One glazed tile filling its cell, with a little star in the middle.
void glazedTile(Canvas& cv, const Shape& cell, Color c) {
    cv.fill(cell, vgrad(cell.box.y0, mix(c, kWhite, 0.3f), cell.box.y1, c));
    const P m{(cell.box.x0 + cell.box.x1) / 2, (cell.box.y0 + cell.box.y1) / 2};
    const float s = (cell.box.y1 - cell.box.y0) * 0.16f;
    std::vector<P> star;
    for (int i = 0; i < 8; ++i) {
        const float ang = static_cast<float>(i) * 0.785f;
        const float rr = i % 2 ? s * 0.4f : s;
        star.push_back({m.x + rr * 1.8f * std::cos(ang), m.y + rr * std::sin(ang)});
    }
    cv.fill(intersect(polygon(star), cell), withAlpha(kWhite, 0.7f));
    cv.fill(intersect(ring(cell, 2.5f), cell), withAlpha(kInk, 0.55f));
}

Shape patchShape(const Placed& r) {
    return polygon({r.at(columnX(-1, kRows[kPatchRow]), kRows[kPatchRow]),
                    r.at(columnX(1, kRows[kPatchRow]), kRows[kPatchRow]),
                    r.at(columnX(1, kRows[kPatchRow + 3]), kRows[kPatchRow + 3]),
                    r.at(columnX(-1, kRows[kPatchRow + 3]), kRows[kPatchRow + 3])});
}

// floor_close_up old|cement: the panel as it starts (the patch's tiles broken out down to the
// bare floor, the broken pieces lie on it as their own sprites) and the same panel with the
// patch spread with cement, which shows where the tool wipes the first away.
void floorCloseUp(Canvas& cv, const Args& a) {
    const bool cement = !a.empty() && a[0] == "cement";
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    // The frame's foot is a thin rim at the very bottom: the hammer hangs down to the screen's
    // edge from its home, and its head stops at that rim instead of running past the frame.
    const Shape frame = rrect(8, 8, W - 8, H - 5, 30);
    const Shape inner = panelBoard(cv, frame, rrect(28, 28, W - 28, H - 13, 18), solid(kWallTile));
    const float wallFoot = r.at(0, kRows[0]).y;
    tiles(cv, intersect(rrect(0, 0, W, wallFoot, 0), inner), 40);
    body(cv, intersect(rrect(-4, wallFoot - 16, W + 4, wallFoot + 2, 0), inner), hex(0x5fb3ea), 3);
    // The end of the tub at the right, a towel over its rim.
    const Shape tub = intersect(boxShape(r.at(860, 600), r.at(1040, 410), 18), inner);
    shadow(cv, tub, 6);
    body(cv, tub, kPorcelain);
    body(cv, intersect(boxShape(r.at(848, 616), r.at(1040, 590), 10), inner), kPorcelain, 3);
    const Shape towel = boxShape(r.at(880, 604), r.at(960, 470), 8);
    body(cv, towel, kCoral);
    for (float y : {500.0f, 488.0f})
        cv.fill(intersect(boxShape(r.at(870, y + 3), r.at(970, y - 3)), towel),
                withAlpha(kWhite, 0.85f));
    for (int row = 0; row + 1 < 7; ++row)
        for (int k = -4; k < 4; ++k) {
            const bool patch = row >= kPatchRow && row < kPatchRow + 3 && (k == -1 || k == 0);
            if (patch) continue;
            glazedTile(cv, intersect(cellShape(r, row, k), inner), tileColour(row, k));
        }
    const Shape patch = intersect(patchShape(r), inner);
    if (cement) {
        cv.fill(patch, vgrad(patch.box.y0, hex(0xc9c6c0), patch.box.y1, hex(0xb3afa8)));
        for (int i = 0; i < 14; ++i) {
            const P c{patch.box.x0 + (patch.box.x1 - patch.box.x0) * scatter(95, i),
                      patch.box.y0 + (patch.box.y1 - patch.box.y0) * scatter(96, i)};
            const float rr = 30 + 40 * scatter(97, i);
            cv.fill(
                intersect(polyline(arcPoints(c, rr, rr * 0.4f, 200, 330, 12), 3), grow(patch, -4)),
                withAlpha(kWhite, 0.35f));
        }
    } else {
        // Bare screed with the combed ridges of old tile glue.
        cv.fill(patch, vgrad(patch.box.y0, hex(0xa89580), patch.box.y1, hex(0x8f7c68)));
        for (float y = patch.box.y0 + 10; y < patch.box.y1; y += 14) {
            std::vector<P> ridge;
            for (float x = patch.box.x0; x < patch.box.x1; x += 12)
                ridge.push_back({x, y + 3 * std::sin(x * 0.08f + y)});
            cv.fill(intersect(polyline(ridge, 2.5f), patch), withAlpha(hex(0x6f5e4e), 0.6f));
        }
    }
    cv.fill(intersect(ring(patch, 3), grow(patch, 1)), withAlpha(kInk, 0.7f));
    cv.fill(ring(inner, 3), kInk);
}

// new_tile K: the new tile for cell K (1..6: left then right, rows from the back), drawn
// where its target puts it.
void newTile(Canvas& cv, const Args& a) {
    const int k = std::clamp(a.empty() ? 1 : std::stoi(a[0]), 1, 6) - 1;
    const Placed r = place(cv, kTileTargets[k]);
    const int row = kPatchRow + k / 2, col = k % 2 - 1;
    glazedTile(cv, cellShape(r, row, col), tileColour(row, col));
}

// The tile hammer: held at the top of its handle, the head 350 below, where it strikes.
void tileHammer(Canvas& cv, const Args&) {
    const float W = cv.shownWidth();
    const float cx = W / 2;
    body(cv, rrect(cx - 9, 70, cx + 9, 280, 5), kWood);
    cv.fill(rrect(cx - 5, 80, cx - 2, 270, 1.5f), withAlpha(kWhite, 0.4f));
    const Shape grip = rrect(cx - 13, 8, cx + 13, 96, 11);
    body(cv, grip, kRed);
    for (float y : {28.0f, 50.0f, 72.0f})
        cv.fill(rrect(cx - 11, y - 1.5f, cx + 11, y + 1.5f, 1), withAlpha(kInk, 0.35f));
    // The head ends a little above the picture's foot: hung at its home the picture reaches
    // just past the screen's bottom edge, and the head stops at that edge.
    const Shape head =
        unite(rrect(cx - 52, 266, cx + 52, 336, 10), rrect(cx - 56, 280, cx + 56, 324, 8));
    shadow(cv, head, 3);
    body(cv, head, kGrey);
    cv.fill(rrect(cx - 44, 274, cx + 44, 284, 4), withAlpha(kWhite, 0.45f));
    cv.fill(rrect(cx - 52, 324, cx + 52, 336, 6), withAlpha(kInk, 0.2f));
}

// The steel band round the hammer's handle, a child sprite of it.
void hammerBand(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const Shape band = rrect(4, 4, W - 4, H - 6, 5);
    body(cv, band, kChrome, 3);
    cv.fill(rrect(8, H * 0.3f, W - 8, H * 0.3f + 3, 1.5f), withAlpha(kWhite, 0.8f));
}

// A soft puff of dust, light so the emitter tints it.
void dustPuff(Canvas& cv, const Args&) {
    const float H = static_cast<float>(cv.height());
    cv.setShownScale(kSqueeze * H / static_cast<float>(cv.width()));
    const float W = cv.shownWidth();
    const P c{W / 2, H / 2};
    const float R = std::min(W, H) / 2;
    cv.fill(circle(c, R), radial(c, R, withAlpha(kWhite, 0.9f), withAlpha(kWhite, 0)));
    for (int i = 0; i < 3; ++i) {
        const P p{c.x + R * 0.3f * std::cos(static_cast<float>(i) * 2.1f),
                  c.y + R * 0.3f * std::sin(static_cast<float>(i) * 2.1f)};
        cv.fill(circle(p, R * 0.45f),
                radial(p, R * 0.45f, withAlpha(kWhite, 0.6f), withAlpha(kWhite, 0)));
    }
}

// --- The toilet ------------------------------------------------------------------------------
//
// The toilet seen close up from above, the bowl open: its inside is an ellipse in room points.

constexpr P kBowl{562, 335};
constexpr float kBowlRx = 200, kBowlRy = 125; // room points

Shape bowlInside(const Placed& r, float shrink = 0) {
    return ellipse(r.at(kBowl), (kBowlRx - shrink) * kSqueeze, kBowlRy - shrink);
}

void toiletCloseUp(Canvas& cv, const Args&) {
    const Placed r = place(cv, {512, 384});
    const float W = cv.shownWidth();
    auto box = [&](float x0, float y0, float x1, float y1, float rad = 0) {
        return boxShape(r.at(x0, y0), r.at(x1, y1), rad);
    };
    const float foot = r.at(0, 200).y;
    tiles(cv, rrect(-2, -2, W + 2, foot, 0), 46);
    // The room's own checker floor, close up.
    checkerFloor(cv, r, 200);
    body(cv, rrect(-8, foot - 16, W + 8, foot + 2, 0), hex(0x7fc1d9), 3);
    // The cistern and the lid raised against it.
    const Shape cistern = box(380, 760, 744, 560, 18);
    shadow(cv, cistern, 6);
    body(cv, cistern, kPorcelain);
    body(cv, ellipse(r.at(562, 720), 34, 12), kChrome, 3);
    const Shape lid = ellipse(r.at(562, 560), 215 * kSqueeze, 70);
    body(cv, lid, kSeat);
    cv.fill(ring(ellipse(r.at(562, 560), 190 * kSqueeze, 56), 3), withAlpha(kGrout, 0.7f));
    // The pedestal, the seat and the bowl.
    const Shape pedestal = polygon({r.at(462, 200), r.at(662, 200), r.at(640, 40), r.at(484, 40)});
    shadow(cv, pedestal, 6);
    body(cv, pedestal, kPorcelain);
    const Shape seat = ellipse(r.at(kBowl.x, kBowl.y - 4), 262 * kSqueeze, 168);
    shadow(cv, seat, 8);
    body(cv, seat, kSeat);
    cv.fill(ring(ellipse(r.at(kBowl.x, kBowl.y - 4), 236 * kSqueeze, 148), 3),
            withAlpha(kGrout, 0.6f));
    gloss(cv, seat);
    const Shape inside = bowlInside(r);
    outlined(cv, grow(inside, 10), solid(kPorcelain), 3);
    cv.fill(inside, vgrad(inside.box.y0, hex(0xe4eef3), inside.box.y1, kPorcelain));
    cv.fill(ring(inside, 3), kInk);
    const Shape water = ellipse(r.at(kBowl.x, kBowl.y - 50), 110 * kSqueeze, 50);
    cv.fill(water, vgrad(water.box.y0, hex(0xa9def5), water.box.y1, kWater));
    cv.fill(ring(water, 2.5f), withAlpha(hex(0x5fb3ea), 0.8f));
    cv.fill(ellipse(r.at(kBowl.x - 40, kBowl.y - 40), 30, 6), withAlpha(kWhite, 0.7f));
}

// The cleaner poured under the rim: a see-through gel over the inside of the bowl, with runs
// from the rim, shown over the stains as it is poured.
void cleanerGel(Canvas& cv, const Args&) {
    const Placed r = place(cv, {566, 327});
    const Shape inside = bowlInside(r, 4);
    std::vector<Shape> runs{inside};
    for (int i = 0; i < 7; ++i) {
        const float t = 0.15f + 0.7f * static_cast<float>(i) / 6;
        const float x = kBowl.x - kBowlRx * 0.8f + 2 * kBowlRx * 0.8f * t;
        const float len = 50 + 40 * scatter(99, i);
        runs.push_back(segment(r.at(x, kBowl.y + 110), r.at(x, kBowl.y + 110 - len), 16));
    }
    const Shape gel = intersect(unite(runs), inside);
    cv.fill(gel, withAlpha(hex(0x4f9fe8), 0.5f));
    cv.fill(intersect(ring(inside, 14), inside), withAlpha(hex(0x3f7fd0), 0.35f), 8);
    for (int i = 0; i < 16; ++i) {
        const P c =
            r.at(kBowl.x - 160 + 320 * scatter(101, i), kBowl.y - 90 + 180 * scatter(102, i));
        cv.fill(intersect(ring(circle(c, 4 + 5 * scatter(103, i)), 1.5f), inside),
                withAlpha(kWhite, 0.8f));
    }
}

// Stains in the bowl: limescale and grime, yellow-brown.
void bowlStain(Canvas& cv, const Args& a) {
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    smudge(cv, n + 120, mix(hex(0xb8863b), kInk, 0.25f + 0.1f * static_cast<float>(n % 2)));
}

// Insects seen from above: each fills its picture, legs and all.
void bug(Canvas& cv, const Args& a) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const int n = a.empty() ? 1 : std::stoi(a[0]);
    const P c{W / 2, H / 2 + 3};
    const float s = std::min(W, H) / 64;
    auto legs = [&](float len, float spread) {
        for (int side : {-1, 1})
            for (int i = 0; i < 3; ++i) {
                const float y = c.y - 8 * s + 9 * s * static_cast<float>(i);
                const P hip{c.x + static_cast<float>(side) * 8 * s, y};
                const P knee{hip.x + static_cast<float>(side) * len * s * 0.6f,
                             y - spread * s * static_cast<float>(1 - i)};
                const P tip{knee.x + static_cast<float>(side) * len * s * 0.4f,
                            knee.y + 5 * s * static_cast<float>(i - 1) + 3 * s};
                cv.fill(polyline({hip, knee, tip}, 2.5f * s), kInk);
            }
    };
    auto eyes = [&](P head, float r) {
        for (float e : {-1.0f, 1.0f}) {
            cv.fill(circle({head.x + e * r * 0.45f, head.y - r * 0.1f}, r * 0.3f), kWhite);
            cv.fill(circle({head.x + e * r * 0.45f, head.y - r * 0.05f}, r * 0.16f), kInk);
        }
    };
    switch ((n - 1) % 5) {
    case 0: { // a ladybird
        legs(16, 4);
        const P head{c.x, c.y - 17 * s};
        body(cv, circle(head, 8 * s), kInk, 2.5f);
        eyes(head, 8 * s);
        const Shape shell = ellipse(c, 17 * s, 19 * s);
        body(cv, shell, kRed);
        cv.fill(rrect(c.x - 1.2f * s, c.y - 19 * s, c.x + 1.2f * s, c.y + 19 * s, 1), kInk);
        for (auto [dx, dy] : {std::pair{-8.0f, -6.0f}, {8.0f, -6.0f}, {-9.0f, 7.0f}, {9.0f, 7.0f}})
            cv.fill(circle({c.x + dx * s, c.y + dy * s}, 3.5f * s), kInk);
        break;
    }
    case 1: { // a green beetle
        legs(17, 5);
        const P head{c.x, c.y - 19 * s};
        body(cv, ellipse(head, 8 * s, 6 * s), kGreenDark, 2.5f);
        eyes(head, 7 * s);
        const Shape shell = ellipse({c.x, c.y + 3 * s}, 14 * s, 20 * s);
        body(cv, shell, kGreen);
        cv.fill(rrect(c.x - 1 * s, c.y - 14 * s, c.x + 1 * s, c.y + 22 * s, 1),
                withAlpha(kInk, 0.7f));
        gloss(cv, shell);
        break;
    }
    case 2: { // an ant
        legs(18, 6);
        for (auto [dy, rx, ry] :
             {std::tuple{-18.0f, 7.0f, 7.0f}, {-4.0f, 5.0f, 7.0f}, {14.0f, 10.0f, 12.0f}})
            body(cv, ellipse({c.x, c.y + dy * s}, rx * s, ry * s), kWoodDark, 2.5f);
        eyes({c.x, c.y - 18 * s}, 7 * s);
        for (float e : {-1.0f, 1.0f})
            cv.fill(
                polyline({{c.x + e * 3 * s, c.y - 24 * s}, {c.x + e * 9 * s, c.y - 30 * s}}, 2 * s),
                kInk);
        break;
    }
    case 3: { // a fly with its wings
        legs(13, 3);
        for (float e : {-1.0f, 1.0f})
            outlined(cv,
                     rotated(ellipse({c.x + e * 14 * s, c.y - 2 * s}, 13 * s, 7 * s),
                             {c.x + e * 14 * s, c.y - 2 * s}, e * -25),
                     solid(withAlpha(hex(0xdff3ff), 0.9f)), 2.5f);
        body(cv, ellipse({c.x, c.y + 6 * s}, 9 * s, 13 * s), kGrey);
        const P head{c.x, c.y - 12 * s};
        body(cv, circle(head, 8 * s), mix(kGrey, kInk, 0.3f), 2.5f);
        for (float e : {-1.0f, 1.0f})
            cv.fill(circle({head.x + e * 4.5f * s, head.y - 1 * s}, 3.5f * s), kRed);
        break;
    }
    default: { // a little spider
        for (int side : {-1, 1})
            for (int i = 0; i < 4; ++i) {
                const float ang = (static_cast<float>(side) > 0 ? 0 : 180) +
                                  static_cast<float>(side) * (-45 + 30 * static_cast<float>(i));
                const float ar = ang * 3.14159f / 180;
                const P knee{c.x + 16 * s * std::cos(ar), c.y + 16 * s * std::sin(ar) - 6 * s};
                const P tip{c.x + 27 * s * std::cos(ar), c.y + 26 * s * std::sin(ar) + 2 * s};
                cv.fill(polyline({c, knee, tip}, 2.5f * s), kInk);
            }
        body(cv, circle({c.x, c.y + 5 * s}, 11 * s), kPurple);
        const P head{c.x, c.y - 9 * s};
        body(cv, circle(head, 7 * s), mix(kPurple, kInk, 0.2f), 2.5f);
        eyes(head, 8 * s);
        break;
    }
    }
}

// The cleaner bottle, held at its lower-right corner: the pour square lies 150 .. 200 above
// the finger and up to 50 to its left, where its bent nozzle is.
void cleanerBottle(Canvas& cv, const Args&) {
    const float W = cv.shownWidth(), H = static_cast<float>(cv.height());
    const float nx = W - 25 * kSqueeze, ny = H - 175; // the pour square's middle
    const Shape bodyShape = unite(
        rrect(6, H - 116, W - 6, H - 8, 18),
        polygon({{14, H - 108}, {W - 14, H - 108}, {W * 0.62f, H - 146}, {W * 0.38f, H - 146}}));
    // The neck rises from the shoulder and bends over to the nozzle.
    const P neck0{W * 0.5f, H - 140}, neck1{W * 0.5f, ny - 14}, tip{nx, ny + 10};
    body(cv, polyline({neck0, neck1, {nx - 10, ny - 18}, tip}, 16), kWhite, 3);
    body(cv, rotated(rrect(tip.x - 8, tip.y - 6, tip.x + 8, tip.y + 12, 4), tip, -30), kRed, 2.5f);
    body(cv, rrect(W * 0.5f - 14, H - 158, W * 0.5f + 14, H - 136, 5), kRed, 3);
    body(cv, bodyShape, kBlue);
    const Shape label = rrect(16, H - 92, W - 16, H - 28, 8);
    body(cv, label, kWhite, 2.5f);
    cv.fill(circle({W / 2, H - 60}, 14), kSky);
    cv.fill(polygon({{W / 2, H - 76}, {W / 2 + 9, H - 58}, {W / 2, H - 48}, {W / 2 - 9, H - 58}}),
            kBlue);
    cv.fill(rrect(14, H - 106, 22, H - 16, 3), withAlpha(kWhite, 0.45f));
}

// The toilet brush, held at the top of its handle: the scrub square lies 150 .. 200 below the
// finger and up to 50 to its right, on the bristles.
void toiletBrush(Canvas& cv, const Args&) {
    const float W = cv.shownWidth();
    const P top{W / 2, 4}, head{W / 2 + 25 * kSqueeze, 176};
    body(cv, segment({top.x, top.y + 8}, {head.x - 4, head.y - 20}, 12), kGreen);
    body(cv, circle({top.x, top.y + 8}, 7), kGreenDark, 3);
    std::vector<Shape> tufts{ellipse(head, 24, 22)};
    for (int i = 0; i < 12; ++i) {
        const float ang = static_cast<float>(i) * 0.5236f;
        tufts.push_back(circle({head.x + 21 * std::cos(ang), head.y + 19 * std::sin(ang)}, 5));
    }
    const Shape bristles = unite(tufts);
    body(cv, bristles, kWhite, 3);
    for (int i = 0; i < 10; ++i) {
        const float ang = static_cast<float>(i) * 0.628f;
        cv.fill(segment(head, {head.x + 20 * std::cos(ang), head.y + 18 * std::sin(ang)}, 1.5f),
                withAlpha(kGrey, 0.8f));
    }
    body(cv, rrect(head.x - 8, head.y - 34, head.x + 8, head.y - 18, 4), kGreenDark, 2.5f);
}

const Recipes kRecipes{
    {"pipe_board", pipeBoard},
    {"pipe_tray", pipeTray},
    {"pipe_piece", pipePieceRecipe},
    {"wall_close_up", wallCloseUp},
    {"wall_piece", wallPieceRecipe},
    {"plaster", plaster},
    {"trowel", trowel},
    {"round_brush", roundBrush},
    {"floor_close_up", floorCloseUp},
    {"new_tile", newTile},
    {"tile_hammer", tileHammer},
    {"hammer_band", hammerBand},
    {"dust_puff", dustPuff},
    {"toilet_close_up", toiletCloseUp},
    {"cleaner_gel", cleanerGel},
    {"bowl_stain", bowlStain},
    {"bug", bug},
    {"cleaner_bottle", cleanerBottle},
    {"toilet_brush", toiletBrush},
};

} // namespace
} // namespace art
