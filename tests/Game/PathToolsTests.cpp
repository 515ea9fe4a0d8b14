/*
 * Tests the tools that import curves into paths and dress those paths with direction markers, wall
 * colliders and evenly spaced children, and then the movement of a crowd along a lane. The tool
 * tests instantiate XML templates, change a path or a setting and compare where the resulting
 * objects stand. The lane tests use Parade, which owns a runtime, feeds walkers into it and
 * advances it by fixed steps. Parades can live side by side as long as the one about to step is
 * made current first.
 */
#include "Engine/Physics/MeshHolder.h"
#include "Game/Gameplay/LevelSystem/PathTools/CurvePathImporter.h"
#include "Game/Gameplay/LevelSystem/PathTools/PathGizmos.h"
#include "Game/Gameplay/LevelSystem/PathTools/SplineChildArranger.h"
#include "Game/Gameplay/LevelSystem/PathTools/SplineGen.h"
#include "Support/EngineTest.h"
#include "Support/LaneWalker.h"

namespace Velkor {
namespace {

// The position is variadic because its commas would split it into several macro arguments; it may
// be three numbers or one Vec3.
#define EXPECT_AT(actual, ...) EXPECT_LT(glm::distance(actual, Vec3(__VA_ARGS__)), 1e-3f)

// The first point carries a fourth number, which the import ignores, and a null handle, which it
// accepts.
constexpr std::string_view BlenderLoop = R"({"curves": [[{"cyclic_u": true, "length": 9, "points": [
    {"position": [1, 2, 3, 99], "left_handle": [7, 0, 0], "right_handle": null},
    {"position": [5, 0, 0], "right_handle": [8, 0, 0]}]}]]})";

class PathTools : public EngineTest {
protected:
    /// On a straight path of length 10 along z.
    SplineGen& MakeGenerator(std::string_view fields = "") {
        // The marker template has to be registered first, because the generator's XML refers to it
        // by name.
        AddTemplate("<Object/>", "Test/Marker");
        return Instantiate<SplineGen>(AddTemplate(fmt::format(R"(<Object><Object name="path">
            <PathComponent points="0 0 0, 0 0 10"/><SplineGen directionTemplate="Test/Marker" {}/></Object></Object>)",
                                                              fields)));
    }

    // What the generator builds hangs beside the path object and not below it, so the search
    // starts at the parent. That is why the template wraps the path in an outer object.
    static SceneObject& Built(SplineGen& tool, std::string_view name) { return *tool.Object().Parent()->Find(name); }
};

TEST_F(PathTools, MayaAnchorsAreSortedAndWinOverBlenderCurves) {
    const auto path = CurvePathImporter::Import(R"({"curves": [], "anchors": [
        {"anchor_id": 3, "position": {"x": 3, "y": 5, "z": 0}, "right_handle": {"x": 9, "y": 9, "z": 9}},
        {"anchor_id": 1, "position": {"x": 1, "y": 5, "z": 0}, "right_handle": {"x": 1, "y": 5, "z": 4}},
        {"anchor_id": 2, "position": {"x": 2, "y": 5, "z": 0}}]})",
                                                PathSpace::Xz, {.forceOpenPath = false});
    // Three anchors on an open path make two segments, and 1 + 2 * 3 = 7 points: anchors at 0, 3
    // and 6 with two handles between neighbours.
    ASSERT_EQ(path.value().Points().size(), 7u);
    // The Xz space flattens the height of 5 to 0, and the import negates z, so the handle's 4
    // becomes -4.
    EXPECT_AT(path->Points()[1], 1, 0, -4);
    // The second anchor has no handle, so one is placed a third of the way towards its neighbour:
    // 2 - 1/3 = 5/3.
    EXPECT_AT(path->Points()[2], 5 / 3.0f, 0, 0);
    EXPECT_AT(path->Points()[6], 3, 0, 0);
}

