// What a listener hears of the lines read aloud, on an audio that records every call as the
// game's own does.
#pragma once

#include "engine/director.h"
#include "engine/services.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Each line started is "say#K FILE" (K counting the lines from 1) and each stop is "stop#K";
// a stop of any other effect is "stop FILE", of an id never given "stop ?".
class HeardVoices : public engine::RecordingAudio {
  public:
    // The director's audio from here to its next reset.
    static HeardVoices& install() {
        auto a = std::make_unique<HeardVoices>(engine::Director::instance().callLog());
        HeardVoices& heard = *a;
        engine::Director::instance().setAudio(std::move(a));
        return heard;
    }
    using RecordingAudio::RecordingAudio;

    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override {
        const unsigned id = RecordingAudio::playEffect(file, loop, pitch, pan, gain);
        if (file.starts_with("Voice_")) {
            names_[id] = "#" + std::to_string(++lines_);
            heard_.push_back("say" + names_[id] + " " + file);
        } else {
            names_[id] = " " + file;
        }
        return id;
    }
    void stopEffect(unsigned id) override {
        RecordingAudio::stopEffect(id);
        const auto it = names_.find(id);
        heard_.push_back("stop" + (it == names_.end() ? std::string(" ?") : it->second));
    }
    // What was heard since the last take.
    std::vector<std::string> take() { return std::exchange(heard_, {}); }

  private:
    std::map<unsigned, std::string> names_;
    std::vector<std::string> heard_;
    int lines_ = 0;
};

} // namespace testing_support
