// What every picture recipe shares: the palette, the outlined look, lettering and buttons, the
// outdoor scenery, the helpers that line a picture up with the room it is put in, and the
// table that maps a manifest recipe name to the function drawing it.
#pragma once

#include "tools/canvas.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace art {

// --- Palette: soft, warm, one outline colour for everything ---------------------------------

inline const Color kInk = hex(0x4a3b4f);
inline const Color kWhite = hex(0xffffff);
inline const Color kCream = hex(0xfff4dc);
inline const Color kGreen = hex(0x7ccf6b);
inline const Color kGreenDark = hex(0x4f9e4f);
inline const Color kLeaf = hex(0x9ad86f);
inline const Color kSky = hex(0xbfe8fb);
inline const Color kSkyTop = hex(0x7fc6ef);
inline const Color kYellow = hex(0xffd45e);
inline const Color kOrange = hex(0xffa64d);
inline const Color kCoral = hex(0xff8a7a);
inline const Color kRed = hex(0xf06a6a);
inline const Color kPink = hex(0xf9a8c9);
inline const Color kPurple = hex(0xb48fe0);
inline const Color kBlue = hex(0x5fb3ea);
inline const Color kWater = hex(0x8fd8f4);
inline const Color kWood = hex(0xd89d63);
inline const Color kWoodDark = hex(0xa56f43);
inline const Color kStone = hex(0xc9d3dc);
inline const Color kGrey = hex(0xa9b4bd);
inline const Color kSoil = hex(0x9a6b4a);
inline const Color kSkin = hex(0xffd3b2);
inline const Color kHair = hex(0x8a5a3c);

inline constexpr float kLine = 4;

inline constexpr float kPi = 3.14159265f;

// Every screen but the splash is a layer drawn 0.8 wide, so pictures are drawn in shown units
// (see Canvas::setShownScale) unless their recipe says otherwise.
inline constexpr float kSqueeze = 0.8f;

// A palette colour by its manifest name ("green", "red", ...); green for any other.
Color named(const std::string& name);

// --- Recipes and their table ----------------------------------------------------------------

using Args = std::vector<std::string>;
using Recipe = void (*)(Canvas&, const Args&);

// Each recipe file registers its own table with one of these at namespace scope, so a new
// screen or level is one more file, listed in tools/CMakeLists.txt, and no table to edit.
struct Recipes {
    Recipes(std::initializer_list<std::pair<const char*, Recipe>> table);
};

// Every registered recipe by name, and the names two files both registered.
const std::map<std::string, Recipe>& allRecipes();
const std::vector<std::string>& recipesNamedTwice();

// The words of `a` from `from` on, joined by spaces (a caption's text).
std::string joined(const Args& a, std::size_t from);
// Word `i` of `a` as a number (a picture's "K"), `fallback` when it is not given.
int number(const Args& a, std::size_t i, int fallback = 1);

// --- Drawing helpers ------------------------------------------------------------------------

Paint shade(Color c, const Shape& s);
void outlined(Canvas& cv, const Shape& s, const Paint& p, float line = kLine);
void body(Canvas& cv, const Shape& s, Color c, float line = kLine);
void shadow(Canvas& cv, const Shape& s, float dy, float alpha = 0.22f);
// A soft highlight across the upper part of a shape.
void gloss(Canvas& cv, const Shape& s);
// White lettering with an ink edge, the look of every caption in the game.
void lettering(Canvas& cv, const std::string& s, P c, float h, Color fill = kWhite,
               Color edge = kInk);
float fitHeight(const std::string& s, float maxW, float maxH);
// A white icon with an ink edge on a button face.
void icon(Canvas& cv, const Shape& s, float edge = 3);

struct Round {
    P c;
    float r;
};
// A round button face filling the picture; returns where it is.
Round roundButton(Canvas& cv, Color c);
Shape pillShape(Canvas& cv);

void woodPlate(Canvas& cv, const Shape& plate);
// Every close-up panel's board, tray and sheet is framed alike, as the popups are: a wooden
// plate with its face `rim` in from the edge, inside an ink line, painted with `face`. Returns
// the face, for the panel to draw on.
Shape panelBoard(Canvas& cv, const Shape& board, float rim, const Paint& face);
// The same with the face given, for a rim wider on some sides than on others.
Shape panelBoard(Canvas& cv, const Shape& board, const Shape& inside, const Paint& face);
// The plain face of a board: cream paper, a shade darker at the foot.
Paint creamFace(const Shape& face);
void leafSprig(Canvas& cv, P at, float size, float angle);
// The white frame round a window's glass, 10 wide, with a bar down its middle and, `crossed`,
// one across.
void windowFrame(Canvas& cv, const Shape& glass, bool crossed);
// A curtain beside a window, gathered in at its tie a little over halfway down: it hangs at
// `x`, on the left of the glass for `side` -1 and on the right for 1.
struct Curtain {
    Shape shape;
    float tie;
};
Curtain tiedCurtain(const Box& glass, float x, float side);
// The arrow pointing right on a round button's face, for icon().
Shape arrowIcon(const Round& b);

// --- Small shapes ---------------------------------------------------------------------------

