// The scene graph: nodes own their children; removal is deferred to the end of the frame.
#pragma once

#include "engine/math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Action;

class Node {
  public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // What kind of engine node this is ("Node", "Sprite", ...), for dumps.
    virtual const char* typeName() const { return "Node"; }
    // The game's class name for its own layers; empty for engine nodes.
    virtual const char* className() const { return ""; }

    // --- hierarchy -------------------------------------------------------------------------
    // Takes ownership; returns the child as a non-owning pointer.
    template <class T> T* addChild(std::unique_ptr<T> child, int z = 0) {
        T* raw = child.get();
        adopt(std::unique_ptr<Node>(std::move(child)), z);
        return raw;
    }
    // Detaches at once (no longer drawn, touched or stepped); destroyed after the frame.
    void removeFromParent();
    void removeChild(Node* child);
    void removeAllChildren();
    Node* parent() const { return parent_; }
    // Children in arrival order (the order they were added).
    std::vector<Node*> children() const;
    // Children in drawing order: by local z, then by arrival.
    std::vector<Node*> sortedChildren() const { return drawOrder(); }
    // The same, kept between frames until a child comes, goes or changes its z or arrival:
    // valid until then.
    const std::vector<Node*>& drawOrder() const;
    std::size_t childCount() const { return children_.size(); }

    // --- properties ------------------------------------------------------------------------
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { change(position_, p); }
    void setPosition(float x, float y) { change(position_, Vec2{x, y}); }
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { change(anchor_, a); }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size s) { change(contentSize_, s); }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Uniform scale reads the horizontal factor.
    float scale() const { return scaleX_; }
    void setScale(float s) { change(scaleX_, s), change(scaleY_, s); }
    void setScale(float sx, float sy) { change(scaleX_, sx), change(scaleY_, sy); }
    void setScaleX(float s) { change(scaleX_, s); }
    void setScaleY(float s) { change(scaleY_, s); }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { change(rotation_, degrees); }
    int localZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    unsigned long orderOfArrival() const { return arrival_; }
    // Puts a node back among its neighbours where it stood before a move to another z.
    void setOrderOfArrival(unsigned long a);
    // Arrival numbers start again (a fresh director does this, so runs repeat exactly).
    static void resetArrivalCounter();
    // Where the numbering stands, and putting it back: what is made to be drawn over the scene,
    // not in it (the autoplay finger's mark), leaves the scene's numbers as they would be
    // without it, so a run with it repeats one without.
    static unsigned long arrivalCounter();
    static void setArrivalCounter(unsigned long n);
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    unsigned char opacity() const { return opacity_; }
    void setOpacity(unsigned char o) { opacity_ = o; }
    Color3 color() const { return color_; }
    void setColor(Color3 c) { color_ = c; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    // Layers and scenes place their lower-left corner at the position but still scale and turn
    // about their anchor point.
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorForPosition(bool v) { change(ignoreAnchor_, v); }

    // --- geometry --------------------------------------------------------------------------
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // The content rectangle in the parent's space.
    Rect boundingBox() const;
    // The content rectangle in world (design screen) space.
    Rect worldBoundingBox() const;

    // --- life in the running scene -----------------------------------------------------------
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();

    // --- actions and scheduling --------------------------------------------------------------
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    std::size_t numberOfRunningActions() const;
    // Calls update(dt) every frame while the node is in the running scene.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // One call after `delay` seconds (0 = next frame); scheduling a key again replaces it.
    void scheduleOnce(std::function<void()> fn, float delay, const std::string& key);
    // A call every `interval` seconds until cancelled.
    void schedule(std::function<void()> fn, float interval, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;

    // What the renderer draws a node as, set by the drawable kinds' constructors.
    enum class Drawn : unsigned char { Nothing, Sprite, Label, Particles, Canvas };
    Drawn drawn() const { return drawn_; }

    // When the node last moved, resized or changed its place in the tree, on a clock that
    // every such change of any node moves on: what was worked out from a node's transform
    // since then (and since its parents' changes) still holds.
    unsigned long changedAt() const { return changedAt_; }
    static unsigned long changeClock() { return transformEpoch; }
    // What a renderer keeps of a node to draw it again unchanged: its transform into the target
    // and, for what draws a picture, the picture's corners there. Good for the pass `target`
    // while nothing has changed after `builtAt`.
    struct Kept {
        unsigned long target = 0, builtAt = 0;
        Affine toTarget;
        Vec2 corners[4];
    };
    Kept& kept() const { return kept_; }

  protected:
    void setDrawn(Drawn d) { drawn_ = d; }

  private:
    void adopt(std::unique_ptr<Node> child, int z);
    std::unique_ptr<Node> detach(Node* child);
    // A property of the transform takes a new value: the cached transforms are out of date.
    template <class T> void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        localDirty_ = true;
        changedAt_ = ++transformEpoch;
    }
    void orderChanged() const {
        if (parent_) parent_->orderDirty_ = true;
    }
    // Counts every change of any node's transform or place in the tree: a cached world
    // transform is good while it has not moved on.
    static unsigned long transformEpoch;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    int localZ_ = 0;
    unsigned long arrival_ = 0;
    bool visible_ = true;
    unsigned char opacity_ = 255;
    Color3 color_;
    int tag_ = -1;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    Drawn drawn_ = Drawn::Nothing;
    mutable bool localDirty_ = true;
    mutable bool orderDirty_ = true;
    mutable Affine local_;
    mutable Affine world_;
    mutable unsigned long worldEpoch_ = 0;
    mutable std::vector<Node*> drawOrder_;
    unsigned long changedAt_ = 0;
    mutable Kept kept_;
};

