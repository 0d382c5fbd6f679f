/*
 * Reads an event's JSON into plain values through the dictionary helpers, and formats those values
 * as one line of text for logs.
 */
#include "sdk/hovra/HovraAdInfo.h"

#include <fmt/core.h>

#include "sdk/hovra/HovraSdkUtils.h"

namespace frelm::Zarquen::HOVRA {

using namespace Internal::HovraSdkUtils;

// Revenue is 0 when the event has none.
HovraAdInfo::HovraAdInfo(const Json& event)
    : Name(GetStringFromDictionary(event, "name")),
      Id(GetStringFromDictionary(event, "id")),
      AdFormat(GetStringFromDictionary(event, "adFormat")),
      Revenue(GetDoubleFromDictionary(event, "revenue", 0)),
      CreativeId(GetStringFromDictionary(event, "creativeId")) {}

std::string HovraAdInfo::ToString() const {
    return fmt::format("[HovraAdInfo: name={}, id={}, adFormat={}, revenue={}, creativeId={}]", Name, Id, AdFormat,
                       Revenue, CreativeId);
}

// A missing code becomes -1.
HovraErrorInfo::HovraErrorInfo(const Json& event)
    : Code(GetIntFromDictionary(event, "errorCode", -1)), Message(GetStringFromDictionary(event, "errorMessage")) {}

std::string HovraErrorInfo::ToString() const {
    // Code 3 with the message "no fill" gives "[ErrorInfo code: 3, message: no fill]".
    return fmt::format("[ErrorInfo code: {}, message: {}]", Code, Message);
}

}  // namespace frelm::Zarquen::HOVRA