// A point at `deg` degrees from `c` (0 to the right, 90 straight down, as arcPoints).
P polar(P c, float r, float deg);
// A star of `points` points, its inner corners at `inner` times `r`, the first point at `turn`.
Shape starShape(P c, float r, float inner, int points = 5, float turn = -90);
// A heart about 2s wide, its point down.
Shape heartShape(P c, float s);
// A pointed leaf from `base`, `len` long, turned `deg` (0 points right).
Shape leafShape(P base, float len, float deg, float width = 0.45f);
// That leaf outlined, with its middle vein.
void leaf(Canvas& cv, P base, float len, float deg, Color c, float line);
// A round water drop with its light.
void waterDrop(Canvas& cv, P c, float r, float alpha = 1);
// A four-pointed sparkle, the shine of something clean.
void sparkle(Canvas& cv, P c, float r);

// --- Scenery --------------------------------------------------------------------------------

void sky(Canvas& cv, float horizon);
// The sun, drawn this one way wherever it shows: a soft glow, twelve short rays and a yellow
// disc of radius r, its lines thinner when it is small; its rays reach about 1.8 r out. `kx`
// stretches it across, for a picture the screen shows narrower than it is stored, and `turn`
// turns it with the picture it is part of.
void sun(Canvas& cv, P c, float r, float kx = 1,
         const std::function<Shape(const Shape&)>& turn = nullptr);
// The disc and its rays, for whatever is cut round the sun (a sticker's edge).
Shape sunShape(P c, float r, float kx = 1);
void cloudShape(Canvas& cv, P o, float s, float alpha = 1);
void hills(Canvas& cv, float y, Color back, Color front);
void lawn(Canvas& cv, float y);
void tree(Canvas& cv, P base, float s);
void pond(Canvas& cv, P c, float rx, float ry);
void cottage(Canvas& cv, P base, float s);
void flower(Canvas& cv, P head, float r, Color petals);
void stemWithLeaves(Canvas& cv, P bottom, P top, float w);
// Clipped foliage (a hedge, a trimmed bush, a topiary figure): the shape with a scalloped edge
// of leaves, tufts of lighter leaves over it and a darker underside. No shine, which would make
// it read as glass or a sweet. `leaf` is the size of one tuft; `seed` varies the scallops.
void foliage(Canvas& cv, const Shape& s, Color c, int seed, float leaf = 7);

// --- Lining pictures up with a room ---------------------------------------------------------
//
// Pictures that must line up with a room or a panel take their places from tables in room
// points (y up), the same points the level puts its sprites at.

// Maps room points into a picture whose sprite stands at `centre`.
struct Placed {
    P centre;
    float w = 0, h = 0; // stored size
    P at(float x, float y) const {
        return {(x - centre.x + w / 2) * kSqueeze, centre.y + h / 2 - y};
    }
    P at(P p) const { return at(p.x, p.y); }
};

Placed place(Canvas& cv, P centre);
Shape boxShape(P a, P b, float radius = 0);

// A fixed scatter in 0..1, so the hand-drawn wobble of dirt is the same on every build.
float scatter(int i, int k);
// A used tissue, crumpled: a ragged blob of `points` corners round `c`, about `size` across,
// its wobble made from `seed`, three creases over it.
void crumpledTissue(Canvas& cv, P c, float size, int seed, int points);

// Catmull-Rom through the points: wires and cracks are given by a few points each.
std::vector<P> smooth(const std::vector<P>& pts, int steps = 10);

Shape scaledAbout(const Shape& s, P c, float k);

// A dark stain filling the picture, a different blob for each number.
void smudge(Canvas& cv, int n, Color dark);

// Draws a figure part by part, or only its silhouette: the grey outline that shows where the
// figure belongs is made from the very same parts, so it always matches.
class Pen {
  public:
    Pen(Canvas& cv, P pivot, float turn, bool silhouette, float size = 1)
        : cv_(cv), pivot_(pivot), turn_(turn), size_(size), silhouette_(silhouette) {}
    Shape t(const Shape& s) const {
        const Shape sized = size_ == 1 ? s : scaledAbout(s, pivot_, size_);
        return turn_ == 0 ? sized : rotated(sized, pivot_, turn_);
    }
    void part(const Shape& s, Color c, float line = 3) {
        if (silhouette_)
            outline_.push_back(grow(t(s), line));
        else
            body(cv_, t(s), c, line);
    }
    void detail(const Shape& s, Color c) {
        if (!silhouette_) cv_.fill(t(s), c);
    }
    void finish() {
        if (!silhouette_ || outline_.empty()) return;
        const Shape all = unite(outline_);
        cv_.fill(all, withAlpha(hex(0x5d5a66), 0.35f));
        cv_.fill(intersect(ring(all, 5), all), withAlpha(kInk, 0.5f));
    }

  private:
    Canvas& cv_;
    P pivot_;
    float turn_, size_;
    bool silhouette_;
    std::vector<Shape> outline_;
};

// A belonging's recipe is asked for "outline" (its grey place) or "loose" (lying about).
bool isOutline(const Args& a);
bool isLoose(const Args& a);

// Draws a figure with the pen, centred on the point.
using Figure = void (*)(Pen&, P);
// One of a room's belongings: how it is drawn, and how it lies about (degrees clockwise).
struct Belonging {
    Figure draw;
    float turn;
};
// The recipe "NAME K [loose|outline]": belonging K standing in its place, lying about, or its
// grey outline.
void figureRecipe(Canvas& cv, const Args& a, const Belonging& (*of)(int k));

} // namespace art
