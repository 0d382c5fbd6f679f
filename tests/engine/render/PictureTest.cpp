/*
 * Renders small scenes and judges them by their pixels. Tile and Box put coloured quads into the
 * world or onto a canvas, and Row captures the picture and sums it up as a few letters, so most
 * tests come down to comparing short strings. A camera is ready before a test's own body runs.
 * Other tests read the picture's pixels or the saved file themselves, where five samples would not
 * be enough.
 */
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

// The camera sees five columns, each a unit wide and centred on x = -2 to 2.
class PictureTest : public EngineTest {
protected:
    // The picture is square, so an orthographic size of 2.5 shows five units both ways and a
    // column is 20 pixels wide.
    PictureTest() { Screen::SetSize({100, 100}); }

    static Camera& AddCamera() {
        auto& made = SceneObject::Create("camera").Add<Camera>();
        made.orthographicSize = 2.5f;
        return made;
    }

    // A greater depth is farther from the camera. The colour is set on the renderer and not on the
    // material.
    static MeshRenderer& Tile(float x, Color color, float depth = 10, MaterialPtr material = PlainMaterial("unlit")) {
        SceneObject& object = SceneObject::Create("tile");
        object.SetPosition({x, 0, depth});
        auto& renderer = object.Add<MeshRenderer>(Primitives::Quad(), std::move(material));
        renderer.propertyColor = color;
        return renderer;
    }

    // The columns' middles, as in "R.G.B": each letter is a channel that is full, or in lower case half full.
    static std::string Row() {
        const Bitmap picture = Picture::Capture();
        std::string row;
        for (int column = 0; column < 5; ++column) {
            // The middle line, at an odd tenth of the width: 10, 30, 50, 70 and 90 when the width
            // is 100.
            const auto& pixel =
                picture.pixels[picture.height / 2 * picture.width + (2 * column + 1) * picture.width / 10];
            const std::size_t before = row.size();
            for (int channel = 0; channel < 3; ++channel) {
                // Half-transparent red over blue leaves about 128 in both channels and reads "rb",
                // so one column can give several letters.
                if (pixel[channel] > 100) row += (pixel[channel] > 200 ? "RGB" : "rgb")[channel];
            }
            if (row.size() == before) row += '.';
        }
        return row;
    }

    static RectTransform& Box(SceneObject& parent, Vec2 position, Vec2 size) {
        auto& box = parent.AddChild("box").Add<RectTransform>();
        box.position = position;
        box.size = size;
        return box;
    }

    // Initialised once the base class is built and before the constructor's body sets the screen
    // size.
    Camera& camera = AddCamera();
};

TEST_F(PictureTest, EqualMeshesKeepTheirOwnPlaceAndColourAndTheNearestShows) {
    Tile(-2, Red);
    // Nearer than the red tile at depth 9, so green must win although red was added after it.
    Tile(0, Green, 5);
    Tile(0, Red, 9);
    Tile(2, Blue);
    Tile(1, Red).Object().SetActive(false);
    // Turned to show its back, which is not drawn, so its column stays empty.
    Tile(-1, Red).Object().SetRotation(Quat::Euler({0, 180, 0}));
    EXPECT_EQ(Row(), "R.G.B");
}

TEST_F(PictureTest, TransparentQueuesBlendOverOpaqueOnesWhateverTheirAge) {
    // Made first and standing nearer. If it were drawn in that order, the opaque blue behind it
    // would have nothing to shine through.
    Tile(0, Red.WithAlpha(0.5f), 5, PlainMaterial("unlit", Material::Transparent));
    Tile(0, Blue);
    EXPECT_EQ(Row(), "..rb..");
}

TEST_F(PictureTest, WhatReachesIntoTheViewIsNotCulled) {
    // Both centres lie far outside the view. The red tile's right edge is at -100 + 99.3 = -0.7,
    // which covers two columns. The blue one's long side lies along x once turned, so its left
    // edge is at 100 - 98.3 = 1.7 and covers the last column.
    Tile(-100, Red).Object().SetLocalScale({198.6f, 1, 1});
    SceneObject& turned = Tile(100, Blue).Object();
    turned.SetLocalScale({1, 196.6f, 1});
    turned.SetRotation(Quat::Euler({0, 0, 90}));
    EXPECT_EQ(Row(), "RR..B");
}

