/*
 * Prepares the director, settings and globals, then starts the splash scene, and silences sound
 * while the game is in the background.
 */
#include "game/shell/app_delegate.h"

#include "game/shell/globals.h"
#include "game/shell/read_aloud.h"
#include "game/shell/splash.h"

using engine::Director;

engine::SurfaceAttributes AppDelegate::surfaceAttributes() const {
    engine::SurfaceAttributes a;
    a.red = a.green = a.blue = a.alpha = 8;
    a.depth = 24;
    a.stencil = 8;
    a.multisamples = 0;
    return a;
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director& d = Director::instance();
    // A view that is already set is kept.
    if (!d.openGLView()) d.setOpenGLView(std::make_unique<engine::View>("Mossgrove"));
    d.setDisplayStats(false);
    d.setAnimationInterval(1.0 / 60.0);
    d.setDesignResolution({1024, 768});

    // Drops a hint request left by an earlier run, so onHintReward() pays nothing until a new one
    // is made.
    d.settings().setBool("isRequestedHint", false);
    d.settings().setFloat("adScaleRatio", 1.0f);
    d.settings().flush();

    d.audio().setBackgroundMusicVolume(0.15f);
    // Must be set before any panel is built, since SettingPanel reads it once in init.
    isIphone5 = true;

    d.runWithScene(SplashScene::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::instance().stopAnimation();
    Director::instance().audio().setBackgroundMusicVolume(0);
    // The music waits silent for the game's return; a line read aloud is over.
    game::hushVoices();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::instance().startAnimation();
    // With sound at 0 the music keeps the zero volume set on leaving.
    if (sound != 0) Director::instance().audio().setBackgroundMusicVolume(1.0f);
}
