/*
 * Answers questions about the machine and asks small services of it, through SDL, POSIX calls and
 * the environment. Pulses, clipboard text and the last network reading are kept in one state of
 * the run, so pulses can be counted without a motor and text copied without a window.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <thread>

#include <SDL.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Log.h"
#include "engine/scene/Run.h"
#include "engine/scene/Time.h"

namespace frelm::Device {
namespace {

// Given a heap each, the workers keep what their largest job needed, and the game swells from match to match.
[[maybe_unused]] const int oneHeap = mallopt(M_ARENA_MAX, 1);

struct State {
    int pulses = 0;
    std::string clipboard;
    std::optional<bool> pretendedOnline;
    Reachability reachability = Reachability::NotReachable;
    double reachabilityKnownUntil = -1;
};

bool HasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

Reachability ReadInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::NotReachable;
    // The enumerators rise from none through mobile to local, so the greatest is the best. With
    // "wwan0" and "eth0" both running, the local network wins.
    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const bool running = (entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
        // An interface can be listed without an address; that entry is passed over.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (!running || (family != AF_INET && family != AF_INET6)) continue;
        const bool mobile = std::string_view(entry->ifa_name).starts_with("ww");
        best = std::max(
            best, mobile ? Reachability::ReachableViaCarrierDataNetwork : Reachability::ReachableViaLocalAreaNetwork);
    }
    freeifaddrs(first);
    return best;
}

}  // namespace

std::string AppVersion() {
    return FRELM_VERSION;
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string Region() {
    // "de_CH.UTF-8" has its mark at 2, so the two letters from 3 give "CH". An unset variable, or
    // one without a mark such as "C", leaves the choice to the next.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        if (const auto mark = locale.find('_'); mark != std::string_view::npos)
            return std::string(locale.substr(mark + 1, 2));
    }
    return "US";
}

void ReleaseSpareMemory() {
    malloc_trim(0);
}

void Vibrate() {
    constexpr Uint16 Strength = 0x8000;
    constexpr Uint32 Milliseconds = 40;
    // Counted before the search for a pad, so the count grows with each call, motor or not.
    ++Run::State<State>().pulses;
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0 || SDL_NumJoysticks() == 0) return;
    static SDL_Joystick* const pad = SDL_JoystickOpen(0);
    if (pad) SDL_JoystickRumble(pad, Strength, Strength, Milliseconds);
}

int PulseCount() {
    return Run::State<State>().pulses;
}

void SetClipboard(const std::string& text) {
    Run::State<State>().clipboard = text;
    if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard() {
    if (!HasWindow()) return Run::State<State>().clipboard;
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
}

bool IsWebAddress(const std::string& url) {
    // Bytes are compared unsigned; signed, those of UTF-8 letters would be negative and count as
    // blanks.
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

bool OpenLink(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    // The spawn call wants writable strings, hence the two copies, and the address travels as one
    // argument.
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (!IsWebAddress(url) || posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Log::Warning("Could not open the link {}", url);
        return false;
    }
    // Waiting reaps the child, which would otherwise stay a zombie once it ends. A thread of its
    // own does so without holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();  // the browser may outlive the game
    return true;
}

Reachability InternetReachability() {
    State& state = Run::State<State>();
    if (state.pretendedOnline)
        return *state.pretendedOnline ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
    // Listing the interfaces costs system calls, so a reading stands for a second: one made at
    // 10.0 is used again up to 11.0. A pretended answer comes first and leaves the reading
    // untouched.
    if (Time::RealNow() > state.reachabilityKnownUntil) {
        state.reachability = ReadInterfaces();
        state.reachabilityKnownUntil = Time::RealNow() + 1;
    }
    return state.reachability;
}

std::string Name(Reachability reachability) {
    // In the order of the enumerators, whose values index it.
    constexpr const char* Names[] = {"NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"};
    return Names[static_cast<int>(reachability)];
}

void PretendOnline(bool online) {
    Run::State<State>().pretendedOnline = online;
}

}  // namespace frelm::Device
