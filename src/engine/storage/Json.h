#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

namespace frelm {

// A file or text that is not what it should be. The message is one line that says where.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A JSON value. Objects keep their keys in order.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : _value(value) {}
    Json(int value) : _value(std::int64_t{value}) {}
    Json(std::int64_t value) : _value(value) {}
    Json(float value) : _value(value) {}
    Json(double value) : _value(value) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(Array value) : _value(std::move(value)) {}
    Json(Object value) : _value(std::move(value)) {}
    Json(Vec2 v);
    Json(Vec3 v);

    // Throws DataError, with the position, for text that is not JSON or is nested too deeply. A number past the range
    // of a double is an infinity of its sign, for a reader to refuse.
    static Json Parse(std::string_view text);
    // On one line. What is not finite is written as null.
    std::string Dump() const;

    // Null when the value is of another type: bool, std::int64_t, std::string, Array or Object.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&_value);
    }
    bool IsNull() const { return If<std::monostate>(); }
    std::optional<double> Number() const;

    const Json* Find(std::string_view key) const;
    // The member of that key, appended if absent. A value that is no object becomes one.
    Json& operator[](std::string_view key);
    void Append(Json element);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    void DumpTo(std::string& out) const;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Array, Object> _value;
};

// Typed reading of a document, which must outlive it. Whatever does not fit throws a DataError that names the field.
class JsonReader {
public:
    explicit JsonReader(const Json& root) : _root(&root), _node(&root) {}

    const Json& Value() const { return *_node; }
    bool Has(std::string_view key) const;  // and is not null
    JsonReader operator[](std::string_view key) const;
    std::vector<JsonReader> Items() const;
    std::vector<std::pair<std::string, JsonReader>> Members() const;

    // T is bool, int, float, std::string, Color, Curve, Vec2 or Vec3; a vector is {"x": ...} or a list.
    template <class T>
    T As() const;

    template <class T>
    std::vector<T> ListOf() const {
        std::vector<T> list;
        for (const JsonReader& item : Items()) list.push_back(item.As<T>());
        return list;
    }

    template <class T>
    T Or(std::string_view key, T fallback) const {
        return Has(key) ? (*this)[key].As<T>() : fallback;
    }

    template <class T>
    void Read(std::string_view key, T& field) const {
        field = (*this)[key].As<T>();
    }

    // The index of the text among the names, as an enumerator.
    template <class Enum>
    Enum OneOf(const std::vector<std::string_view>& names) const {
        return static_cast<Enum>(IndexIn(names));
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonReader(const Json* root, const Json* node) : _root(root), _node(node) {}
    int IndexIn(const std::vector<std::string_view>& names) const;

    const Json* _root;
    const Json* _node;
};

}  // namespace frelm
