// Writes the point data of every world into the folder of assets that is given.

#include "engine/platform/Log.h"
#include "engine/scene/Run.h"
#include "game/planet/Planet.h"

int main(int argc, char** argv) {
    using namespace frelm;
    try {
        if (argc != 2) throw std::invalid_argument("usage: frelm-bake-planets ASSET_FOLDER");
        bool saved = true;
        for (Planet& planet : Planet::LoadAll()) saved = saved && planet.SaveData(argv[1]);
        Run::Shutdown();
        return saved ? 0 : 1;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
