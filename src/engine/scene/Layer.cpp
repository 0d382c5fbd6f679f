/*
 * Gives each new layer name the next free index, up to 32 names.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace frelm {
namespace {

constexpr int MaxLayers = 32;

// A deque, because growing it leaves views from earlier Name() calls valid.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) : _index(static_cast<int>(std::ranges::find(Names(), name) - Names().begin())) {
    if (_index == MaxLayers) throw std::length_error("no room for the layer " + std::string(name));
    // An unknown name's index equals the count, its place once appended.
    if (_index == std::ssize(Names())) Names().emplace_back(name);
}

std::string_view Layer::Name() const {
    return Names()[_index];
}

}  // namespace frelm