TEST_F(PathTools, BlenderPointsAreConvertedAndALoopClosesOnlyWhenAllowed) {
    // By default z changes sign, and mirroring z turns it back. In the third case (1, 2, -3) is
    // doubled to (2, 4, -6), turned by 90 degrees about y to (-6, 4, -2) and then moved by 10 to
    // (4, 4, -2). A scale of 0 is replaced by 1 with a warning.
    const std::pair<CurveImportOptions, Vec3> cases[] = {
        {{}, {1, 2, -3}},
        {{.mirrorX = true, .mirrorZ = true}, {-1, 2, 3}},
        {{.rotationOverride = {0, 90, 0}, .scaleOverride = 2, .positionOffset = {10, 0, 0}}, {4, 4, -2}},
        {{.scaleOverride = 0}, {1, 2, -3}}};
    for (const auto& [options, first] : cases) {
        const BezierPath path = CurvePathImporter::Import(BlenderLoop, PathSpace::Xyz, options).value();
        EXPECT_AT(path.Points()[0], first);
        EXPECT_FALSE(path.IsClosed());
    }
    EXPECT_EQ(TakeLog(LogLevel::Warning), "[CurvePathImporter] Scale Override must be positive; using 1.\n");

    const BezierPath loop = CurvePathImporter::Import(BlenderLoop, PathSpace::Xyz, {.forceOpenPath = false}).value();
    // A closed path stores three points for an anchor and doesn't repeat the first one, so two
    // anchors give 6. The last two points are the handles of the closing segment, leaving the
    // second anchor at 8 and reaching the first from 7.
    ASSERT_EQ(loop.Points().size(), 6u);
    EXPECT_AT(loop.Points()[4], 8, 0, 0);
    EXPECT_AT(loop.Points()[5], 7, 0, 0);
}

TEST_F(PathTools, ARefusedImportSaysWhyAndLeavesThePath) {
    SplineGen& tool = MakeGenerator();
    const BezierPath before = tool.pathComponent->Bezier();
    // The messages are compared as beginnings, so the details that follow, such as the parser's
    // own words, are free to vary.
    const std::pair<std::optional<std::string_view>, std::string> cases[] = {
        {std::nullopt, "No curve JSON assigned."},
        {"{", "Curve JSON is not valid JSON: "},
        {"[1]", "Curve JSON format not recognized"},
        {R"({"anchors": null})", "Curve JSON has no anchors."},
        {R"({"curves": [[]]})", "Curve JSON has no curves."},
        {R"({"curves": [[{"points": [{"position": [1, 2, 3]}]}]]})", "Curve needs at least 2 points."},
        {R"({"curves": [[{"points": [{"position": [1, 2]}]}]]})", "Curve JSON has a point without three"},
        {R"({"anchors": [{}, {}]})", "Curve JSON has a point without three"},
        {R"({"curves": [[{"points": [{"position": [0, 0, 0]}, {"position": [1e30, 0, 0]}]}]]})",
         "Curve has a point too far"},
        {R"({"anchors": 5})", "Curve JSON"}};
    for (const auto& [json, message] : cases) {
        CurvePathImporter::ApplyToPath(tool.pathComponent.Get(), json);
        const std::string log = TakeLog();
        EXPECT_TRUE(log.starts_with("[CurvePathImporter] " + message)) << log;
    }

    tool.curveJson = Asset<CurveFile>(std::make_shared<CurveFile>(std::string(BlenderLoop)));
    // This curve is good, so the refusal comes from the mode alone; the same import goes through
    // once the mode is off.
    tool.headlessMode = true;
    tool.ImportCurveFromJson();
    EXPECT_TRUE(TakeLog(LogLevel::Warning).starts_with("[SplineGen] Headless Mode is on"));
    // This covers the refused files above as well as the headless import, since the path was
    // copied before any of them.
    EXPECT_EQ(tool.pathComponent->Bezier(), before);

    tool.headlessMode = false;
    tool.ImportCurveFromJson();
    EXPECT_AT(Built(tool, "Direction_0").Position(), 1, 2, -3);
}

TEST_F(PathTools, MarkersFollowThePathAndTheirTemplate) {
    SplineGen& tool = MakeGenerator("reverseDirection='true'");
    SceneObject& markers = Built(tool, "Directions");
    // The markers fit a spacing of 3 from the start: 0, 3, 6 and 9 on this path of 10, and 0 and 3
    // on the path of 5 below. Reversing turns them round but leaves their places.
    ASSERT_EQ(markers.Children().size(), 4u);
    EXPECT_AT(Built(tool, "Direction_3").Position(), 0, 0, 9);
    EXPECT_AT(Built(tool, "Direction_3").Forward(), 0, 0, -1);

    // The Ref shows whether a marker was kept or replaced: a new path moves the existing objects,
    // while a new template makes fresh ones and the Ref goes empty.
    const Ref<SceneObject> first = markers.Children()[0];
    tool.pathComponent->SetBezier(BezierPath(std::vector<Vec3>{{0, 0, 0}, {5, 0, 0}}));
    ASSERT_EQ(markers.Children().size(), 2u);
    EXPECT_EQ(markers.Children()[0], first.Get());

    tool.directionTemplate = Template("Paths/DirectionMarker");
    tool.RebuildDirections();
    runtime.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Built(tool, "Direction_1").Tag(), "EnemyDirection");

    // One unit of a circle of radius 2 turns by 28.6 degrees.
    tool.pathComponent->SetBezier(
        BezierPath::Rounded(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, 2));
    // On the bend the markers draw together to about 0.77, against 3 on the straight path.
    EXPECT_NEAR(glm::distance(Built(tool, "Direction_2").Position(), Built(tool, "Direction_3").Position()), 0.77f,
                0.02f);
}

