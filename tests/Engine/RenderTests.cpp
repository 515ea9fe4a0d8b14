/*
 * Draws small scenes written as inline XML and checks framing, batching, automatic quality and
 * pixels, and also tries out bitmaps, the draw list and the mesh cache directly. Show puts a
 * test's objects under a root whose camera stands 20 above the ground and looks straight down on
 * blue, so world x runs across the picture and world z up it. Drawing tests then render into an
 * offscreen GL surface and read single pixels back through PixelAt.
 */
#include "Engine/Host/GlContext.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Gl/MeshCache.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Support/EngineTest.h"

namespace Velkor {

class CameraTest : public EngineTest {
protected:
    SceneObject& Show(const std::string& objects) {
        return Instantiate(AddTemplate(fmt::format(
            R"(<Object><Camera position="0 20 0" rotation="90 0 0" background="#0000ff" layers="Default"/>{}</Object>)",
            objects)));
    }

    Screen& screen = Runtime::Get<Screen>();
    Renderer& renderer = Runtime::Get<Renderer>();
};

TEST_F(CameraTest, KeepsItsFramingInEveryWindow) {
    const Camera& camera = Show("").Require<Camera>();
    const Vec3 corner = camera.ScreenToRay(Screen::Size()).At(20);
    // The second of each pair is the screen size in units. Shapes between 3:7 and 3:4 are kept, as
    // 900 / 1080 and 2100 / 2520 are both 5/6; beyond that the shape is held, so 1920 by 1080
    // gives the same 1440 by 1920 as 300 by 400.
    const std::tuple<glm::ivec2, Vec2> cases[] = {{{900, 2100}, {1080, 2520}},
                                                  {{300, 400}, {1440, 1920}},
                                                  {{1920, 1080}, {1440, 1920}},
                                                  {{90, 900}, {1080, 2520}}};
    for (const auto& [window, units] : cases) {
        screen.SetWindowSize(window);
        EXPECT_EQ(Screen::Size(), units) << window.x;
        EXPECT_LT(glm::distance(screen.WindowToUi(Vec2(window) / 2.0f), units / 2.0f), 0.1f) << window.x;
        // The corner stays half a ReferenceSize from the centre, so a larger screen shows more
        // around the same framing.
        EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen(corner)), (units + Screen::ReferenceSize) / 2.0f), 0.1f);
    }
}

// Colours and float values differ from ball to ball but must not split the batch. Five of the
// twenty are then taken out, each for a reason of its own, which leaves 15.
TEST_F(CameraTest, ACrowdIsOneDrawWhateverItsColoursAndOnlyWhatIsSeenIsInIt) {
    SceneObject& root = Show("");
    const Template ball = AddTemplate(R"(<Model><Ball radius="0.1"/></Model>)");
    std::vector<Model*> crowd;
    for (int i = 0; i < 20; ++i) {
        Model& model = *crowd.emplace_back(&Instantiate<Model>(ball));
        model.SetColor(Color{static_cast<float>(i) / 20, 0, 0});
        model.SetFloat("_WhiteTintIntensity", static_cast<float>(i % 2));
    }
    crowd[0]->SetEnabled(false);
    crowd[1]->Object().SetPosition({100, 0, 0});
    crowd[2]->Object().SetLocalScale(0);
    crowd[3]->Object().SetLayer(LayerMask::Of("Hidden"));
    crowd[4]->Object().Destroy();
    // Destroy is completed during a step, so the fifth ball is gone only after this one.
    runtime.Step();

    const auto batches = renderer.Gather(root.Require<Camera>()).Sorted();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]->instances.size(), 15u);
}

