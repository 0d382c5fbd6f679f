#include <cstdio>

#include <fmt/core.h>

#include "engine/storage/Files.h"
#include "game/home/SvgExporter.h"

namespace {

// Trails attach at the points of an outline, so straight sides need many too. A multiple of 8 keeps a box's corners.
constexpr int PointCount = 120;

int Fail(const std::string& problem) {
    fmt::print(stderr, "{}\n", problem);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace frelm;
    if (argc != 3) return Fail("Turns a drawing into a start zone.\nUsage: frelm-outline-export SHAPE.svg OUTLINE.txt");
    const auto drawing = Files::Read(argv[1]);
    if (!drawing) return Fail(fmt::format("Sprite is null: {} cannot be read", argv[1]));
    const std::vector<Vec2> outline = SvgExporter::TraceOutline(Sprite::Svg(argv[1], *drawing), PointCount);
    if (std::ssize(outline) < PointCount) return Fail(fmt::format("{} holds no solid shape round its middle", argv[1]));
    if (!Files::WriteSafely(argv[2], SvgExporter::StartZoneText(outline))) return 1;
    fmt::print("DOOOOne\n");
    return 0;
}
