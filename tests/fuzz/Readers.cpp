// Hands libFuzzer's input to the reader that FRELM_READER names. See scripts/fuzz.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Run.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "game/config/PellomirsConfigs.h"
#include "game/config/RemoteConfigs.h"
#include "game/planet/PlanetsData.h"
#include "sdk/Tamblor.h"
#include "sdk/hovra/HovraEventExecutor.h"
#include "sdk/hovra/HovraSdkCallbacks.h"
#include "sdk/services/PellomirManager.h"
#include "sdk/services/PurchaseFile.h"

namespace frelm {
namespace {

// One folder for the whole process, made at the first call; its content is replaced for each
// input, not the folder.
const std::string& Folder() {
    static const Files::TemporaryFolder folder;
    return folder.Path();
}

// In place of all that the folder held.
std::string Place(const std::string& name, std::string_view input) {
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) std::filesystem::remove(entry);
    std::string path = Folder() + "/" + name;
    // The unnamed stream is closed at the end of this statement, so the bytes are written out
    // before a reader opens the path.
    std::ofstream(path, std::ios::binary) << input;
    return path;
}

void ReadPreferences(std::string_view input) {
    Place("preferences.json", input);
    Files::OpenDataFolder(Folder());
    Preferences::Open();
    // What was loaded must come through writing and parsing unchanged; abort is what makes
    // libFuzzer report a difference.
    if (Json::Parse(Preferences::All().Dump()).Dump() != Preferences::All().Dump()) std::abort();
}

void ReadPurchases(std::string_view input) {
    Place("purchases.json", input);
    Files::OpenDataFolder(Folder());
    PurchaseFile::Instance();
}

// What was accepted must be accepted again once it has been written back.
void ReadRecord(std::string_view input) {
    Json written;
    try {
        const Json given = Json::Parse(input);
        written = Json::Parse(PlanetsData::PlanetData::FromJson(JsonReader(given)).ToJson().Dump());
    } catch (const DataError&) {
        return;
    }
    // Outside the try, so a DataError on the program's own output is not caught and ends the run
    // as a finding, unlike one on the raw input.
    PlanetsData::PlanetData::FromJson(JsonReader(written));
}

void ReadRemote(std::string_view input) {
    // Nothing here catches a DataError: a malformed file has to be dealt with below these calls,
    // or the run ends.
    PellomirManager::Instance().Initialize(std::make_unique<ConfigurationFile>(Place("remote.json", input)));
    Tamblor::GetPlayerCohortName();
    Tamblor::GetItemOrDefault<PellomirsConfigs>();
    Tamblor::GetItemOrDefault<DifficultyConfig>();
    Tamblor::GetItemOrDefault<FreeSkinConfig>();
}

void ReadEvent(std::string_view input) {
    using namespace HovraSdkCallbacks;
    // The texts are thrown away; making them is what exercises the parsed info.
    const auto describe = [](const auto& info) { info.ToString(); };
    Zarquen::HOVRA::Internal::HovraEventExecutor::InitializeIfNeeded();
    Interstitial().OnAdLoaded.Add(describe);
    Interstitial().OnAdLoadFailed.Add(describe);
    Rewarded().OnAdImpression.Add(describe);
    Rewarded().OnAdHidden.Add([](bool, const HovraAdInfo& ad) { ad.ToString(); });
    try {
        ForwardEvent(input);
    } catch (const DataError&) {
        return;  // the proper answer to what is not JSON
    }
    // Outside the try too: an exception that escapes this frame counts as a finding.
    Run::Step();
}

// What the check of a drawing lets pass must be painted without a crash.
void PaintDrawing(std::string_view input) {
    try {
        Sprite::CheckSvg("drawing.svg", std::string(input));
    } catch (const DataError&) {
        return;
    }
    Sprite::Svg("drawing", std::string(input)).paint(64, 64);
}

}  // namespace
}  // namespace frelm

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace frelm;
    static const std::map<std::string, void (*)(std::string_view)> readers{
        {"preferences", ReadPreferences}, {"purchases", ReadPurchases}, {"record", ReadRecord},
        {"remote", ReadRemote},           {"event", ReadEvent},         {"drawing", PaintDrawing}};
    const char* reader = std::getenv("FRELM_READER");
    Log::SetListener([](Log::Level, std::string_view) {});
    // A name that is unset or not in the table makes at throw, so a wrong setup ends at the first
    // input. The fallback keeps a null pointer out of std::string.
    readers.at(reader ? reader : "")({data, size});
    // One process takes many inputs in turn, so the engine is shut down after each.
    Run::Shutdown();
    return 0;
}
