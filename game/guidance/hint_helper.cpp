/*
 * Runs a pool of pointing hands that show where to press or drag. Both show methods go through
 * prepare, which checks the index and clears the hand's old motion; they then note the request in
 * shown and start one timed sequence. HideHand ends that sequence, at once or later. An index
 * outside the pool does nothing. init has to fill hands first, since the pointers start out null.
 */
#include "game/guidance/hint_helper.h"

#include "engine/actions.h"
#include "game/shell/helpers.h"

using namespace engine;

bool HintHelper::init() {
    if (!Layer::init()) return false;
    for (Sprite*& hand : hands) {
        hand = createSprite(true, this, "HandIndication.png", {0, 0}, 1, 0);
        // The left edge is the fingertip: the hand points and turns about it.
        hand->setAnchorPoint({0, 0.5f});
        hand->setVisible(false);
    }
    return true;
}

Sprite* HintHelper::prepare(int index, float angle) {
    if (index < 0 || index >= kHandCount) return nullptr;
    Sprite* hand = hands[index];
    if (hand->numberOfRunningActions() > 0) {
        // This also drops a delayed hide still waiting on the hand, so an earlier HideHand cannot
        // cut the new hint short.
        hand->stopAllActions();
        hand->setVisible(false);
        hand->setRotation(0);
        hand->setScale(1, 1);
    }
    hand->setRotation(angle);
    return hand;
}

void HintHelper::ShowHand(float delay, float angle, int repeats, Vec2 position, int index) {
    Sprite* hand = prepare(index, angle);
    if (!hand) return;
    // Recorded at once, though the hand appears only after the delay; HideHand leaves the record
    // as it is.
    shown[index] = {false, position, position};
    // One press takes 0.15 + 0.15 + 0.1 = 0.4 s, so 5 repeats last 2 s.
    auto press = Seq(EaseSineOut(ScaleTo(0.15f, 0.98f, 1.0f)), EaseSineOut(ScaleTo(0.15f, 1, 1)),
                     DelayTime(0.1f));
    hand->runAction(
        Seq(DelayTime(delay), Place(position), Show(), Repeat(std::move(press), repeats), Hide()));
}

void HintHelper::ShowHandOneDirectional(float delay, float angle, int repeats, float duration,
                                        Vec2 from, Vec2 to, int index) {
    Sprite* hand = prepare(index, angle);
    if (!hand) return;
    // With a duration of 1, a round is 0.5 s out, 0.1 s rest and 0.1 s back: 0.7 s.
    shown[index] = {true, from, to};
    // The way back is made unseen, so the hand seems to start each glide afresh.
    auto glide = Seq(EaseSineOut(MoveTo(duration * 0.5f, to)), DelayTime(0.1f), Hide(),
                     EaseSineOut(MoveTo(0.1f, from)), Show());
    hand->runAction(
        Seq(DelayTime(delay), Place(from), Show(), Repeat(std::move(glide), repeats), Hide()));
}

void HintHelper::HideHand(float delay, int index) {
    if (index < 0 || index >= kHandCount) return;
    Sprite* hand = hands[index];
    auto hide = [hand] {
        hand->stopAllActions();
        hand->setVisible(false);
    };
    if (delay <= 0) {
        hide();
        return;
    }
    hand->runAction(Seq(DelayTime(delay), CallFunc(hide)));
}
