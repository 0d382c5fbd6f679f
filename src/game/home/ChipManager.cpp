/*
 * Keeps a tree of active ids behind the notification dots. CheckChips tests each catalogue entry
 * and adds or removes its leaf; adding builds the ancestors first, and removing climbs until an
 * ancestor still has children. RefreshChips then tells the registered dots to look their ids up
 * again.
 */
#include "game/home/ChipManager.h"

#include <algorithm>

#include "game/home/HomeManager.h"
#include "game/skins/SkinManager.h"

namespace frelm {
namespace {

// Empty for a single segment.
std::string ParentId(const std::string& id) {
    const auto dot = id.rfind('.');
    return dot == std::string::npos ? "" : id.substr(0, dot);
}

template <class Entry>
void Check(ChipManager& chips, const std::vector<Entry>& catalogue) {
    for (const Entry& entry : catalogue) {
        if (!entry.IsFree() && SkinManager::Instance->IsSkinUnlock(entry) && !SkinManager::IsBought(entry.id) &&
            HomeManager::Instance->CanSpend(entry.Price())) {
            chips.AddChip(ChipManager::IdOf(entry));
        } else {
            chips.RemoveChip(ChipManager::IdOf(entry));
        }
    }
}

}  // namespace

void Chip::ToggleChip() {
    references.Container->SetActive(ChipManager::Instance()->HasChip(Id));
}

void Chip::OnFirstFrame() {
    ToggleChip();
    ChipManager::Instance()->RegisterUIChip(*this);
}

void Chip::OnDestroy() {
    if (auto* manager = ChipManager::Instance()) manager->UnRegisterUIChip(*this);
}

std::string ChipManager::IdOf(const Skin& skin) {
    // The brackets make the first sum a std::string, as two C strings cannot be added.
    return SkinsId + ("." + skin.id);
}

std::string ChipManager::IdOf(const PlanetSkin& skin) {
    return PlanetSkinsId + ("." + skin.id);
}

ChipManager::ChipTree* ChipManager::GetChipNonRecursive(const ChipTree& root, const std::string& id) {
    const auto found = std::ranges::find(root.Childs, id, &ChipTree::Id);
    return found == root.Childs.end() ? nullptr : *found;
}

void ChipManager::CheckChips() {
    Check(*this, SkinManager::Instance->references.colorData);
    Check(*this, SkinManager::Instance->PlanetSkins());
}

void ChipManager::AddChip(const std::string& id, bool fromSave) {
    if (!id.empty() && !HasChip(id)) {
        // For "home.skins.red" this adds "home", then "home.skins"; the empty parent of "home"
        // ends the recursion. Passing true holds the refresh back until the leaf is in, as a bare
        // "home" would be swept from the root.
        AddChip(ParentId(id), true);
        // The map does not move its nodes, so the pointer kept in the parent stays valid until the
        // entry is erased.
        ParentOf(id).Childs.push_back(&(_chipsDico[id] = {id}));
    }
    if (!fromSave) RefreshChips();
}

void ChipManager::RemoveChip(const std::string& id) {
    for (std::string key = id; !key.empty(); key = ParentId(key)) {
        const auto node = _chipsDico.find(key);
        if (node == _chipsDico.end()) continue;
        // Another child keeps this id active, and so those above it.
        if (!node->second.Childs.empty()) break;
        Remove(node->second);
    }
    RefreshChips();
}

void ChipManager::RefreshChips() {
    // A copy, as Remove takes nodes out of ChipsRoot.Childs during the walk.
    std::vector<ChipTree*> bare = ChipsRoot.Childs;
    std::erase_if(bare, [](const ChipTree* node) { return !node->Childs.empty(); });
    RemoveChipsFromRoot(bare);
    for (const auto& chip : _uiChips) chip->ToggleChip();
}

void ChipManager::RemoveChipsFromRoot(const std::vector<ChipTree*>& nodes) {
    for (ChipTree* node : nodes) Remove(*node);
}

ChipManager::ChipTree& ChipManager::ParentOf(const std::string& id) {
    const std::string parent = ParentId(id);
    return parent.empty() ? ChipsRoot : _chipsDico.at(parent);
}

void ChipManager::Remove(ChipTree& leaf) {
    std::erase(ParentOf(leaf.Id).Childs, &leaf);
    // Erases by iterator, because leaf.Id is destroyed along with the entry.
    _chipsDico.erase(_chipsDico.find(leaf.Id));
}

}  // namespace frelm
