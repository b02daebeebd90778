/*
 * Keeps the node tree and answers where each node lies. Ownership changes hands in adopt and
 * detach, which keep the parent link, arrival number, draw-order flag and running state in step.
 * Changes to the tree or to a transform property move transformEpoch on, and cached world
 * transforms count as good only while that clock stands still. Actions, timed calls and updates
 * are passed to the Director's services under the node's own address, so the destructor has to
 * withdraw them. Scene, Layer, Sprite and Label mostly set up anchor, size and drawing kind on top
 * of this.
 */
#include "engine/node.h"

#include "engine/actions.h"
#include "engine/assets.h"
#include "engine/director.h"

#include <algorithm>

namespace engine {

namespace {
// The last number handed out, not the next one: it is raised before use, so after a reset the
// first child gets 1.
unsigned long nextArrival = 0;
} // namespace

// Starts at 1 while a new node's worldEpoch_ is 0, so an untouched world_ is not mistaken for a
// computed one.
unsigned long Node::transformEpoch = 1;

Node::Node() = default;

void Node::resetArrivalCounter() {
    nextArrival = 0;
}

unsigned long Node::arrivalCounter() {
    return nextArrival;
}

void Node::setArrivalCounter(unsigned long n) {
    nextArrival = n;
}

Node::~Node() {
    // Children go first, so nothing of theirs outlives the parent's entries.
    children_.clear();
    // Entries held under this address, such as the update callback that captures it, must go
    // before the memory does.
    Director& d = Director::instance();
    d.actions().forget(this);
    d.scheduler().forget(this);
    d.events().forget(this);
}

// A null child is ignored, and addChild then returns null. The child is linked and listed before
// onEnter runs, so that hook can already use its parent.
void Node::adopt(std::unique_ptr<Node> child, int z) {
    if (!child) return;
    child->parent_ = this;
    child->localZ_ = z;
    child->arrival_ = ++nextArrival;
    Node* raw = child.get();
    children_.push_back(std::move(child));
    orderDirty_ = true;
    raw->changedAt_ = ++transformEpoch;
    if (running_) raw->onEnter();
}

// Gives ownership back to the caller, or null when the node is not a direct child. onExit runs
// with parent_ still set but with the node already out of children_. drawOrder_ holds the stale
// pointer until its next rebuild, which is why it is marked dirty.
std::unique_ptr<Node> Node::detach(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    orderDirty_ = true;
    if (owned->running_) owned->onExit();
    owned->parent_ = nullptr;
    owned->changedAt_ = ++transformEpoch;
    return owned;
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

// Destruction is handed to the director instead of happening here, so a node may remove itself
// from inside one of its own callbacks.
void Node::removeChild(Node* child) {
    std::unique_ptr<Node> owned = detach(child);
    if (!owned) return;
    owned->stopAllActions();
    Director::instance().deferDestroy(std::move(owned));
}

void Node::removeAllChildren() {
    while (!children_.empty())
        removeChild(children_.back().get());
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_)
        out.push_back(c.get());
    return out;
}

// Children with z 0, 1, 0 and arrivals 1, 2, 3 come out as first, third, second. The vector is
// rebuilt in place, so a caller must not hold the reference across a change. Equal arrivals keep
// the order of children_, thanks to the stable sort.
const std::vector<Node*>& Node::drawOrder() const {
    if (!orderDirty_) return drawOrder_;
    drawOrder_.clear();
    for (const auto& c : children_)
        drawOrder_.push_back(c.get());
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* a, const Node* b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->arrival_ < b->arrival_;
    });
    orderDirty_ = false;
    return drawOrder_;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    // A node moved to a new z arrives last among its new neighbours.
    arrival_ = ++nextArrival;
    orderChanged();
}

void Node::setOrderOfArrival(unsigned long a) {
    arrival_ = a;
    orderChanged();
}

