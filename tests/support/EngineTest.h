#pragma once

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/scene/Run.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/LogCapture.h"

namespace frelm {

// A clean run with no scene, online, on a data folder of its own.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Open(); }
    ~EngineTest() override { Run::Shutdown(); }

    // Ends the run and begins another on the same folder.
    void Restart() {
        Run::Shutdown();
        Open();
    }

    LogCapture log;
    Files::TemporaryFolder folder;

private:
    void Open() {
        Random::Seed(1);
        Device::PretendOnline(true);
        Files::OpenDataFolder(folder.Path());
        Preferences::Open();
    }
};

}  // namespace frelm
