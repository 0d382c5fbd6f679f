/*
 * Holds the payloads that ad subscribers receive, built from an event's JSON.
 */
#pragma once

#include <string>

#include "engine/storage/Json.h"

namespace frelm::Zarquen::HOVRA {

struct HovraAdInfo {
    explicit HovraAdInfo(const Json& event);
    std::string ToString() const;

    // Read from the same "name" key as the event's own name, so a forwarded event puts that here,
    // such as "OnInterstitialLoadedEvent".
    std::string Name;
    std::string Id;
    std::string AdFormat;
    double Revenue;
    std::string CreativeId;
};

struct HovraErrorInfo {
    explicit HovraErrorInfo(const Json& event);
    std::string ToString() const;

    int Code;
    std::string Message;
};

}  // namespace frelm::Zarquen::HOVRA

namespace frelm {
using Zarquen::HOVRA::HovraAdInfo;
using Zarquen::HOVRA::HovraErrorInfo;
}  // namespace frelm