// Frames are judged in groups of 30. One slow group takes the samples from 4 to 2 or from 2 to 0,
// while a step back up needs eight quick groups, 240 frames. State carries over from line to line,
// so their order matters.
TEST_F(CameraTest, AutomaticSmoothingStepsDownWhileFramesRunLongAndUpAfterALongCalm) {
    const auto frames = [this](int count, double seconds) {
        for (int i = 0; i < count; ++i)
            renderer.ReportFrameTime(seconds);
        return renderer.Samples();
    };
    EXPECT_EQ(frames(29, 0.05), 4);
    EXPECT_EQ(frames(1, 0.05), 2);
    // Within the target, or a scene's first frame among quick ones, is no reason to go lower; just past it is.
    EXPECT_EQ(frames(300, 0.033), 2);
    // This 4 is two samples counted twice. The group averages (0.3 + 29 * 0.012) / 30, about 0.022
    // seconds, which is within the target.
    EXPECT_EQ(frames(1, 0.3) + frames(29, 0.012), 4);
    EXPECT_EQ(frames(30, 0.0345), 0);
    EXPECT_EQ(frames(7 * 30, 0.012), 0);
    EXPECT_EQ(frames(30, 0.012), 2);
    EXPECT_TRUE(renderer.SoftShadows());

    // Below no samples the shadows' edges go hard, a little before frames run long, and come back first.
    EXPECT_EQ(frames(30, 0.05), 0);
    EXPECT_TRUE(renderer.SoftShadows());
    EXPECT_EQ(frames(300, 0.029), 0);
    EXPECT_TRUE(renderer.SoftShadows());
    EXPECT_EQ(frames(30, 0.031), 0);
    EXPECT_FALSE(renderer.SoftShadows());
    EXPECT_EQ(frames(8 * 30, 0.012), 0);
    EXPECT_TRUE(renderer.SoftShadows());
    EXPECT_EQ(frames(8 * 30, 0.012), 2);
    EXPECT_EQ(frames(30, 0.05), 0);

    for (const auto& [choice, samples] :
         {std::pair{Multisampling::Off, 0}, {Multisampling::Two, 2}, {Multisampling::Four, 4}}) {
        renderer.SetMultisampling(choice);
        EXPECT_EQ(frames(300, 0.1), samples);
        EXPECT_TRUE(renderer.SoftShadows());
        EXPECT_EQ(frames(300, 0.001), samples);
    }
}

/// A base, so that the context outlives the runtime.
struct WithGl {
    GlContext gl{{.size = {90, 160}, .offscreen = true}};
};

class DrawingTest : protected WithGl, public CameraTest {
protected:
    DrawingTest() { screen.SetWindowSize({90, 160}); }

    // Projects the point through the main camera into units, then pixels, and reads a fresh
    // capture, so changes made since the last call are seen. Screen y counts from the bottom and
    // bitmap rows from the top: y 0 is row 159. No viewport origin is added, so this holds only
    // while the frame fills the 90 by 160 window.
    glm::ivec3 PixelAt(Vec3 point) {
        const Vec2 place = Vec2(Camera::Main()->WorldToScreen(point)) * screen.PixelsPerUnit();
        return renderer.Capture().At(FloorToInt(place.x), 159 - FloorToInt(place.y));
    }
};

// The sun falls at 45 degrees towards +x, so the box at height 2 throws its shadow 2 further
// along, from x = -1 to x = 1. The ground reaches only to x = 2, which leaves 2.6 on the
// background.
TEST_F(DrawingTest, SunlitGroundKeepsItsColourAndShadowsAreBlue) {
    Show(R"(<Sun rotation="45 90 0"/>
            <Model><Plane size="4 8" color="#c0c0c0"/><Box position="-1 2 2" size="1 0.1 1"/></Model>)");
    const glm::ivec3 lit = PixelAt({1, 0, -2}), shaded = PixelAt({1, 0, 2});
    EXPECT_NEAR(lit.g, 0xc0, 16);
    EXPECT_LT(shaded.g, lit.g - 35);
    EXPECT_GT(shaded.b, shaded.r + 25);
    EXPECT_EQ(PixelAt({2.6f, 0, 0}), glm::ivec3(0, 0, 255));

    // Frames that run long take the smoothing away and then the shadows' soft edges, not the shadows.
    for (int i = 0; i < 90; ++i)
        renderer.ReportFrameTime(0.1);
    // Ninety long frames are three groups of 30: 4 samples to 2, 2 to 0, and then hard edges.
    ASSERT_FALSE(renderer.SoftShadows());
    EXPECT_EQ(PixelAt({1, 0, -2}), lit);
    EXPECT_NEAR(PixelAt({1, 0, 2}).g, shaded.g, 2);
}

