#include "sdk/hovra/HovraSdkAndroid.h"

#include <limits>

#include "engine/scene/Run.h"
#include "engine/storage/Resources.h"
#include "sdk/hovra/HovraLogger.h"

namespace frelm::Zarquen::HOVRA::Internal {
namespace {

void BackgroundEventCallbackProxy(const std::string& method, const std::string& propsStr) {
    if (method == "onEvent") HovraSdkBase::HandleEventBackgroundCallback(propsStr);
}

}  // namespace

HovraSdkAndroid::HovraSdkAndroid(const std::string& package) {
    // Java reads the archive from its path, so it is first seen to be a plain file, which Java can read without
    // waiting. Java reads only what it needs of it, so no size is too large.
    HovraLogger::Guard({}, [] {
        constexpr std::string_view Archive = "plugins/hovra.jar";
        if (Resources::OpenIfThere(Archive, std::numeric_limits<std::size_t>::max()))
            Java::Start(Resources::Path(Archive));
    });
    if (!Java::IsRunning()) return;
    HovraLogger::Guard({}, [&] { PluginClass.emplace(package + ".HovraNativePlugin"); });
    HovraLogger::Guard({},
                       [&] { CallbackProxy.emplace(package + ".HovraNativeCallback", BackgroundEventCallbackProxy); });
}

void HovraSdkAndroid::InitializeSdk() {
    if (!CallbackProxy) return;
    // The plugin's threads outlast the run, and must not reach into it while it is taken down.
    Run::Quitting().Subscribe([this] { CallbackProxy.reset(); });
    Call("initialize", {&*CallbackProxy});
}

void HovraSdkAndroid::SetDebugModeEnabled(bool enabled) {
    Call("setVerboseLogging", {enabled});
    if (enabled) SetSdkParameter("diagnostic_sampling_percentage", "100");
}

std::optional<std::string> HovraSdkAndroid::LogSdkDebugInfo() {
    return PluginClass ? PluginClass->CallStaticText("logSdkDebugInfo") : std::nullopt;
}

void HovraSdkAndroid::Call(const char* method, Java::Class::Arguments arguments) const {
    if (PluginClass) PluginClass->CallStatic(method, arguments);
}

bool HovraSdkAndroid::Ask(const char* method) const {
    return PluginClass && PluginClass->CallStaticBool(method);
}

}  // namespace frelm::Zarquen::HOVRA::Internal
