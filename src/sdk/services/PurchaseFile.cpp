/*
 * Holds the bought product ids and the premium flag in memory and mirrors them to one JSON file,
 * which is loaded on construction and rewritten whole on a change.
 */
#include "sdk/services/PurchaseFile.h"

#include <algorithm>

#include "engine/scene/Run.h"
#include "engine/storage/Files.h"

namespace frelm {

PurchaseFile::PurchaseFile() {
    Files::Load(FileName, [this](const JsonReader& file) {
        // The list goes into a local first, so if either read throws, both members keep their
        // defaults.
        auto owned = file["owned"].ListOf<std::string>();
        _premium = file["premium"].As<bool>();
        _owned = std::move(owned);
    });
}

PurchaseFile& PurchaseFile::Instance() {
    return Run::State<PurchaseFile>();
}

bool PurchaseFile::Owns(const std::string& productId) const {
    return std::ranges::find(_owned, productId) != _owned.end();
}

bool PurchaseFile::Add(const std::string& productId) {
    // Added before writing, because Write saves the members as they stand.
    _owned.push_back(productId);
    if (Write()) return true;
    _owned.pop_back();
    return false;
}

void PurchaseFile::EnablePremium() {
    // The exchange returns the old flag, so repeated calls do not write again.
    if (!std::exchange(_premium, true)) Write();
}

bool PurchaseFile::Write() const {
    const Json file = Json::Object{{"owned", Json::Array(_owned.begin(), _owned.end())}, {"premium", _premium}};
    return Files::WriteSafely(Files::DataPath(FileName), file.Dump());
}

}  // namespace frelm
