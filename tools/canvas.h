// A small vector canvas for the asset tools: shapes are signed distance functions (negative
// inside, in pixels), which gives every edge the same one-pixel anti-aliasing and makes
// outlines, unions and cut-outs one line each. Picture coordinates: origin top left, y down.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct P {
    float x = 0, y = 0;
};

// Straight (not premultiplied) colour, components 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

Color hex(std::uint32_t rgb, float alpha = 1);
Color mix(Color a, Color b, float t);
Color withAlpha(Color c, float a);

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct Shape {
    Box box; // where the shape can have coverage
    std::function<float(P)> d;
};

Shape circle(P c, float r);
Shape ellipse(P c, float rx, float ry);
Shape rrect(float x0, float y0, float x1, float y1, float radius);
Shape polygon(std::vector<P> pts);
Shape segment(P a, P b, float width);
Shape polyline(std::vector<P> pts, float width);
// Points along an elliptic arc; angles in degrees, 0 to the right, 90 straight down.
std::vector<P> arcPoints(P c, float rx, float ry, float a0, float a1, int n = 24);

Shape unite(const Shape& a, const Shape& b);
Shape unite(const std::vector<Shape>& shapes);
Shape subtract(const Shape& a, const Shape& b);
Shape intersect(const Shape& a, const Shape& b);
Shape grow(const Shape& s, float by); // negative shrinks
Shape ring(const Shape& s, float width);
Shape moved(const Shape& s, float dx, float dy);
Shape rotated(const Shape& s, P pivot, float degrees); // clockwise on screen
Shape mirroredX(const Shape& s, float axis);

using Paint = std::function<Color(P)>;
Paint solid(Color c);
Paint vgrad(float y0, Color c0, float y1, Color c1);
Paint radial(P c, float r, Color c0, Color c1);

// Text in the tools' own stroke font: capitals, digits and a little punctuation.
Shape text(const std::string& s, P centre, float height, float stroke);
float textWidth(const std::string& s, float height);

// The sides of a picture, as bits, for the edges a picture is meant to be cut at.
enum Edge : unsigned {
    kLeftEdge = 1,
    kTopEdge = 2,
    kRightEdge = 4,
    kBottomEdge = 8,
    kAllEdges = 15,
};

// The edges on which straight RGBA pixels have a pixel drawn solidly enough to show (alpha 64
// or more): a drawing that runs off its canvas and is cut flat there.
unsigned edgesDrawnOn(const std::vector<std::uint8_t>& rgba, int w, int h);
// "left, top" and so on; empty for none.
std::string edgeNames(unsigned edges);

class Canvas {
  public:
    Canvas(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }

    // A picture the game shows k times as wide as it is stored (the rooms' squeezed layer) is
    // drawn in shown units: x runs 0 .. shownWidth(), so round things stay round on screen. A
    // picture the game turns a quarter turn inside that layer is squeezed along its height
    // instead, which `ky` gives.
    void setShownScale(float kx, float ky = 1) { sx_ = kx, sy_ = ky; }
    float shownWidth() const { return static_cast<float>(w_) * sx_; }
    float shownHeight() const { return static_cast<float>(h_) * sy_; }

    // Draws what follows k times its size about the picture's middle: a drawing made for a
    // larger picture kept clear of the edges, its lines thinned to match.
    void zoom(float k) { zoom_ = k; }

    // `soft` widens the edge ramp (1 = crisp anti-aliasing; larger for shadows and glows).
    void fill(const Shape& s, const Paint& p, float soft = 1);
    void fill(const Shape& s, Color c, float soft = 1) { fill(s, solid(c), soft); }
    // Keeps only what lies inside `s` (a mask with the same soft edge as fill).
    void keepOnly(const Shape& s);

    // A picture that is meant to be cut by its frame (a backdrop, a pipe that carries on into
    // the next one) says so; on every other edge a drawn pixel is a fault.
    void mayCut(unsigned edges) { mayCut_ |= edges; }
    unsigned cutAllowed() const { return mayCut_; }
    // The edges the drawing runs off where it is not meant to be cut.
    unsigned runsOff() const { return edgesDrawnOn(rgba(), w_, h_) & ~mayCut_; }

    // Straight RGBA bytes, rows top to bottom.
    std::vector<std::uint8_t> rgba() const;
    std::vector<std::uint8_t> png() const;
    bool writePng(const std::string& path) const;

  private:
    int w_, h_;
    float sx_ = 1, sy_ = 1;
    float zoom_ = 1;
    unsigned mayCut_ = 0;
    // From a pixel's middle to the point it shows in drawing units, and the shape and paint
    // seen through the zoom.
    P drawn(int x, int y) const;
    std::vector<float> px_; // premultiplied RGBA
};

} // namespace art
