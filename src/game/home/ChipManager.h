#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "kit/SingletonMB.h"

namespace frelm {

struct PlanetSkin;
struct Skin;

// A notification dot, shown while its id is active.
class Chip : public Component {
public:
    struct EditorReferences {
        SceneObject* Container = nullptr;
    };

    std::string Id;
    EditorReferences references;

    void ToggleChip();

    void OnFirstFrame() override;
    void OnDestroy() override;
};

// Marks what the player could buy right now. Ids are dotted paths, and one is active while any below it is.
class ChipManager : public SingletonMB<ChipManager> {
public:
    struct ChipTree {
        std::string Id;
        std::vector<ChipTree*> Childs;
    };

    static constexpr const char* SkinsId = "home.skins";
    static constexpr const char* PlanetSkinsId = "home.planetSkins";

    static std::string IdOf(const Skin& skin);
    static std::string IdOf(const PlanetSkin& skin);
    static ChipTree* GetChipNonRecursive(const ChipTree& root, const std::string& id);

    // Works all dots out afresh from the catalogues and the wallet.
    void CheckChips();
    bool HasChip(const std::string& id) const { return _chipsDico.contains(id); }
    // `fromSave` leaves the refresh to the caller.
    void AddChip(const std::string& id, bool fromSave = false);
    // Also removes the ids above it that it leaves with nothing below them.
    void RemoveChip(const std::string& id);
    void RefreshChips();
    // Of the root's own children.
    void RemoveChipsFromRoot(const std::vector<ChipTree*>& nodes);
    void RegisterUIChip(Chip& chip) { _uiChips.emplace_back(chip); }
    void UnRegisterUIChip(Chip& chip) { std::erase(_uiChips, &chip); }

    void OnFirstFrame() override { CheckChips(); }

private:
    ChipTree& ParentOf(const std::string& id);
    void Remove(ChipTree& leaf);

    ChipTree ChipsRoot{"root"};
    std::map<std::string, ChipTree> _chipsDico;
    std::vector<Handle<Chip>> _uiChips;
};

}  // namespace frelm
