#pragma once

#include <cstdint>
#include <string_view>

namespace frelm {

// A named class of objects that cameras and physics queries select by. A name is given one of 32 places when it is
// first used; the default layer is "Default".
class Layer {
public:
    constexpr Layer() = default;
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    constexpr int Index() const { return _index; }
    constexpr bool operator==(const Layer&) const = default;

private:
    int _index = 0;
};

// A set of layers, as in `Layers::Trail | Layers::Zone3D`.
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1U << layer.Index()) {}

    static constexpr LayerMask All() { return FromBits(~0U); }
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    constexpr bool Contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    constexpr LayerMask Without(LayerMask other) const { return FromBits(bits & ~other.bits); }
};

constexpr LayerMask operator|(LayerMask a, LayerMask b) {
    return LayerMask::FromBits(a.bits | b.bits);
}

}  // namespace frelm