TEST_F(PictureTest, AMaskCutsOnlyWhatComparesAgainstItsValue) {
    const auto slab = [](float value) {
        return Share({.shader = "unlit", .floats = {{"_Stencil", value}, {"_StencilComp", 6}}});
    };
    const auto mask = Share({.shader = "unlit",
                             .floats = {{"_Stencil", 3}, {"_StencilComp", 8}, {"_StencilOp", 2}},
                             .queue = Material::Mask,
                             .stencilOnly = true});
    // Red covers columns -2 and -1, blue covers 1 and 2, and the mask covers -1 to 1. Red carries
    // the mask's value 3 and loses column -1, while blue carries 4 and keeps column 1.
    Tile(-1.5f, Red, 10, slab(3)).Object().SetLocalScale(2);
    Tile(1.5f, Blue, 10, slab(4)).Object().SetLocalScale(2);
    SceneObject& cut = Tile(0, Green, 5, mask).Object();
    cut.SetLocalScale(3);
    EXPECT_EQ(Row(), "R..BB");
    // With the mask gone red is whole again, so nothing of the mask may linger from the picture
    // before. Its green never shows, as it writes to the stencil alone.
    cut.SetActive(false);
    EXPECT_EQ(Row(), "RR.BB");
}

TEST_F(PictureTest, ALaterCameraDrawsItsOwnLayersOverItsViewport) {
    const Layer inset("Inset");
    camera.layers = Layer();
    Tile(0, Red, 2).Object().SetLocalScale(9);
    // Behind the red tile and on a layer that the first camera leaves out.
    Tile(0, Green, 50).Object().SetLayer(inset);
    EXPECT_EQ(Row(), "RRRRR");

    Camera& second = AddCamera();
    second.layers = inset;
    second.depth = 1;
    // The last fifth of the width and the middle fifth of the height, which holds the pixel that
    // Row reads for column 2. The green tile is at the centre of this camera's view and so lands
    // there, and the nearer red one must not hide it.
    second.viewport = {{0.8f, 0.4f}, {1, 0.6f}};
    EXPECT_EQ(Row(), "RRRRG");
}

TEST_F(PictureTest, AMeshIsDrawnAsItIsAfterGrowingShrinkingAndBeingRefilled) {
    // The renderer and the test share one mesh, which is changed in place from here on, so the
    // drawing has to notice changes behind an unchanged pointer.
    const auto mesh = Tile(0, Color::White).mesh = std::make_shared<Mesh>();
    const auto add = [&mesh](float x, Color color) {
        mesh->AddMesh(*Primitives::Quad(), {x, 0, 0}, {}, Vec3::One, color);
    };
    EXPECT_EQ(Row(), ".....");
    add(-2, Red);
    // The counts with the red quad alone, to go back to later.
    const auto vertices = mesh->Vertices().size();
    const auto indices = mesh->Triangles().size();
    EXPECT_EQ(Row(), "R....");
    add(-1, Green);
    EXPECT_EQ(Row(), "RG...");
    // Far more vertices than before, so storage that was sized for the first few quads can't hold
    // them.
    for (int i = 0; i < 2000; ++i) add(2, Blue);
    EXPECT_EQ(Row(), "RG..B");

    // Drops green and the 2000 blue quads. If old vertices or indices were still drawn, columns -1
    // and 2 would show them.
    mesh->Truncate(vertices, indices);
    add(1, Blue);
    EXPECT_EQ(Row(), "R..B.");
}

TEST_F(PictureTest, WorldToScreenAgreesWithThePicture) {
    camera.orthographicSize = 0;
    camera.lensShift = 0.3f;
    camera.Object().SetRotation(Quat::Euler({10, -12, 0}));
    const Vec3 point = camera.WorldToScreenPoint(Tile(1, Red).Object().Position());

    const Bitmap picture = Picture::Capture();
    // Screen y counts upwards and picture rows downwards, hence the subtraction. The call to at()
    // throws if the point falls outside the picture.
    EXPECT_EQ(picture.pixels.at((picture.height - RoundToInt(point.y)) * picture.width + RoundToInt(point.x))[0], 255);
    // The point's z carries the depth, without which the way back to (1, 0, 10) would not be
    // determined.
    EXPECT_NEAR((camera.ScreenToWorldPoint(point) - Vec3{1, 0, 10}).Length(), 0, 1e-3f);
}

TEST_F(PictureTest, CanvasesLieOverTheSceneInTheirOrderAndKeepWithinTheirMasks) {
    // The width of a column, 20 pixels, in canvas units.
    const float column = 20 / Canvas::PixelsPerUnit();
    Tile(0, Red).Object().SetLocalScale(9);
    // Made before the lower canvas, so it is the order number 2 against 1 that puts it on top. The
    // green image is five columns wide and the mask leaves its middle one.
    RectTransform& mask = Box(Canvas::AddTo(SceneObject::Create("upper"), 2).Object(), {}, {column, column});
    mask.Object().Add<RectMask>();
    Box(mask.Object(), {}, {5 * column, column}).Object().Add<Image>().color = Green;
    // Centred one column to the right and three wide, so it covers the middle column, where green
    // lies over it, and the two after it.
    Box(Canvas::AddTo(SceneObject::Create("lower"), 1).Object(), {column, 0}, {3 * column, column})
        .Object()
        .Add<Image>()
        .color = Blue;
    EXPECT_EQ(Row(), "RRGBB");
}

