// The application's hooks: launch, going to the background and coming back.
#pragma once

#include "engine/director.h"

class AppDelegate : public engine::Application {
  public:
    engine::SurfaceAttributes surfaceAttributes() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
