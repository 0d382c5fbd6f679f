#pragma once

#include <optional>
#include <string>

// What the machine offers besides a window and sound.
namespace frelm::Device {

std::string AppVersion();
std::string OperatingSystem();
// Two capital letters, from the locale; "US" when that names no country.
std::string Region();

// Hands freed memory back to the system; the allocator would keep it. Takes a millisecond or two.
void ReleaseSpareMemory();

// One short pulse of the motor, where there is one.
void Vibrate();
int PulseCount();

void SetClipboard(const std::string& text);
std::string Clipboard();

// Only http and https addresses, and never through a shell.
bool IsWebAddress(const std::string& url);
bool OpenLink(const std::string& url);

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Judged by the network interfaces; nothing is sent.
Reachability InternetReachability();
std::string Name(Reachability reachability);
inline bool IsOnline() {
    return InternetReachability() != Reachability::NotReachable;
}
void PretendOnline(bool online);

}  // namespace frelm::Device