TEST_F(PathTools, WallsStandOnBothSidesAndAPreviewLeavesTheirColliders) {
    SplineGen& tool = MakeGenerator("boundarySampleRate='0.5' rightSpacing='2'");
    // The reference is held across the preview below, which rewrites this same mesh.
    const TriangleMesh& right = *Built(tool, "Right Collider").Require<MeshHolder>().mesh;
    // Half a sample per unit cuts the length of 10 into 5 pieces with 6 cross-sections of 4
    // vertices. A piece has 8 triangles, hence 24 indices.
    ASSERT_EQ(right.vertices.size(), 24u);
    ASSERT_EQ(right.indices.size(), 5 * 24u);
    // Vertices 4 and 7 are opposite corners of the second cross-section, at z = 2. They show a
    // wall 1 wide and 2 high, centred on the right spacing of 2.
    EXPECT_AT(right.vertices[4], 1.5f, 0, 2);
    EXPECT_AT(right.vertices[7], 2.5f, 2, 2);
    EXPECT_EQ(std::vector(right.indices.begin(), right.indices.begin() + 12),
              (std::vector{0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7}));

    // The ray asks the physics world and not the mesh, which is how the test tells a previewed
    // wall from one that has reached its collider.
    const auto leftWallX = [] {
        return Physics::Raycast({{0, 1, 5}, -Axis::Right}, 9, LayerMask::Of("Wall")).value().point.x;
    };
    EXPECT_NEAR(leftWallX(), -1, 1e-3f);
    tool.pathComponent->SetBezier(BezierPath(std::vector<Vec3>{{0.5f, 0, 0}, {0.5f, 0, 10}}), true);
    // The preview samples more coarsely, with 5 cross-sections of 4 vertices, and the collider
    // still answers from the old path at -1.
    EXPECT_EQ(right.vertices.size(), 20u);
    EXPECT_NEAR(leftWallX(), -1, 1e-3f);

    PathGizmos gizmos;
    tool.DrawGizmos(gizmos);
    // Two walls of 4 pieces are drawn with 24 lines a piece, one for each edge of its 8 triangles.
    EXPECT_EQ(std::ranges::count(gizmos.Lines(), PathGizmos::Yellow, &PathGizmos::Line::color), 2 * 4 * 24);

    const Ref<SplineGen> baked = tool;
    // Baking brings the colliders up to the previewed path, half a unit to the right, and removes
    // the tool itself.
    tool.Bake();
    runtime.Step();
    EXPECT_FALSE(baked);
    EXPECT_NEAR(leftWallX(), -0.5f, 1e-3f);
}

