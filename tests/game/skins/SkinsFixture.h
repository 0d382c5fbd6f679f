/*
 * Builds the services that skin tests share, keeps pointers to the manager and its switches, and
 * can rebuild it all as a new launch would.
 */
#pragma once

#include "engine/ui/Controls.h"
#include "game/config/PellomirsConfigs.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/config/SoundManager.h"
#include "game/skins/Achievement.h"
#include "game/skins/SkinManager.h"
#include "scenes/skins/SkinScreens.h"
#include "support/EngineTest.h"

namespace frelm {

// The shipped catalogue and its managers, with no home screen and no match.
class SkinsFixture : public EngineTest {
protected:
    SkinsFixture() { Boot(); }

    void Boot() {
        Build([this] {
            SceneObject& services = SceneObject::Create("Services");
            auto& container = services.Add<InjectionContainer>();
            container.Bind<RemoteConfigsLoader>();
            container.Bind<ReferencesHolder>();
            switches = &services.Add<PellomirsConfigsManager>().Configs;
            services.Add<SoundManager>();
            BuildAchievements();
            BuildSkinManager();
        });
        skins = SkinManager::Instance.Get();
        Run::Step(3);
    }

    // Boot sets both pointers again; a Skin reference taken before this call belongs to the former
    // manager.
    void Relaunch() {
        Restart();
        Boot();
    }

    // The lookup is dereferenced directly, so the id must be in the catalogue.
    const Skin& SkinOf(const std::string& id) const { return *skins->GetSkin(id); }

    SkinManager* skins = nullptr;
    PellomirsConfigs* switches = nullptr;
};

}  // namespace frelm