Affine Node::nodeToParentTransform() const {
    if (!localDirty_) return local_;
    const Vec2 anchorPts{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Vec2 origin = position_;
    if (ignoreAnchor_) origin = origin + anchorPts;
    // Read right to left: the anchor goes to the origin, then scale, turn and move. Size 100 by
    // 50, anchor 0.5, position (200, 100) puts the lower-left corner at (150, 75); with
    // ignoreAnchor_ it lands on (200, 100).
    local_ = Affine::translation(origin.x, origin.y) * Affine::rotation(rotation_) *
             Affine::scaling(scaleX_, scaleY_) * Affine::translation(-anchorPts.x, -anchorPts.y);
    localDirty_ = false;
    return local_;
}

// Climbs to the topmost ancestor, multiplying each parent on the left because the child's
// transform applies first. In a detached tree, that tree's root stands in for the world.
Affine Node::nodeToWorldTransform() const {
    if (worldEpoch_ == transformEpoch) return world_;
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    world_ = t;
    worldEpoch_ = transformEpoch;
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyRect({0, 0, contentSize_.width, contentSize_.height});
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().applyRect({0, 0, contentSize_.width, contentSize_.height});
}

void Node::onEnter() {
    // Set before the children are visited: a child added meanwhile is entered by adopt and is
    // absent from the copy, so it does not enter twice.
    running_ = true;
    // Copy: a child's onEnter may add further children.
    for (Node* c : children())
        c->onEnter();
}

void Node::onExit() {
    running_ = false;
    for (Node* c : children())
        c->onExit();
}

Action* Node::runAction(std::unique_ptr<Action> action) {
    return Director::instance().actions().add(this, std::move(action));
}

void Node::stopAllActions() {
    Director::instance().actions().stopAll(this);
}

std::size_t Node::numberOfRunningActions() const {
    return Director::instance().actions().runningCount(this);
}

void Node::scheduleUpdate() {
    Director::instance().scheduler().scheduleUpdate(this, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    Director::instance().scheduler().unscheduleUpdate(this);
}

void Node::scheduleOnce(std::function<void()> fn, float delay, const std::string& key) {
    Director::instance().scheduler().schedule(this, key, std::move(fn), delay, false);
}

void Node::schedule(std::function<void()> fn, float interval, const std::string& key) {
    Director::instance().scheduler().schedule(this, key, std::move(fn), interval, true);
}

void Node::unschedule(const std::string& key) {
    Director::instance().scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::instance().scheduler().isScheduled(this, key);
}

Scene::Scene() {
    static unsigned long scenes = 0;
    serial_ = ++scenes;
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().winSize());
}

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().winSize());
}

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    return std::make_unique<Sprite>(file);
}

Sprite::Sprite(const std::string& file) {
    setDrawn(Drawn::Sprite);
    setAnchorPoint({0.5f, 0.5f});
    setTexture(file);
}

void Sprite::setTexture(const std::string& file) {
    texture_ = file;
    // Drops the texture pointer kept for the previous picture, so that it is not drawn under the
    // new name.
    drawCache_ = {};
    setContentSize(Assets::instance().pictureSize(file));
}

namespace {
Label::Measure& measure() {
    // Until a font backend is installed: a fair guess from the number of characters.
    static Label::Measure m = [](const std::string& text, const std::string&, float size) {
        // Ten one-byte characters at size 20 measure 100 by 24.
        return Size{static_cast<float>(text.size()) * size * 0.5f, size * 1.2f};
    };
    return m;
}
} // namespace

void Label::setMeasure(Measure m) {
    // An empty function is ignored, since calling it would throw. Labels already laid out keep
    // their size until their text is set again.
    if (m) measure() = std::move(m);
}

std::unique_ptr<Label> Label::create(const std::string& text, const std::string& font,
                                     float fontSize, Size box, TextAlign align,
                                     VerticalAlign valign) {
    return std::make_unique<Label>(text, font, fontSize, box, align, valign);
}

Label::Label(const std::string& text, const std::string& font, float fontSize, Size box,
             TextAlign align, VerticalAlign valign)
    : text_(text), font_(font), fontSize_(fontSize), box_(box), align_(align), valign_(valign) {
    setDrawn(Drawn::Label);
    setAnchorPoint({0.5f, 0.5f});
    relayout();
}

void Label::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void Label::relayout() {
    // Both sides must be positive for the box to count: 200 by 0 is measured like no box at all.
    if (box_.width > 0 && box_.height > 0)
        setContentSize(box_);
    else
        setContentSize(measure()(text_, font_, fontSize_));
}

} // namespace engine
