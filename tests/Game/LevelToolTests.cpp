/*
 * Checks the level authoring commands by a round trip: a command's output is placed into a field's
 * XML as attributes or children, the field is loaded, and the result is measured in the running
 * scene. Open does the loading for all the tests, so a command whose text no longer parses fails
 * there as well.
 */
#include "Game/Gameplay/LevelSystem/LevelView.h"
#include "Game/Gameplay/LevelSystem/PathTools/SplineGen.h"
#include "LevelTool/Authoring.h"
#include "Support/GameTest.h"
#include "Support/LaneWalker.h"

namespace Velkor {
namespace {

/// What a command prints is pasted into a field, which must then load and mean the same.
class LevelToolTest : public GameTest {
protected:
    // Written as an XML attribute, ready to go into the field's tag: 5 units out along x, 3 across
    // and 5 back.
    static constexpr std::string_view Hairpin = R"(lane="20 0 0, 25 0 0, 25 0 -3, 20 0 -3")";

    void SetUp() override { Drive("until scene Game"); }

    // Each call takes a new number for its path, so a second field in the same test cannot pick up
    // the template of the first.
    SceneObject& Open(std::string_view attributes, std::string_view children = R"(<Object name="traps"/>)") {
        const std::string path = fmt::format("Test/Field{}", ++_fields);
        Runtime::Get<Resources>().AddFile(
            path + ".xml", fmt::format(R"(<Object template="Levels/Field" {}>{}</Object>)", attributes, children));
        return Instantiate(Template(path));
    }

private:
    int _fields = 0;
};

TEST_F(LevelToolTest, AnImportedCurveIsALane) {
    // The anchors are listed out of order on purpose. Sorted by id, the lane runs from x 0 to x 4,
    // which the scale of 2 turns into a length of 8. The z axis is flipped as well, so 1 becomes
    // -2.
    const auto lane = Authoring::ImportCurve(R"({"anchors": [{"anchor_id": 2, "position": {"x": 4, "y": 0, "z": 1}},
                                                             {"anchor_id": 1, "position": {"x": 0, "y": 0, "z": 1}}]})",
                                             {.scaleOverride = 2});
    ASSERT_TRUE(lane);
    const VertexPath& path = Open(*lane).Require<PathComponent>().Path();
    EXPECT_LT(glm::distance(path.PointAtTime(1), Vec3(8, 0, -2)), 1e-3f);
    EXPECT_NEAR(path.Length(), 8, 1e-2f);

    EXPECT_FALSE(Authoring::ImportCurve("{}", {}));
    Drive(R"(expect error "format not recognized")");
}

TEST_F(LevelToolTest, ABakedLaneHoldsItsWalkersWithoutTheTool) {
    SceneObject& original = Open(Hairpin);
    Runtime::Get<Resources>().AddFile("Test/Baked.xml", Authoring::Bake(original));
    // With the original out of play, only the baked copy can carry the walker.
    original.SetActive(false);

    SceneObject& baked = Open(fmt::format(R"({} baked="Test/Baked")", Hairpin));
    EXPECT_FALSE(baked.GetComponentInChildren<SplineGen>());
    const LaneWalker& walker = LaneWalker::Spawn({21, 0, 0}, Axis::Forward, 3, "y");
    Drive("wait 6");
    EXPECT_TRUE(walker.hasFinished);
}

TEST_F(LevelToolTest, TrapsAndTubesBecomeTheLevelsLists) {
    const std::string traps =
        R"(<Object name="traps"><Object template="Levels/Trap" name="saw" kind="SawBladeTrap" at="3"/></Object>
                                 <Object template="Traps/HammerTrap" name="stray"/>)";
    SceneObject& draft =
        Open(Hairpin, traps + R"(<Object template="Tubes/Models/basic_tube" position="21 0 0" rotation="0 90 0"/>)");
    // The two commands give sibling elements, so their texts can simply be joined. The stray trap
    // outside the "traps" object must be counted along with the saw inside it.
    const std::string pasted = Authoring::SelectTraps(draft) + Authoring::MakePipePoints(draft);

    SceneObject& field = Open(Hairpin, traps + pasted);
    const LevelView& level = field.Require<LevelView>();
    EXPECT_EQ(level.TotalTraps(), 2);
    ASSERT_EQ(level.pipeParents.size(), 1u);
    // A yaw of 90 degrees turns forward towards positive x, so one unit ahead of a tube at 21 is
    // 22.
    EXPECT_LT(glm::distance(level.pipeParents[0]->TransformPoint(Axis::Forward), Vec3(22, 0, 0)), 1e-3f);
    // This field holds the points made from a tube but no tube model, and that is an error rather
    // than an empty result.
    EXPECT_THROW(Authoring::MakePipePoints(field), DataError);
}

} // namespace
} // namespace Velkor
