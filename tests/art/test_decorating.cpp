// Level 6: the decorating panel (room points, y up).
#include "art/art_support.h"
#include "pack_support.h"

#include <gtest/gtest.h>

using namespace pack_support;

// Level 6, decorating: the Done button comes under the panel of choices at the left; the panel's
// frame ends above it, and the page buttons still lie on the panel.
TEST(AssetPack, TheDecoratingPanelEndsAboveTheDoneButtonAndHoldsItsPageButtons) {
    const auto panel = decode(bytesOf("WS3_Panel.png"));
    const auto done = decode(bytesOf("Common_Done.png"));
    const auto next = decode(bytesOf("WS3_NextButton.png"));
    const auto pre = decode(bytesOf("WS3_PreButton.png"));
    ASSERT_TRUE(panel && done && next && pre);
    // Room points, x less the wide layout's 130.
    Layout onPanel(-140, 0, 200, 768), onDone(-140, 0, 200, 768), onButtons(-140, 0, 200, 768);
    onPanel.add(*panel, -45, 414);
    onDone.add(*done, -30, 100);
    onButtons.add(*next, -56, 191);
    onButtons.add(*pre, -56, 643);
    int covered = 0, offPanel = 0;
    for (std::size_t i = 0; i < onPanel.alpha.size(); ++i) {
        covered += onPanel.alpha[i] >= 128 && onDone.alpha[i] >= 128;
        offPanel += onButtons.alpha[i] >= 128 && onPanel.alpha[i] < 200;
    }
    EXPECT_EQ(covered, 0) << "the Done button covers the panel's frame";
    EXPECT_EQ(offPanel, 0) << "a page button hangs off the panel";
}
