#pragma once

#include <cmath>

#include "sdk/Tamblor.h"
#include "support/EngineTest.h"
#include "support/Widgets.h"

namespace frelm {

// A run with the SDK, and no scene.
class SdkTest : public EngineTest {
protected:
    // Starts it on that remote configuration; initialisation is still to finish.
    void Start(const std::string& configuration = "{}") {
        const std::string path = folder.Path() + "/remote.json";
        Files::WriteSafely(path, configuration);
        Tamblor::Start(path);
    }

    void Initialise(const std::string& configuration = "{}") {
        Start(configuration);
        Run::Step(2);
    }

    static void Wait(double seconds) { Run::Step(static_cast<int>(std::ceil(seconds * 60)) + 1); }

    static void WatchAd() {
        Wait(5);
        Widgets::Tap("ad.close");
    }
};

}  // namespace frelm
