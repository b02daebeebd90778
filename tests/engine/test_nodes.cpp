/*
 * Builds small trees of nodes and checks where points, boxes and drawing order end up. The tests
 * hang nodes on the scene that their fixture provides, set position, scale, rotation or anchor,
 * and compare conversions between local and world space with figures worked out by hand. Results
 * that pass through a scale or a rotation are compared within 1e-3, while plain sums and orders
 * are compared exactly. One test works without such figures: it compares a chain that was read
 * before a change with one changed before its first reading.
 */
#include "engine/assets.h"
#include "support.h"

#include <functional>

using namespace engine;

namespace {

using Nodes = testing_support::Stage;

TEST_F(Nodes, SqueezedLayerMapsRoomPointsAboutTheCentre) {
    Layer* room = scene->addChild(std::make_unique<Layer>());
    room->setScaleX(0.8f);
    Node* thing = add(room);
    thing->setContentSize({100, 50});
    thing->setAnchorPoint({0.5f, 0.5f});
    thing->setPosition(612, 384);

    // x lands at 512 + (x - 512) * 0.8.
    EXPECT_NEAR(room->convertToWorldSpace({612, 384}).x, 592, 1e-3);
    // The way back divides by the scale: 512 + (592 - 512) / 0.8 = 612. The y given here plays no
    // part, since the layer is neither turned nor slanted.
    EXPECT_NEAR(room->convertToNodeSpace({592, 100}).x, 612, 1e-3);
    // Boxes stay in the parent's space; the screen box carries the squeeze.
    EXPECT_EQ(thing->boundingBox(), Rect(562, 359, 100, 50));
    // The left edge 562 is 50 right of the centre line, so it lands at 552, and the width becomes
    // 100 * 0.8 = 80. The height stays 50 because only x is scaled.
    const Rect screen = thing->worldBoundingBox();
    EXPECT_NEAR(screen.origin.x, 512 + 50 * 0.8f, 1e-3);
    EXPECT_NEAR(screen.size.width, 80, 1e-3);
    EXPECT_NEAR(screen.size.height, 50, 1e-3);
}

TEST_F(Nodes, RotationIsClockwiseAboutTheAnchor) {
    Node* n = add(scene);
    n->setContentSize({100, 20});
    n->setAnchorPoint({0, 0.5f});
    n->setPosition(200, 200);
    n->setRotation(90);
    // The far end of the bar swings from the right to below the anchor.
    const Vec2 tip = n->convertToWorldSpace({100, 10});
    // The point (100, 10) lies 100 to the right of the anchor at (0, 10). A clockwise quarter turn
    // with y pointing up sends that to 100 below (200, 200).
    EXPECT_NEAR(tip.x, 200, 1e-3);
    EXPECT_NEAR(tip.y, 100, 1e-3);
    const Rect box = n->boundingBox();
    // The bar is 20 thick and now stands upright, so it reaches 10 to either side of x = 200.
    EXPECT_NEAR(box.origin.x, 190, 1e-3);
    EXPECT_NEAR(box.size.height, 100, 1e-3);
}

TEST_F(Nodes, MirroredScaleAndRoundTrip) {
    Node* parent = add(scene);
    parent->setPosition(300, 100);
    // One negative factor flips the plane, so the inverse has to cope with a negative determinant
    // as well as with uneven scale and a turn.
    parent->setScale(-1, 2);
    parent->setRotation(-15);
    Node* child = add(parent);
    child->setPosition(40, 30);
    const Vec2 w = child->convertToWorldSpace({5, 6});
    const Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 5, 1e-3);
    EXPECT_NEAR(back.y, 6, 1e-3);
}

TEST_F(Nodes, RectTestsIncludeTheEdges) {
    const Rect r(0, 0, 50, 50);
    EXPECT_TRUE(r.containsPoint({50, 50}));
    EXPECT_TRUE(r.containsPoint({0, 25}));
    EXPECT_FALSE(r.containsPoint({50.01f, 25}));
    // Touching at a single corner already counts as an intersection.
    EXPECT_TRUE(r.intersectsRect(Rect(50, 50, 10, 10)));
    EXPECT_FALSE(r.intersectsRect(Rect(50.5f, 0, 10, 10)));
}

TEST_F(Nodes, DrawingOrderIsZThenArrival) {
    Node* a = add(scene, 5);
    Node* b = add(scene, 1);
    Node* c = add(scene, 5);
    EXPECT_EQ(scene->sortedChildren(), (std::vector<Node*>{b, a, c}));
    // Moving to another z makes a node the newest arrival there.
    a->setLocalZOrder(1);
    // Both a and c have z 5 again, but a has left and come back, so it now follows c.
    a->setLocalZOrder(5);
    EXPECT_EQ(scene->sortedChildren(), (std::vector<Node*>{b, c, a}));
    // Put back where it stood before, then one leaves and one comes.
    a->setOrderOfArrival(0);
    EXPECT_EQ(scene->sortedChildren(), (std::vector<Node*>{b, a, c}));
    scene->removeChild(b);
    Node* d = add(scene, 5);
    // The place given to a by hand outlives the removal, and d, the newest arrival at z 5, goes
    // last.
    EXPECT_EQ(scene->sortedChildren(), (std::vector<Node*>{a, c, d}));
}

