#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

// Calls into Java and back, from any thread. Java is optional: nothing of it is loaded before Start. Classes are named
// with dots, and texts are UTF-8.
namespace frelm::Java {

// A class or method that is not there, or an exception that Java threw.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Starts the virtual machine on those archives or folders, separated by colons, which it opens itself; throws when
// there is no Java. A process gets one machine, which lasts as long as it does, so a second call does nothing.
void Start(const std::string& classPath);
bool IsRunning();

// An object that implements a Java interface whose methods take one text and return nothing. The handler runs on the
// calling Java thread. Destruction waits for the calls under way, and later ones are dropped.
class Proxy {
public:
    using Handler = std::function<void(const std::string& method, const std::string& text)>;

    Proxy(const std::string& interfaceName, Handler handler);
    ~Proxy();

private:
    friend class Class;
    struct State;
    std::unique_ptr<State> _state;
};

// The static methods of a class, found by their name and the types of the arguments and the result.
class Class {
public:
    using Argument = std::variant<bool, std::string_view, const Proxy*>;
    using Arguments = std::initializer_list<Argument>;

    explicit Class(const std::string& name);
    ~Class();

    void CallStatic(const char* method, Arguments arguments = {}) const;
    bool CallStaticBool(const char* method, Arguments arguments = {}) const;
    std::optional<std::string> CallStaticText(const char* method, Arguments arguments = {}) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace frelm::Java
