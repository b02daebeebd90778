// A catalogue of decorations as a kind of task: categories of items shown a page at a time in a
// side panel, each item applied replacing the last of its category. It completes the first time
// every category has had an item.
#pragma once

#include "game/levels/task.h"

#include <functional>
#include <vector>

namespace levels {

// A page button that leads nowhere from here.
inline constexpr unsigned char kDimmed = 150;

struct Category {
    // Opens the category (shown at scale 1, ready at 255).
    engine::Sprite* button = nullptr;
    // Its items in order, shown by scale (1 on the panel and touchable, 0 hidden).
    Sprites items;
    // How many items each page shows, page 1 first.
    std::vector<int> pages;
    // Item k applied.
    std::function<void(int k)> apply;
    // Set once an item of the category has been applied.
    bool* chosen = nullptr;
};

struct Catalogue {
    std::vector<Category> categories;
    // Shown once an item is applied; back to the categories.
    engine::Sprite* close = nullptr;
    engine::Sprite* nextPage = nullptr;
    engine::Sprite* prevPage = nullptr;
    // The layer's open category (from 1; 0 before the first choice) and its shown page (from 1).
    int* category = nullptr;
    int* page = nullptr;
    // Where the particle shows when an item is applied.
    engine::Vec2 particleAt;
    // Set when the task completes.
    bool* doneShown = nullptr;
    std::function<void()> onDone;
    Then after = Then::finish();
};

// The open category's page `page`: every item hidden, the page buttons active but dimmed at
// the ends, the page's items shown.
void showPage(const Catalogue& c, int page);
StepPtr catalogue(Catalogue c);

} // namespace levels
