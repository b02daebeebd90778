/*
 * Runs a side panel where the player opens a category, turns its pages and applies items. What is
 * on show is held in the sprites themselves: scale 1 or 0 for items and category buttons, opacity
 * for Close and the page buttons. The open category and page belong to the layer and are reached
 * through pointers, so the step and showPage work on the same state. A touch changes things
 * through began, while wantsTouch and aim only look, aim proposing the next tap from what
 * nextCategory still wants.
 */
#include "game/levels/kinds/catalogue.h"

#include "game/levels/moves.h"
#include "game/levels/task_layer.h"
#include "game/shell/helpers.h"

namespace levels {

using engine::Sprite;
using namespace moves;

namespace {

void hideItems(const Catalogue& c) {
    for (const Category& cat : c.categories)
        for (Sprite* s : cat.items) {
            // An action still running could set the scale again and bring the item back, so
            // actions stop first.
            s->stopAllActions();
            s->setScale(0);
        }
}

// The first item of page `page` (from 1) and how many it shows.
std::pair<int, int> pageRange(const Category& cat, int page) {
    // With pages of 6 and 4 items, page 2 gives {6, 4}. Page 3 gives {10, 0}, so a page past the
    // end shows nothing.
    int first = 0;
    for (int p = 1; p < page && p <= static_cast<int>(cat.pages.size()); ++p)
        first += cat.pages[static_cast<std::size_t>(p - 1)];
    const int n = page >= 1 && page <= static_cast<int>(cat.pages.size())
                      ? cat.pages[static_cast<std::size_t>(page - 1)]
                      : 0;
    return {first, n};
}

class CatalogueStep : public Step {
  public:
    explicit CatalogueStep(Catalogue c) : c_(std::move(c)), applied_(c_.categories.size(), 0) {}

    void began(TaskLayer& layer) override {
        int& category = *c_.category;
        int& page = *c_.page;
        if (layer.touched(c_.close, kAvailable)) {
            TapSound();
            // Close leaves the category and page numbers as they are, which lets a page button
            // take the same category up again later.
            c_.close->setOpacity(kHidden);
            hideItems(c_);
            for (const Category& cat : c_.categories) {
                cat.button->stopAllActions();
                cat.button->setScale(1);
            }
        }
        if (layer.touched(c_.nextPage, kAvailable)) {
            TapSound();
            // Page 3 is the furthest this goes. A shorter category stops earlier, because showPage
            // dims the button on its last page and the test above needs kAvailable.
            if (page <= 2) turnTo(++page);
        }
        if (layer.touched(c_.prevPage, kAvailable)) {
            TapSound();
            if (page > 1) turnTo(--page);
        }
        for (std::size_t n = 0; n < c_.categories.size(); ++n) {
            if (!layer.touched(c_.categories[n].button, kAvailable)) continue;
            TapSound();
            // Set before showPage, which finds the open category through this same pointer.
            category = static_cast<int>(n) + 1;
            page = 1;
            showPage(c_, 1);
            for (const Category& cat : c_.categories) {
                cat.button->stopAllActions();
                cat.button->setScale(0);
            }
            // Ends the touch here, so the tap that opened the category cannot also apply an item
            // that has just appeared under the finger.
            return;
        }
        for (std::size_t n = 0; n < c_.categories.size(); ++n) {
            const Category& cat = c_.categories[n];
            for (std::size_t k = 0; k < cat.items.size(); ++k) {
                // Scale 1 marks an item as shown; those of other pages and closed categories are
                // at 0.
                if (!layer.touched(cat.items[k]) || cat.items[k]->scale() != 1) continue;
                TapSound();
                c_.close->setOpacity(kAvailable);
                if (cat.apply) cat.apply(static_cast<int>(k));
                if (cat.chosen) *cat.chosen = true;
                ++applied_[n];
                layer.particleAt(c_.particleAt);
            }
        }
        // The flag lets completion happen once: later touches still apply items but stop here. A
        // touch that opens a category has returned before this point.
        if (*c_.doneShown || !allChosen()) return;
        *c_.doneShown = true;
        complete(layer, c_.onDone, c_.after);
    }

    bool wantsTouch(const TaskLayer& layer) const override {
        if (layer.touched(c_.close, kAvailable) || layer.touched(c_.nextPage, kAvailable) ||
            layer.touched(c_.prevPage, kAvailable))
            return true;
        for (const Category& cat : c_.categories) {
            if (cat.button->scale() == 1 && layer.touched(cat.button, kAvailable)) return true;
            for (const Sprite* s : cat.items)
                if (s->scale() == 1 && layer.touched(s)) return true;
        }
        return false;
    }