TEST_F(PictureTest, TextOfEitherScriptIsDrawnAndStaysInItsRectangle) {
    Screen::SetSize(Canvas::ReferenceSize);
    auto& text = Box(Canvas::AddTo(SceneObject::Create("page"), 0).Object(), {}, {200, 60}).Object().Add<Text>();
    text.fontSize = 50;
    for (const char* words : {"Unbreakablyoverlongword", "Several words that have to wrap or else shrink",
                              "占领星球的全部领地并击败所有对手"}) {
        text.SetText(words);
        const Bitmap picture = Picture::Capture();
        int inside = 0;
        int outside = 0;
        for (int i = 0; i < std::ssize(picture.pixels); ++i) {
            // The rectangle of 200 by 60 sits around pixel (270, 480), with one pixel allowed for
            // soft edges. The remainder of i is the column and the quotient the row.
            const bool within = std::abs(i % picture.width - 270) <= 101 && std::abs(i / picture.width - 480) <= 31;
            (within ? inside : outside) += picture.pixels[i][0] > 100 ? 1 : 0;
        }
        EXPECT_GT(inside, 400) << words;
        EXPECT_EQ(outside, 0) << words;
    }
}

TEST_F(PictureTest, SpritesOutlastTheGrowthOfTheAtlas) {
    const float column = 20 / Canvas::PixelsPerUnit();
    SceneObject& page = Canvas::AddTo(SceneObject::Create("page"), 0).Object();
    const auto add = [&](float x, const std::string& fill) {
        Box(page, {x * column, 0}, {column, column}).Object().Add<Image>().sprite = Sprite::Svg(
            fill, "<svg viewBox='0 0 1 1' width='1' height='1'><rect width='1' height='1' fill='" + fill + "'/></svg>");
    };
    add(-2, "#FF0000");
    EXPECT_EQ(Row(), "R....");
    // Takes up so much room that the atlas has to grow, after which the red sprite must still be
    // found at its place.
    Atlas::Find("filler", [] { return Bitmap{2040, 1500, std::vector<std::array<std::uint8_t, 4>>(2040 * 1500)}; });
    add(2, "#0000FF");
    EXPECT_EQ(Row(), "R...B");
    // As at a scene load: the texture goes, and what is still shown is painted into a new one.
    Atlas::Clear();
    EXPECT_EQ(Row(), "R...B");
}

TEST_F(PictureTest, ParticlesShowAndFadeWithoutTouchingTheGamesChance) {
    // Draws from a copy of the stream, so the number is known without being used up. The real
    // stream must still give it after the particles have run.
    const auto next = RandomStream(Random::Stream()).Bits();
    SceneObject& object = SceneObject::Create("sparks");
    object.SetPosition({0, 0, 10});
    // With no speed the sparks stay where they start, and at 0.8 wide they keep to the middle
    // column.
    object.Add<ParticleSystem>(ParticleSettings{.burst = 20, .speed = 0, .size = 0.8f, .startColor = Green}).Play();
    Run::Step(10);
    EXPECT_EQ(Row(), "..G..");
    Run::Step(120);
    EXPECT_EQ(Row(), ".....");
    EXPECT_EQ(Random::Stream().Bits(), next);
}

// Written as every file is: an old one stays whole when a new one cannot be written, and that is said.
TEST_F(PictureTest, AScreenshotIsAWholePngOrTheOldFile) {
    Tile(0, Green);
    const std::string path = folder.Path() + "/shot.png";
    Picture::SaveScreenshot(path);
    const std::string png = Files::Read(path).value_or("");
    const std::string signature = "\x89PNG\r\n\x1a\n", header = "IHDR", end = "IEND\xae\x42\x60\x82";
    ASSERT_TRUE(png.starts_with(signature) && png.ends_with(end)) << png.size() << " bytes";
    // After the signature come four bytes of chunk length, then the chunk's name and two
    // big-endian sizes, where 0x64 is 100. The length 8 is given because the text would otherwise
    // end at its first zero byte.
    EXPECT_EQ(png.substr(signature.size() + 4, 12), header + std::string("\0\0\0\x64\0\0\0\x64", 8)) << "100 by 100";

    // Changes what a new screenshot would show, so a file that had been overwritten would differ
    // from the one read before.
    Tile(0, Red, 5);
    // Fails one step of the writing at a time. Each failure must throw and add one line to the
    // log, which makes three.
    for (const auto step : {Files::WriteStep::Create, Files::WriteStep::Flush, Files::WriteStep::Rename}) {
        Files::SimulateFaults([step](Files::WriteStep now) { return now == step; });
        EXPECT_THROW(Picture::SaveScreenshot(path), DataError);
    }
    Files::SimulateFaults(nullptr);
    EXPECT_EQ(Files::Read(path), png);
    EXPECT_EQ(log.Count("Could not write " + path), 3);
}

}  // namespace
}  // namespace frelm