TEST_F(PathTools, ChildrenAreSpacedAroundTheCentreAndMakeRoomForAnother) {
    auto& arranger = Instantiate<SplineChildArranger>(AddTemplate(R"(<Object><PathComponent points="0 0 0, 10 0 0"/>
        <SplineChildArranger lateralOffset="1" heightOffset="2" rotationOffset="0 90 0" wrapMode="Loop"/>
        <Object name="a"/><Object name="b"/><Object name="c"/></Object>)"));
    SceneObject& first = *arranger.Object().Find("a");
    // Three children 3 apart around the middle of the path stand at 2, 5 and 8. The offsets then
    // lift them by 2 and shift them sideways to z = -1.
    EXPECT_AT(first.Position(), 2, 2, -1);
    EXPECT_AT(first.Forward(), 0, 0, -1);

    SceneObject::Create("d", &arranger.Object());
    // Five children would run from -1 to 11, and the loop mode wraps both ends on the path of 10:
    // the last goes to 1 and the first to 9. Adding a child is enough to arrange them all again.
    EXPECT_AT(SceneObject::Create("e", &arranger.Object()).Position(), 1, 2, -1);
    EXPECT_AT(first.Position(), 9, 2, -1);

    arranger.SetEnabled(false);
    arranger.pathComponent->SetBezier(BezierPath(std::vector<Vec3>{{0, 0, 0}, {0, 0, 1}}));
    EXPECT_AT(first.Position(), 9, 2, -1);
}

/// Lets volleys of walkers, growing from nothing, out at the start of a winding lane.
class Parade {
public:
    static constexpr size_t Size = 150;

    explicit Parade(float speed, std::string frozenAxes = {}) : _speed(speed), _frozenAxes(std::move(frozenAxes)) {
        // The runtime member is built before this body runs, so the file and the lane go into this
        // parade's own world.
        Runtime::Get<Resources>().AddFile("Test/Parade.xml", R"(<Object><PlaneCollider/>
            <Object template="Paths/Lane" points="-3 0 5, 3 0 5, 3 0 2.6, -3 0 2.6, -3 0 0.2, 3 0 0.2, 3 0 -2.2, -3 0 -2.2"/>
            <BoxCollider name="end" tag="Finish" isTrigger="true" position="-2.5 0 -2.2" size="0.2 4 1.4"/></Object>)");
        _path = &Instantiate<PathComponent>(Template("Test/Parade")).Path();
    }

    void Step() {
        // On every fifth frame the crowd is topped up to the frame number plus 5: at frame 10 it
        // grows from 10 to 15, until it reaches Size at frame 145.
        while (_runtime.clock.frame % 5 == 0 && walkers.size() < std::min<size_t>(Size, _runtime.clock.frame + 5)) {
            walkers.push_back(
                &LaneWalker::Spawn({-2, 0, 5 + Random::Range(-0.3f, 0.3f)}, Axis::Right, _speed, _frozenAxes));
            walkers.back()->Object().SetLocalScale(0);
        }
        for (size_t i = 0; i < walkers.size(); ++i) {
            SceneObject& object = walkers[i]->Object();
            // Walkers start at scale 0 and gain 0.05 a step up to 0.6, 0.85, 1.1 or 1.35 by their
            // index, so those let out close together push apart gradually.
            object.SetLocalScale(std::min(object.LocalScale().x + 0.05f, 0.6f + 0.25f * (i % 4)));
        }
        _runtime.Step(Time::FixedStep);
    }

    /// Of those still walking, from the middle of the lane.
    float WidestStray() const {
        float widest = 0;
        for (const LaneWalker* walker : walkers) {
            // The height is dropped so that only the distance across the ground counts.
            const Vec3 place = walker->Object().Position() * Vec3(1, 0, 1);
            widest = std::max(widest, walker->hasFinished ? 0 : glm::distance(place, _path->ClosestPoint(place)));
        }
        return widest;
    }

    void MakeCurrent() { _runtime.MakeCurrent(); }
    float Length() const { return _path->Length(); }
    // Walkers are read here after they have finished, so their objects must not be destroyed at
    // the end of the lane.
    size_t Finished() const { return std::ranges::count(walkers, true, &LaneWalker::hasFinished); }

    std::vector<LaneWalker*> walkers;

private:
    Runtime _runtime;
    float _speed;
    std::string _frozenAxes;
    const VertexPath* _path;
};

TEST(Lane, HoldsACrowdAtEverySpeedAndLetsAllOfItThrough) {
    const std::pair<float, std::string> cases[] = {{1, ""}, {1, "y"}, {3, ""}, {6, "y"}, {9, ""}, {30, ""}};
    for (const auto& [speed, frozenAxes] : cases) {
        Parade parade(speed, frozenAxes);
        // Allows a step per walker for letting the crowd in, one and a half times the steps that
        // the lane takes at full speed, and 25 to spare.
        const int patience = Parade::Size + RoundToInt(1.5f * parade.Length() / speed / Time::FixedStep) + 25;
        for (int step = 0; step < patience && parade.Finished() < Parade::Size; ++step) {
            parade.Step();
            if (step % 20 == 0)
                ASSERT_LT(parade.WidestStray(), 0.62f) << "speed " << speed << ", step " << step;
        }
        EXPECT_EQ(parade.Finished(), Parade::Size) << "speed " << speed;
    }
}

TEST(Lane, TwoWorldsSideBySideStayExactlyAlike) {
    Parade first(6), second(6);
    // After 200 steps both crowds are complete, since the last volley comes at frame 145; the
    // comparison below relies on that when it indexes up to Size.
    for (int step = 0; step < 200; ++step) {
        for (Parade* parade : {&first, &second}) {
            // Spawning and random numbers go to the current runtime, so the switch must come
            // before the step. The exact comparison would reveal state leaking between the two
            // worlds.
            parade->MakeCurrent();
            parade->Step();
        }
    }
    for (size_t i = 0; i < Parade::Size; ++i)
        ASSERT_EQ(first.walkers[i]->Object().Position(), second.walkers[i]->Object().Position());
}

} // namespace
} // namespace Velkor