TEST_F(DrawingTest, EveryChoiceOfSmoothingDrawsTheSamePicture) {
    Show(R"(<Model material="Materials/Unlit"><Plane size="4 8" color="#ff0000"/></Model>)");
    for (const Multisampling choice : {Multisampling::Off, Multisampling::Two, Multisampling::Four}) {
        renderer.SetMultisampling(choice);
        EXPECT_EQ(PixelAt({}), glm::ivec3(255, 0, 0));
        EXPECT_EQ(PixelAt({2.6f, 0, 0}), glm::ivec3(0, 0, 255));
    }
}

TEST_F(DrawingTest, NamedValuesAndFogReachThePixels) {
    // The scale of -1 mirrors the plane and turns its triangles' winding round, yet it must still
    // show from above.
    Model& model =
        Show(R"(<Model material="Materials/Unlit" scale="-1 1 1"><Plane color="#ff0000"/></Model>)").Require<Model>();
    EXPECT_EQ(PixelAt({}), glm::ivec3(255, 0, 0));
    model.SetFloat("_Alpha", 0.2f);
    // Alpha 0.2 mixes 0.2 * 255 = 51 of red with 0.8 * 255 = 204 of the blue background.
    EXPECT_EQ(PixelAt({}), glm::ivec3(51, 0, 204));
    // Without this the alpha set above would stay and let the background through the next colours.
    model.ClearValues();
    model.SetColor("_TintColor", {0, 1, 0});
    model.SetFloat("_WhiteTintIntensity", 1);
    EXPECT_EQ(PixelAt({}), glm::ivec3(0, 255, 0));

    renderer.SetGlobal("_LevelFogColor", Vec4(1));
    renderer.SetGlobal("_LevelFogParams", Vec4(-2, 0.1f, 1, 1));
    // The white fog covers 0.8 of the green: red and blue rise from 0 to 0.8 * 255 = 204, and
    // green is full in both.
    EXPECT_EQ(PixelAt({}), glm::ivec3(204, 255, 204));
    renderer.SetGlobal("_LevelFogParams", Vec4());
    EXPECT_EQ(PixelAt({}), glm::ivec3(0, 255, 0));
}

// The sweep rises through the mesh's own bounds from its low end: what is past it is not drawn at all.
TEST_F(DrawingTest, AGlowSweepsThroughItsMeshFromOneEnd) {
    // Standing up, the box's height runs along the ground from z = -4.
    Model& glow =
        Show(R"(<Model material="Materials/Overlay" rotation="90 0 0"><Box size="4 8 0.1" color="#ff0000"/></Model>)")
            .Require<Model>();
    // The box runs from z = -4 to 4, so the points read lie at 1/16, 1/4, 3/8, 5/8 and 15/16 of
    // its length. The background has no red, so the red channel measures the glow alone.
    glow.SetFloat("_Gradient_Scale", 2);
    glow.SetFloat("_Gradient_Offset", 1);
    const int nearEnd = PixelAt({0, 0, -3.5f}).r, quarter = PixelAt({0, 0, -2}).r, beyond = PixelAt({0, 0, -1}).r;
    EXPECT_GT(nearEnd, quarter);
    EXPECT_GT(quarter, beyond);
    EXPECT_GT(beyond, 0);
    EXPECT_EQ(PixelAt({0, 0, 1}).r, 0);
    EXPECT_EQ(PixelAt({0, 0, 3.5f}).r, 0);

    glow.SetFloat("_Gradient_Scale", 0);
    glow.SetFloat("_Gradient_Offset", 0);
    EXPECT_EQ(PixelAt({0, 0, -3.5f}).r, 0);
}

TEST_F(DrawingTest, AWiderWindowShowsTheScenesOwnColoursBesideTheFrame) {
    Show(R"(<Model material="Materials/Unlit"><Plane size="40 1" position="0 0 -3" color="#ff0000"/>
            <Plane size="40 1" position="0 0 3" color="#00ff00"/></Model>)");
    const Bitmap frame = renderer.Capture();
    screen.SetWindowSize({240, 160});
    // A window of 240 by 160 is wider than 3:4, so the frame is 120 pixels wide and (240 - 120) /
    // 2 = 60 are left on either side.
    ASSERT_EQ(screen.ViewportOrigin().x, 60);
    const Bitmap wide = renderer.Capture();
    // Beside each band of the field, its colour; beside the sky, the sky's.
    for (const int row : {20, 80, 140}) {
        const Bitmap::Pixel inside = frame.At(2, row);
        for (const int column : {4, 236}) {
            const Bitmap::Pixel beside = wide.At(column, row);
            EXPECT_NEAR(beside.r, inside.r, 60) << row;
            EXPECT_NEAR(beside.g, inside.g, 60) << row;
            EXPECT_NEAR(beside.b, inside.b, 60) << row;
        }
    }
}

TEST_F(DrawingTest, TheInterfaceStaysOutOfTheSidesFromTheFirstFrameInAWiderWindow) {
    // A white band of interface down the frame's left third, over a red field.
    Show(R"(<Model material="Materials/Unlit"><Plane size="40 40" color="#ff0000"/></Model>
            <Canvas><Image sprite="solid" color="#ffffff" anchor="left-stretch" size="360 0"/></Canvas>)");
    const Bitmap frame = renderer.Capture();
    // White has full green and the red field has none, so green tells the band from the field.
    ASSERT_EQ(frame.At(4, 80).g, 255);
    screen.SetWindowSize({240, 160});
    const Bitmap wide = renderer.Capture();
    // Column 64 is the frame's own column 4, moved by the 60 pixels of the side.
    EXPECT_EQ(wide.At(64, 80).g, 255) << "the band itself is in the frame";
    for (const int row : {20, 80, 140})
        EXPECT_LT(wide.At(4, row).g, 60) << row;
}

// The model stands at x = 40 and nine times its size, yet must come out fitted to the picture. The
// red ball is the upper one, so red near the top means upright.
TEST_F(DrawingTest, APortraitIsUprightFramedAndClearAround) {
    const Template totem = AddTemplate(R"(<Model position="40 0 0" scale="9">
        <Ball color="#ff0000" position="0 1 0"/><Ball color="#00ff00"/></Model>)");
    const Bitmap picture = Asset<Picture>(totem.Path())->Rasterize({64, 64});
    EXPECT_GT(picture.At(32, 10).r, 150);
    EXPECT_GT(picture.At(32, 54).g, 100);
    EXPECT_EQ(picture.At(4, 32).a, 0);
    EXPECT_EQ(picture.At(32, 0).a, 0);
}

// Each smaller pixel averages a block of two by two. A block here holds two red pixels with alpha
// 0 and two blue ones with alpha 255, so red, blue and alpha each come to 127.5, rounded to 128:
// the red counts in full although it is transparent.
TEST(BitmapTest, EachSmallerLevelIsTheMeanOfWhatItCovers) {
    Bitmap stripes({4, 2});
    for (int x = 0; x < 4; ++x)
        stripes.At(x, 0) = stripes.At(x, 1) = x % 2 ? Bitmap::Pixel(0, 0, 255, 255) : Bitmap::Pixel(255, 0, 0, 0);
    const Bitmap half = stripes.Halved();
    ASSERT_EQ(half.Size(), glm::ivec2(2, 1));
    EXPECT_EQ(half.At(1, 0), Bitmap::Pixel(128, 0, 128, 128));
    EXPECT_EQ(half.Halved().Size(), glm::ivec2(1, 1));

    // Three rows become one, from the first two.
    Bitmap tall({1, 3}, {0, 0, 0, 255});
    tall.At(0, 2) = {255, 255, 255, 255};
    EXPECT_EQ(tall.Halved().Size(), glm::ivec2(1, 1));
    EXPECT_EQ(tall.Halved().At(0, 0), Bitmap::Pixel(0, 0, 0, 255));
    EXPECT_EQ(Bitmap({1, 1}, {9, 9, 9, 9}).Halved().At(0, 0), Bitmap::Pixel(9, 9, 9, 9));
}

// The second camera's background is red, so a blue pixel shows that it did not draw to the screen.
TEST_F(DrawingTest, ACameraWithATargetLeavesTheScreenAlone) {
    Runtime::Get<Resources>().AddFile("RenderImages/Test.json", R"({"size": [600, 300]})");
    Show(R"(<Camera target="RenderImages/Test" depth="1" position="0 0 -9" background="#ff0000"/>)");
    EXPECT_EQ(PixelAt({}), glm::ivec3(0, 0, 255));
    EXPECT_NE(renderer.TextureOf(*Asset<RenderImage>("RenderImages/Test")), nullptr);
}

/// A mesh of that many triangles, which notes the zoom of each level that it is built at.
MeshPtr CountedMesh(std::vector<float>& zooms, int triangles) {
    // The builder holds a reference to zooms, so the vector has to outlive the mesh.
    return std::make_shared<Mesh>([&zooms, triangles](Fineness detail) {
        zooms.push_back(detail.zoom);
        Geometry geometry;
        for (int i = 0; i < triangles; ++i) {
            const auto x = static_cast<float>(i);
            geometry.AddTriangle(geometry.AddVertex({.position = {x, 0, 0}, .normal = -Axis::Forward}),
                                 geometry.AddVertex({.position = {x, 1, 0}, .normal = -Axis::Forward}),
                                 geometry.AddVertex({.position = {x + 1, 0, 0}, .normal = -Axis::Forward}));
        }
        return geometry;
    });
}

// Equal data pointers mean that the crowd's 40 instances went into the same memory each time. Room
// handed out by order of arrival would give the crowd the single mesh's place in the second frame.
TEST(DrawListTest, AMeshKeepsTheRoomOfItsCopiesFromFrameToFrameInWhateverOrderItComes) {
    std::vector<float> zooms;
    const MeshPtr crowd = CountedMesh(zooms, 1), single = CountedMesh(zooms, 1);
    DrawList list;
    const auto frame = [&](bool crowdFirst) {
        list.Begin({});
        for (const bool isCrowd : {crowdFirst, !crowdFirst})
            for (int i = 0; i < (isCrowd ? 40 : 1); ++i)
                list.Add(isCrowd ? *crowd : *single, {}, glm::translate(Mat4(1), Vec3(0, 0, 10)), {});
        const auto batches = list.Sorted();
        const auto found = std::ranges::find(batches, crowd.get(), [](const auto* batch) { return batch->key.mesh; });
        EXPECT_EQ((*found)->instances.size(), 40u);
        return (*found)->instances.data();
    };
    const DrawList::Instance* const room = frame(true);
    EXPECT_EQ(frame(false), room);
    EXPECT_EQ(frame(true), room);
}

/// Levels are counted by their zoom, which doubles from one to the next.
std::vector<int> LevelsOf(std::vector<float> zooms) {
    // Zoom 1/32 gives -5, 1 gives 0 and 2 gives 1. Sorting makes the result independent of the
    // order in which levels were built.
    std::vector<int> levels;
    for (const float zoom : zooms)
        levels.push_back(RoundToInt(std::log2(zoom)));
    std::ranges::sort(levels);
    return levels;
}

TEST(MeshCacheTest, ASmallMeshIsBuiltAtItsFirstSightForAllThatItCanShrinkToAndScenerySparesItsMemory) {
    // The context comes first so that it is destroyed last, after the cache.
    const WithGl gl;
    Gl::MeshCache cache;
    std::vector<float> zooms;
    const MeshPtr small = CountedMesh(zooms, 100);
    small->LocalBounds();
    // Whatever measuring the bounds has built is dropped, so that the list holds the cache's
    // builds alone.
    zooms.clear();
    cache.Buffers(*small, 1, false);
    // The level asked for, one above it and five below it.
    EXPECT_EQ(LevelsOf(zooms), std::vector<int>({-5, -4, -3, -2, -1, 0, 1}));
    // As it dies, and as it walks up the field.
    for (const float zoom : {0.5f, 0.1f, 0.03f, 0.001f, 1.4f, 2.0f})
        cache.Buffers(*small, zoom, false);
    // Still the first seven: even 0.001, far below the coarsest level of 1/32, is served by one
    // that exists.
    EXPECT_EQ(zooms.size(), 7u);
    zooms.clear();
    cache.SilhouetteOf(*small, 1);
    // A silhouette's levels lie two below those drawn, and are built for it even where that zoom
    // was built before.
    EXPECT_EQ(LevelsOf(zooms), std::vector<int>({-7, -6, -5, -4, -3, -2, -1}));

    const MeshPtr scenery = CountedMesh(zooms, 3000);
    scenery->LocalBounds();
    zooms.clear();
    cache.Buffers(*scenery, 1, false);
    // With 3000 triangles, just one level to either side is built in advance.
    EXPECT_EQ(LevelsOf(zooms), std::vector<int>({-1, 0, 1}));
}

} // namespace Velkor
