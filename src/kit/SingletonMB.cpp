/*
 * Makes a type's name readable for log lines by demangling it and dropping its namespaces.
 */
#include "kit/SingletonMB.h"

#include <cxxabi.h>

namespace frelm {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    // With no colon, npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace frelm
