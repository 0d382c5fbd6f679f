/*
 * Keeps the popup's last date and session number in preferences, converting between the Clock's
 * seconds since 1970 and stored ticks.
 */
#include "game/offers/NoAdsData.h"

#include <charconv>

#include "engine/storage/Preferences.h"

namespace frelm {
namespace {

// The date is stored in ticks since the year 1.
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t SecondsBefore1970 = 62'135'596'800;

}  // namespace

std::int64_t NoAdsData::GetLastPopupShowDate() const {
    const std::string text = Preferences::GetString(DateSaveKey);
    const char* end = text.data() + text.size();
    std::int64_t ticks = 0;
    // Text with trailing characters, such as 12x, counts as 0, and so does a negative number. On
    // overflow from_chars leaves ticks at its initial 0.
    if (std::from_chars(text.data(), end, ticks).ptr != end || ticks < 0) ticks = 0;
    return ticks / TicksPerSecond - SecondsBefore1970;
}

void NoAdsData::SetLastPopupShowDate(std::int64_t time) {
    // Time 0 is stored as 621355968000000000, which reads back as 0.
    Preferences::SetString(DateSaveKey, std::to_string((time + SecondsBefore1970) * TicksPerSecond));
}

int NoAdsData::GetLastShowSessionNumber() const {
    return Preferences::GetInt(SessionSaveKey);
}

void NoAdsData::SetLastShowSessionNumber(int number) {
    Preferences::SetInt(SessionSaveKey, number);
}

}  // namespace frelm