// Transforms are kept between frames: whatever changes, on the node or any node above it, a
// point lands where a chain built afresh with the new values puts it.
TEST_F(Nodes, KeptTransformsFollowEveryChangeUpTheChain) {
    struct Chain {
        Node *top, *middle, *leaf;
    };
    const auto build = [&] {
        Chain c;
        c.top = add(scene);
        c.top->setPosition(100, 50);
        c.middle = add(c.top);
        c.middle->setContentSize({40, 20});
        c.middle->setAnchorPoint({0.5f, 0.5f});
        c.middle->setPosition(30, 40);
        c.leaf = add(c.middle);
        c.leaf->setContentSize({10, 10});
        c.leaf->setPosition(5, 6);
        return c;
    };
    const struct {
        const char* what;
        std::function<void(Chain&)> change;
    } cases[] = {
        {"top moves", [](Chain& c) { c.top->setPosition(300, -20); }},
        {"top turns", [](Chain& c) { c.top->setRotation(30); }},
        {"middle scales", [](Chain& c) { c.middle->setScale(2, 0.5f); }},
        {"middle anchor",
         [](Chain& c) {
             c.middle->setAnchorPoint({0, 1});
         }},
        {"middle size",
         [](Chain& c) {
             c.middle->setContentSize({80, 10});
         }},
        {"middle ignores its anchor", [](Chain& c) { c.middle->setIgnoreAnchorForPosition(true); }},
        {"leaf scales on one axis", [](Chain& c) { c.leaf->setScaleY(3); }},
        {"leaf moves", [](Chain& c) { c.leaf->setPosition(-7, 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Chain fresh = build();
        c.change(fresh);
        // This chain is changed before the test reads anything from it, so its answers cannot rest
        // on values kept from the old state.
        const Vec2 want = fresh.leaf->convertToWorldSpace({1, 1});
        const Rect wantBox = fresh.leaf->worldBoundingBox();
        Chain kept = build();
        // Read once, so that whatever is kept is kept from before the change.
        (void)kept.leaf->convertToWorldSpace({1, 1});
        (void)kept.leaf->nodeToParentTransform();
        c.change(kept);
        const Vec2 got = kept.leaf->convertToWorldSpace({1, 1});
        EXPECT_NEAR(got.x, want.x, 1e-3);
        EXPECT_NEAR(got.y, want.y, 1e-3);
        const Rect box = kept.leaf->worldBoundingBox();
        EXPECT_NEAR(box.origin.x, wantBox.origin.x, 1e-3);
        EXPECT_NEAR(box.size.width, wantBox.size.width, 1e-3);
        // And the way back.
        const Vec2 back = kept.leaf->convertToNodeSpace(want);
        // The point converted back is the fresh chain's answer, so a stale inverse shows even if
        // the forward direction is right.
        EXPECT_NEAR(back.x, 1, 1e-3);
        EXPECT_NEAR(back.y, 1, 1e-3);
    }
}

TEST_F(Nodes, LayersIgnoreTheirAnchorForPosition) {
    Layer* l = scene->addChild(std::make_unique<Layer>());
    EXPECT_EQ(l->contentSize(), Size(1024, 768));
    l->setPosition(100000, 100000);
    // With the anchor ignored, the position is the box's lower left corner, with no half width or
    // height taken off.
    EXPECT_EQ(l->boundingBox().origin, Vec2(100000, 100000));
    l->setPosition(0, 0);
    l->setScale(0);
    // Scaling still works about the middle: at scale 0 the whole layer shrinks to x = 1024 / 2 =
    // 512.
    EXPECT_NEAR(l->convertToWorldSpace({0, 0}).x, 512, 1e-3);
}

TEST_F(Nodes, SpriteTakesItsPicturesSizeAndAMissingOneGetsThePlaceholder) {
    Sprite* s = scene->addChild(Sprite::create("no-such-picture.png"));
    // The size is the placeholder's, yet the sprite keeps the name it was asked for, and that name
    // is reported.
    EXPECT_EQ(s->contentSize(), Assets::kPlaceholderSize);
    EXPECT_EQ(s->texture(), "no-such-picture.png");
    EXPECT_EQ(Assets::instance().reported().count("no-such-picture.png"), 1u);
}

} // namespace
