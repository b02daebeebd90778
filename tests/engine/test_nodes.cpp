/*
 * Checks node geometry with figures that can be worked out by hand: conversions between node and
 * world space, bounding boxes, rectangle edges, drawing order and the size of sprites. Conversions
 * are compared within 1e-3 because they go through floating-point scaling and rotation, while
 * plain sums are compared exactly.
 */
#include "engine/assets.h"
#include "support.h"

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
    // The inverse divides by the scale: 512 + (592 - 512) / 0.8 = 612.
    EXPECT_NEAR(room->convertToNodeSpace({592, 100}).x, 612, 1e-3);
    // Boxes stay in the parent's space; the screen box carries the squeeze.
    EXPECT_EQ(thing->boundingBox(), Rect(562, 359, 100, 50));
    const Rect screen = thing->worldBoundingBox();
    // The unsqueezed left edge is 562, which is 50 right of the centre, so it lands at 552. The
    // width shrinks from 100 to 80 and the height stays 50, as only x is scaled.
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
    // The anchor sits at local (0, 10), so the tip is 100 to its right. A quarter turn clockwise
    // makes that 100 downwards: (200, 200 - 100).
    EXPECT_NEAR(tip.x, 200, 1e-3);
    EXPECT_NEAR(tip.y, 100, 1e-3);
    const Rect box = n->boundingBox();
    // The bar's thickness of 20 now runs along x, centred on 200, so the box starts at 190; its
    // length of 100 becomes the height.
    EXPECT_NEAR(box.origin.x, 190, 1e-3);
    EXPECT_NEAR(box.size.height, 100, 1e-3);
}

TEST_F(Nodes, MirroredScaleAndRoundTrip) {
    Node* parent = add(scene);
    parent->setPosition(300, 100);
    parent->setScale(-1, 2);
    parent->setRotation(-15);
    Node* child = add(parent);
    child->setPosition(40, 30);
    const Vec2 w = child->convertToWorldSpace({5, 6});
    // A negative x scale, an uneven y scale and a rotation together catch an inverse that undoes
    // the steps in the wrong order or drops the sign.
    const Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 5, 1e-3);
    EXPECT_NEAR(back.y, 6, 1e-3);
}

TEST_F(Nodes, RectTestsIncludeTheEdges) {
    const Rect r(0, 0, 50, 50);
    EXPECT_TRUE(r.containsPoint({50, 50}));
    EXPECT_TRUE(r.containsPoint({0, 25}));
    EXPECT_FALSE(r.containsPoint({50.01f, 25}));
    // The two rectangles share just the corner (50, 50), and that counts as meeting.
    EXPECT_TRUE(r.intersectsRect(Rect(50, 50, 10, 10)));
    EXPECT_FALSE(r.intersectsRect(Rect(50.5f, 0, 10, 10)));
}

TEST_F(Nodes, DrawingOrderIsZThenArrival) {
    Node* a = add(scene, 5);
    Node* b = add(scene, 1);
    Node* c = add(scene, 5);
    // Nodes a and c tie at z 5, so the one added first comes first.
    EXPECT_EQ(scene->sortedChildren(), (std::vector<Node*>{b, a, c}));
    // Moving to another z makes a node the newest arrival there.
    a->setLocalZOrder(1);
    a->setLocalZOrder(5);
    EXPECT_EQ(scene->sortedChildren(), (std::vector<Node*>{b, c, a}));
}

TEST_F(Nodes, LayersIgnoreTheirAnchorForPosition) {
    Layer* l = scene->addChild(std::make_unique<Layer>());
    EXPECT_EQ(l->contentSize(), Size(1024, 768));
    l->setPosition(100000, 100000);
    // If the anchor counted towards position, a centred one would shift the origin by half the
    // size, to 99488 in x.
    EXPECT_EQ(l->boundingBox().origin, Vec2(100000, 100000));
    l->setPosition(0, 0);
    l->setScale(0);
    // Scale 0 collapses the layer onto its pivot, which shows that scaling still works about the
    // centre, 1024 / 2 = 512.
    EXPECT_NEAR(l->convertToWorldSpace({0, 0}).x, 512, 1e-3);
}

TEST_F(Nodes, SpriteTakesItsPicturesSizeAndAMissingOneGetsThePlaceholder) {
    Sprite* s = scene->addChild(Sprite::create("no-such-picture.png"));
    EXPECT_EQ(s->contentSize(), Assets::kPlaceholderSize);
    // The sprite keeps the name it was asked for, even though its size comes from the placeholder.
    EXPECT_EQ(s->texture(), "no-such-picture.png");
    EXPECT_EQ(Assets::instance().reported().count("no-such-picture.png"), 1u);
}

} // namespace
