/*
 * Owns the running scene, the scene waiting to replace it and the removed nodes not yet destroyed,
 * and advances game time. A tick runs actions, then scheduled calls, with inFrame_ set, which
 * makes commitSceneChange and collectGarbage return at once; tick clears the flag and then calls
 * both itself. Replacements and removals requested during a frame are thus parked in pending_ and
 * graveyard_ until the code that asked has returned.
 */
#include "engine/director.h"

namespace engine {

Director& Director::instance() {
    static Director d;
    return d;
}

Director::Director() {
    installDefaultServices();
}

Director::~Director() {
    // Scenes first: their nodes unregister from the managers below.
    pending_.reset();
    if (running_ && running_->isRunning()) running_->onExit();
    running_.reset();
    graveyard_.clear();
}

void Director::installDefaultServices() {
    audio_ = std::make_unique<RecordingAudio>(log_);
    platform_ = std::make_unique<RecordingPlatform>(log_);
    settings_ = std::make_unique<SettingsStore>();
}

void Director::reset() {
    pending_.reset();
    if (running_ && running_->isRunning()) running_->onExit();
    running_.reset();
    graveyard_.clear();
    // Node destructors call forget on these managers, so they are emptied after the scenes are
    // gone.
    actions_.clear();
    scheduler_.clear();
    events_.clear();
    view_.reset();
    design_ = {1024, 768};
    interval_ = 1.0 / 60.0;
    displayStats_ = false;
    animating_ = true;
    inFrame_ = false;
    time_ = 0;
    frames_ = 0;
    random_.seed(1);
    log_.clear();
    Node::resetArrivalCounter();
    installDefaultServices();
}

Vec2 Director::windowToDesign(Vec2 pixel) const {
    const Size f = view_ ? view_->frameSize() : design_;
    if (f.width <= 0 || f.height <= 0) return {};
    // With a 1024x768 design in a 2048x1536 window, pixel (512, 384) becomes (256, 576): 384
    // scales to 192, and 768 - 192 flips it.
    return {pixel.x * design_.width / f.width,
            design_.height - pixel.y * design_.height / f.height};
}

Vec2 Director::designToWindow(Vec2 point) const {
    const Size f = view_ ? view_->frameSize() : design_;
    return {point.x * f.width / design_.width,
            (design_.height - point.y) * f.height / design_.height};
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    running_ = std::move(scene);
    running_->onEnter();
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    // A second replacement in the same frame wins; the first is dropped after the frame.
    if (pending_) graveyard_.push_back(std::move(pending_));
    pending_ = std::move(scene);
}

void Director::deferDestroy(std::unique_ptr<Node> node) {
    if (node) graveyard_.push_back(std::move(node));
}

void Director::collectGarbage() {
    if (inFrame_) return;
    // Destroying a node never removes another, but be safe against it anyway.
    while (!graveyard_.empty()) {
        // The list is moved out first, so a deferDestroy made by a destructor lands in an empty
        // graveyard_ and is handled by the next pass.
        std::vector<std::unique_ptr<Node>> dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

void Director::commitSceneChange() {
    if (inFrame_ || !pending_) return;
    std::unique_ptr<Scene> old = std::move(running_);
    running_ = std::move(pending_);
    // running_ already names the new scene while the old one's onExit runs; the old scene stays
    // alive until the new one has entered.
    if (old && old->isRunning()) old->onExit();
    running_->onEnter();
    graveyard_.push_back(std::move(old));
    collectGarbage();
}

void Director::tick(double dt) {
    if (!animating_) return;
    inFrame_ = true;
    ++frames_;
    time_ += dt;
    actions_.update(dt);
    scheduler_.update(dt);
    inFrame_ = false;
    commitSceneChange();
    collectGarbage();
}

} // namespace engine
