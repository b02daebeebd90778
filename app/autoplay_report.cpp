/*
 * Writes a run of autoplay as compact JSON on one line, with the keys in a fixed order so that two
 * runs compare as text.
 */
#include "app/autoplay_report.h"

#include "app/json.h"

#include <cmath>

namespace app {

std::string autoplayReport(const game::AutoplayReport& r, const std::vector<std::string>* touches) {
    Json j;
    j.beginObject().key("autoplay").beginObject();
    j.key("scene").value(r.scene).key("finished").value(r.finished);
    // Rounded to a millionth, so 2.9999999997 is reported as 3.
    j.key("t").value(std::round(r.t * 1e6) / 1e6).key("gestures").value(r.gestures);
    j.key("stuck");
    if (r.stuck.empty())
        j.null();
    else
        j.value(r.stuck);
    j.key("hintMismatches").beginArray();
    for (const auto& m : r.hintMismatches) {
        j.beginObject().key("scene").value(m.scene).key("phase").value(m.phase);
        j.key("shown").value(m.shown).key("done").value(m.done).endObject();
    }
    j.endArray();
    // A null pointer leaves the key out; an empty list still prints as an empty array.
    if (touches) {
        j.key("touches").beginArray();
        for (const std::string& l : *touches)
            j.value(l);
        j.endArray();
    }
    j.endObject().endObject();
    return j.str();
}

} // namespace app
