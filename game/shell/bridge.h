// The ads-and-services bridge: the game fires requests and never waits for an answer; the
// platform calls back through the entry points below.
#pragma once

#include <memory>
#include <string>

namespace engine {
class CallLog;
}

namespace game {

class Bridge {
  public:
    virtual ~Bridge() = default;
    virtual void setAnalyticsScreen(const std::string& name) = 0;
    virtual void showBanner(int position) = 0;
    virtual void hideBanner(int position) = 0;
    virtual void showFullScreenAd() = 0;
    // The platform's box-ad methods take the integer 1.
    virtual void ShowBoxAd() = 0;
    virtual void HideBoxAd() = 0;
    virtual void showRewardedVideo() = 0;
};

// The desktop build has no ad or analytics services: nothing leaves the machine.
class DesktopBridge : public Bridge {
  public:
    void setAnalyticsScreen(const std::string&) override {}
    void showBanner(int) override {}
    void hideBanner(int) override {}
    void showFullScreenAd() override {}
    void ShowBoxAd() override {}
    void HideBoxAd() override {}
    void showRewardedVideo() override {}
};

// Keeps every request in the call log, for tests and the script driver.
class RecordingBridge : public Bridge {
  public:
    explicit RecordingBridge(engine::CallLog& log) : log_(log) {}
    void setAnalyticsScreen(const std::string& name) override;
    void showBanner(int position) override;
    void hideBanner(int position) override;
    void showFullScreenAd() override;
    void ShowBoxAd() override;
    void HideBoxAd() override;
    void showRewardedVideo() override;

  private:
    engine::CallLog& log_;
};

Bridge& bridge();
void setBridge(std::unique_ptr<Bridge> b);

// "Scrubbledom:" followed by the screen's class name.
void reportScreen(const std::string& className);

// --- what the platform calls back ------------------------------------------------------------
void onVideoRewardGranted();
void onVideoRewardFailed();
void onBannerTestFailed();
void onVideoShowRequest();
void onHintReward();

} // namespace game