    // A child's way through it: category by category, now and then paging on first and
    // changing its mind once before moving on.
    std::optional<Aim> aim(const TaskLayer&, const Preference&) const override {
        if (*c_.doneShown) return std::nullopt;
        const int want = nextCategory();
        if (want < 0) return std::nullopt;
        const Category& cat = c_.categories[static_cast<std::size_t>(want)];
        // The category number survives Close, so it does not prove that the panel is open; an item
        // must be showing too.
        const bool open = *c_.category == want + 1 && anyShown(cat);
        if (!open) {
            if (cat.button->scale() == 1) return tapOn(cat.button);
            if (c_.close->opacity() == kAvailable) return tapOn(c_.close);
            // Another category is open and nothing was applied since: Close shows only once
            // something is, so a child applies one of what shows there first.
            return applyShown();
        }
        // An odd index aims for page 2 where there is one, so with three categories only the
        // second makes the child turn a page.
        const int targetPage = want % 2 == 1 && cat.pages.size() > 1 ? 2 : 1;
        if (*c_.page < targetPage && c_.nextPage->opacity() == kAvailable)
            return tapOn(c_.nextPage);
        if (*c_.page > targetPage && c_.prevPage->opacity() == kAvailable)
            return tapOn(c_.prevPage);
        const auto [first, n] = pageRange(cat, *c_.page);
        if (n <= 0) return std::nullopt;
        // The count moves the choice along: on a page of 4, the first tap takes its first item and
        // a change of mind its second. The pages must not promise more items than the category
        // holds.
        const int k = first + applied_[static_cast<std::size_t>(want)] % n;
        return tapOn(cat.items[static_cast<std::size_t>(k)]);
    }

  private:
    // A page turned while the categories show takes the last open category back up at that
    // page, as Close left it, so its items never lie over the category buttons.
    void turnTo(int page) {
        bool categoriesShown = false;
        for (const Category& cat : c_.categories) {
            categoriesShown = categoriesShown || cat.button->scale() == 1;
            cat.button->stopAllActions();
            cat.button->setScale(0);
        }
        // Close is this step's only way back to the category buttons, which have just been scaled
        // to 0.
        if (categoriesShown) c_.close->setOpacity(kAvailable);
        showPage(c_, page);
    }
    // An item of the open category's shown page.
    std::optional<Aim> applyShown() const {
        const int open = *c_.category;
        if (open < 1 || open > static_cast<int>(c_.categories.size())) return std::nullopt;
        const Category& cat = c_.categories[static_cast<std::size_t>(open - 1)];
        for (const Sprite* s : cat.items)
            if (s->scale() == 1) return tapOn(s);
        return std::nullopt;
    }
    static Aim tapOn(const Sprite* s) { return pressOn(s, centreOf(s), true); }
    static bool anyShown(const Category& cat) {
        for (const Sprite* s : cat.items)
            if (s->scale() == 1) return true;
        return false;
    }
    // The category still to finish: one not chosen yet, or the first two (and the third)
    // until they have had a second item, the change of mind.
    int nextCategory() const {
        for (std::size_t n = 0; n < c_.categories.size(); ++n) {
            // Index 0 and 2 want two applied items, index 1 wants one. This steers aim alone;
            // completion depends on allChosen.
            const int wanted = n % 2 == 0 ? 2 : 1;
            if (applied_[n] < wanted) return static_cast<int>(n);
        }
        return -1;
    }
    bool allChosen() const {
        // A category without a chosen flag does not hold completion back.
        for (const Category& cat : c_.categories)
            if (cat.chosen && !*cat.chosen) return false;
        return true;
    }
    // Must stay declared before applied_: members are built in this order, and applied_ takes its
    // size from c_ once the constructor's argument has been moved from.
    Catalogue c_;
    std::vector<int> applied_;
};

} // namespace

void showPage(const Catalogue& c, int page) {
    hideItems(c);
    c.nextPage->setOpacity(kAvailable);
    c.prevPage->setOpacity(kAvailable);
    const int open = *c.category;
    // Before the first choice the number is 0: no items show and both page buttons stay available.
    if (open < 1 || open > static_cast<int>(c.categories.size())) return;
    const Category& cat = c.categories[static_cast<std::size_t>(open - 1)];
    // A category with a single page meets both tests, so both buttons are dimmed.
    if (page == 1) c.prevPage->setOpacity(kDimmed);
    if (page == static_cast<int>(cat.pages.size())) c.nextPage->setOpacity(kDimmed);
    const auto [first, n] = pageRange(cat, page);
    for (int k = first; k < first + n && k < static_cast<int>(cat.items.size()); ++k)
        cat.items[static_cast<std::size_t>(k)]->setScale(1);
}

StepPtr catalogue(Catalogue c) {
    return std::make_unique<CatalogueStep>(std::move(c));
}

} // namespace levels