// What a renderer keeps on a node to find its picture again with no lookup by name: good
// while `generation` is the renderer's (every renderer and every emptying of its pictures
// takes a new one).
struct DrawCache {
    unsigned long generation = 0;
    void* texture = nullptr;
};

// A full-window node; the root of what is shown.
class Scene : public Node {
  public:
    Scene();
    const char* typeName() const override { return "Scene"; }
    // Tells scenes apart: every scene made has a new one.
    unsigned long serial() const { return serial_; }

  private:
    unsigned long serial_;
};

// A full-window container; the game's screens derive from it.
class Layer : public Node {
  public:
    Layer();
    const char* typeName() const override { return "Layer"; }
    // The base set-up of every screen.
    virtual bool init() { return true; }
};

// GL blend factors as drawn: 770/771 is ordinary alpha blending, 770/1 adds light.
struct BlendFunc {
    int source = 770, destination = 771;
    constexpr bool operator==(const BlendFunc&) const = default;
};

// A picture from the asset pack. Its content size is the picture's size.
class Sprite : public Node {
  public:
    static std::unique_ptr<Sprite> create(const std::string& file);
    explicit Sprite(const std::string& file);
    const char* typeName() const override { return "Sprite"; }
    // The picture name as the game asked for it.
    const std::string& texture() const { return texture_; }
    // Adopts the new picture's size.
    void setTexture(const std::string& file);
    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    DrawCache& drawCache() const { return drawCache_; }

  private:
    std::string texture_;
    BlendFunc blend_;
    mutable DrawCache drawCache_;
};

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

// A line or box of text in a font file from the asset pack.
class Label : public Node {
  public:
    // `box` of zero size means the label is as large as its text.
    static std::unique_ptr<Label> create(const std::string& text, const std::string& font,
                                         float fontSize, Size box = {},
                                         TextAlign align = TextAlign::Left,
                                         VerticalAlign valign = VerticalAlign::Top);
    Label(const std::string& text, const std::string& font, float fontSize, Size box,
          TextAlign align, VerticalAlign valign);
    const char* typeName() const override { return "Label"; }
    const std::string& text() const { return text_; }
    void setString(const std::string& text);
    const std::string& fontFile() const { return font_; }
    float fontSize() const { return fontSize_; }
    Size box() const { return box_; }
    TextAlign alignment() const { return align_; }
    VerticalAlign verticalAlignment() const { return valign_; }

    // How a label's unboxed size is measured; the window backend installs the font's metrics.
    using Measure =
        std::function<Size(const std::string& text, const std::string& font, float fontSize)>;
    static void setMeasure(Measure m);

  private:
    void relayout();
    std::string text_;
    std::string font_;
    float fontSize_;
    Size box_;
    TextAlign align_;
    VerticalAlign valign_;
};

} // namespace engine
