/*
 * Turns platform requests into browser calls, while an exit request is only stored in fields.
 */
#include "web/platform.h"

#include <emscripten.h>

namespace {
// clang-format off
EM_JS(void, openInNewTab, (const char* url), {
    window.open(UTF8ToString(url), '_blank', 'noopener');
});
// An alert has no caption of its own, so the title leads the text.
EM_JS(void, showAlert, (const char* title, const char* text), {
    window.alert(UTF8ToString(title) + '\n\n' + UTF8ToString(text));
});
// clang-format on
} // namespace

namespace web {

void WebPlatform::openURL(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return;
    openInNewTab(url.c_str());
}

void WebPlatform::messageBox(const std::string& text, const std::string& title) {
    showAlert(title.c_str(), text.c_str());
}

void WebPlatform::exit(int status) {
    // Unlike std::exit, this returns to the caller.
    exitRequested_ = true;
    exitStatus_ = status;
}

} // namespace web
