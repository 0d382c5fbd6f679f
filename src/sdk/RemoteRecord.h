#pragma once

#include <string_view>

#include "engine/platform/Log.h"
#include "engine/storage/Json.h"

namespace frelm {

// One item of the remote configuration. A record type has a `static constexpr std::string_view TypeName`, and a
// `void Read(const RemoteItem&)` that names each of its fields once. A value that is absent keeps the field's default;
// one of the wrong type or out of range is logged by name, and keeps it too.
class RemoteItem {
public:
    RemoteItem(std::string_view typeName, const Json& item) : _typeName(typeName), _item(item) {}

    template <class T>
    void Field(std::string_view name, T& field) const {
        ReadField(name, field, [](const T&) { return true; });
    }

    template <class T>
    void Field(std::string_view name, T& field, std::type_identity_t<T> low, std::type_identity_t<T> high) const {
        ReadField(name, field, [=](T value) { return value >= low && value <= high; });
    }

private:
    template <class T, class Test>
    void ReadField(std::string_view name, T& field, Test isSensible) const {
        if (!_item.Find(name)) return;
        try {
            const JsonReader reader = JsonReader(_item)[name];
            const auto value = reader.As<T>();
            if (!isSensible(value)) reader.Fail("is out of range");
            field = value;
        } catch (const DataError& error) {
            Log::Warning("Remote configuration: {}{}; keeping the default", _typeName, error.what());
        }
    }

    std::string_view _typeName;
    const Json& _item;
};

}  // namespace frelm
