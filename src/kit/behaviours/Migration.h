#pragma once

#include "engine/scene/Component.h"
#include "engine/storage/Preferences.h"

namespace frelm {

// Makes a player of an early version, which only marked the first launch, count as a returning one.
class Migration : public Component {
public:
    void OnCreate() override {
        if (!Preferences::HasKey(LegacyKey)) return;
        Preferences::SetInt("Tamblor_AppLaunchCount", 2);
        Preferences::DeleteKey(LegacyKey);
    }

private:
    static constexpr const char* LegacyKey = "first_launch";
};

}  // namespace frelm
