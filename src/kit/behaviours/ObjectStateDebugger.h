#pragma once

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

namespace frelm {

// Logs each moment of its object's life, as errors so that the lines stand out.
class ObjectStateDebugger : public Component {
public:
    void OnCreate() override { Report("awake"); }
    void OnFirstFrame() override { Report("start"); }
    void OnEnable() override { Report("enabling"); }
    void OnDisable() override { Report("disabling"); }
    void OnDestroy() override { Report("destroy"); }

private:
    static void Report(std::string_view moment) { Log::Error("^^^^^^ {} ^^^^^^^^^^^^^^", moment); }
};

}  // namespace frelm
