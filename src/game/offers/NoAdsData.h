#pragma once

#include <cstdint>

namespace frelm {

// When the no-ads popup last opened by itself.
class NoAdsData {
public:
    static constexpr const char* DateSaveKey = "dateSaveKey";
    static constexpr const char* SessionSaveKey = "sessionSaveKey";

    // Times are the Clock's. One that is absent or does not parse lies in the year 1.
    std::int64_t GetLastPopupShowDate() const;
    void SetLastPopupShowDate(std::int64_t time);
    int GetLastShowSessionNumber() const;
    void SetLastShowSessionNumber(int number);
};

}  // namespace frelm
