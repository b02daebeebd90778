/*
 * Sends the game's requests to whichever Bridge is installed, and turns the platform's callbacks
 * into message boxes, a shared flag or saved settings.
 */
#include "game/shell/bridge.h"

#include "engine/director.h"
#include "engine/services.h"
#include "game/shell/globals.h"

namespace game {

void RecordingBridge::setAnalyticsScreen(const std::string& name) {
    log_.add("analytics", {name});
}
void RecordingBridge::showBanner(int position) {
    log_.add("showBanner", {static_cast<long long>(position)});
}
void RecordingBridge::hideBanner(int position) {
    log_.add("hideBanner", {static_cast<long long>(position)});
}
void RecordingBridge::showFullScreenAd() {
    log_.add("showFullScreenAd");
}
void RecordingBridge::ShowBoxAd() {
    log_.add("ShowBoxAd", {1LL});
}
void RecordingBridge::HideBoxAd() {
    log_.add("HideBoxAd", {1LL});
}
void RecordingBridge::showRewardedVideo() {
    log_.add("showRewardedVideo");
}

namespace {
// Built on first use, so a bridge exists however early it is asked for. Returning the pointer by
// reference lets setBridge() swap it.
std::unique_ptr<Bridge>& current() {
    static std::unique_ptr<Bridge> b = std::make_unique<DesktopBridge>();
    return b;
}
} // namespace

Bridge& bridge() {
    return *current();
}

void setBridge(std::unique_ptr<Bridge> b) {
    // Null is ignored, which keeps bridge() from dereferencing nothing. A swap destroys the old
    // bridge, so a reference from bridge() must not be kept across it.
    if (b) current() = std::move(b);
}

void reportScreen(const std::string& className) {
    bridge().setAnalyticsScreen("Scrubbledom:" + className);
}

void onVideoRewardGranted() {
    isAdReqForReward = true;
}

void onVideoRewardFailed() {
    engine::Director::instance().platform().messageBox(
        "Video not available, Please try after some time", "Alert");
}

void onBannerTestFailed() {
    engine::Director::instance().platform().messageBox("banner ad not load", "Alert");
}

void onVideoShowRequest() {
    bridge().showRewardedVideo();
}

// Pays one hint per request: a total of 3 becomes 4 and the request is cleared, so a repeated
// callback returns early.
void onHintReward() {
    engine::SettingsStore& s = engine::Director::instance().settings();
    if (!s.getBool("isRequestedHint", false)) return;
    const int total = s.getInt("totalHint", 0);
    s.setBool("isRequestedHint", false);
    s.setInt("totalHint", total + 1);
    s.flush();
}

} // namespace game
