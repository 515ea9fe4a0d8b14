/*
 * Runs the small motion components on objects built from inline XML and samples them at chosen
 * moments of simulated time. Nothing moves between calls to RunFor, so each check sees the state
 * after a known number of seconds. The rest concerns lifetimes, what happens when a needed part is
 * missing, and settings that take effect only after a refresh or a change of mode.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/UI.h"
#include "Game/Toolkit/Components/AnimatedMesh.h"
#include "Game/Toolkit/Components/LineConnector.h"
#include "Game/Toolkit/Components/TweenPlayer.h"
#include "Game/Toolkit/Components/Tweening.h"
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

class MotionComponentTest : public EngineTest {
protected:
    SceneObject& Make(const std::string& xml) { return Instantiate(AddTemplate(xml)); }
};

TEST_F(MotionComponentTest, EachMovesItsObjectByItself) {
    struct Case {
        const char* component;
        float seconds, scale, yaw;
    };
    // The three AnimationTween rows sample one repeating pulse: grown, at rest, grown again. In
    // the last row the delay is a fraction of the clip and not a number of seconds: 0.5 of 4
    // seconds starts it at 2, one second later it is at 3, and three quarters of 80 degrees is 60.
    const Case cases[] = {
        {"<AnimationTween/>", 0.9f, 1.1f, 0},
        {"<AnimationTween/>", 3, 1, 0},
        {"<AnimationTween/>", 5.5f, 1.1f, 0},
        {"<BounceAnimationTween/>", 2.5f, 1.2f, 0},
        {R"(<ScaleTween tweenSettings.endValue="3"/>)", 1, 3, 0},
        {R"(<TweenPlayer tweenType="LocalRotation" vectorSettings.endValue="0 70 0"/>)", 1, 1, 70},
        {R"(<AutoRotate speed="2"/>)", 1, 1, 100},
        {R"(<RigidBody isKinematic="true"/><AutoRotateRigidbody/>)", 1, 1, 90},
        {R"(<Animator><Clip length="4"><Track property="rotation.y" keys="0: 0, 4: 80"/></Clip></Animator><AnimatorDelay delay="0.5"/>)",
         1, 1, 60},
    };
    for (const Case& expected : cases) {
        SceneObject& object = Make(fmt::format("<Object>{}</Object>", expected.component));
        runtime.RunFor(expected.seconds);
        EXPECT_NEAR(object.LocalScale().x, expected.scale, 0.01f) << expected.component;
        // The yaw is allowed 4 degrees because a turning object moves noticeably within one frame.
        EXPECT_NEAR(object.LocalEulerAngles().y, expected.yaw, 4) << expected.component;
    }
}

TEST_F(MotionComponentTest, AnObjectGoesWhenItsTimeIsUp) {
    // The Ref turns false once the object is destroyed, so it can be tested at the end where a
    // plain reference would dangle.
    const Ref<SceneObject> object = Make(R"(<AutoDestroy destroyTime="0.5"/>)");
    const auto move = ParseJson<Tweening::VectorTweenSettings>(R"({"duration": 0.2, "endValue": [0, 4, 0]})", "test");
    move.RunPosition(*object);
    // At 0.4 seconds the 0.2 second move is finished and the object still exists; 0.2 more takes
    // it past its 0.5.
    runtime.RunFor(0.4f);
    EXPECT_EQ(object->Position(), Vec3(0, 4, 0));
    runtime.RunFor(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(MotionComponentTest, AFadePrefersTheGroupAndAReplayCompletesTheLastRun) {
    // The fade would take 9 seconds, so after half a second it is far from done. That makes the
    // completion forced by the replay visible.
    SceneObject& both =
        Make(R"(<Image><CanvasGroup/><TweenPlayer tweenType="Fade" floatSettings.duration="9"/></Image>)");
    auto& sprite =
        Make(R"(<SpriteRenderer><TweenPlayer tweenType="Fade"/></SpriteRenderer>)").Require<SpriteRenderer>();
    Make(R"(<TweenPlayer name="bare" tweenType="Color"/>)");
    runtime.RunFor(0.5f);
    // Playing again first brings the running tween to its end, which puts the group at 0 at once.
    // The image beside it keeps its own alpha, since the group is preferred.
    both.Require<TweenPlayer>().PlayTween();
    EXPECT_EQ(both.Require<CanvasGroup>().Alpha(), 0);
    EXPECT_EQ(both.Require<Image>().Alpha(), 1);
    EXPECT_EQ(sprite.color.a, 0);
    EXPECT_EQ(TakeLog(LogLevel::Warning),
              "[TweenPlayer] No UI graphic or sprite found on 'bare' for a colour tween.\n");
}

TEST_F(MotionComponentTest, LettersBounceInTurnAndComeBackToRest) {
    auto& label = Make(R"(<Label text="a b"><TextBounceEffect interval="2"/></Label>)").Require<Label>();
    // The three waits of a round add up to the interval of 2 seconds, so the second round meets
    // the same phase and shows that the effect repeats. Character 1 is the space, which does not
    // move, and character 2 follows the first with a delay.
    for (int round = 0; round < 2; ++round) {
        runtime.RunFor(0.08f);
        EXPECT_GT(label.CharacterOffset(0).y, 0);
        EXPECT_EQ(label.CharacterOffset(2).y, 0);
        runtime.RunFor(0.27f);
        EXPECT_EQ(label.CharacterOffset(1).y, 0);
        EXPECT_NEAR(label.CharacterOffset(2).y, 30, 1);
        runtime.RunFor(1.65f);
        EXPECT_EQ(label.CharacterOffset(2).y, 0);
    }
}

TEST_F(MotionComponentTest, ALineFollowsItsEndsAndHidesWithoutOne) {
    auto& connector =
        Make(R"(<LineConnector useOutline="true"><Object name="objectA"/><Object name="objectB"/></LineConnector>)")
            .Require<LineConnector>();
    auto& outline = connector.Object().Find(LineConnector::OutlineChildName)->Require<LineRenderer>();
    // Only the end object is moved. The line has to pick up the new position by itself in the next
    // frames.
    connector.objectB->SetPosition({1, 2, 3});
    runtime.RunFor(0.1f);
    EXPECT_EQ(outline.points.at(1), Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(outline.width, 0.15f);

    for (const bool outlined : {false, true}) {
        connector.useOutline = outlined;
        // Changing the flag alone is not relied on here; the refresh applies it to the outline at
        // once.
        connector.ForceRefresh();
        EXPECT_EQ(outline.IsRunning(), outlined);
    }
    // Losing either line's end must hide the outline and the main line alike, rather than leave
    // them pointing at a lost object.
    connector.objectA->Destroy();
    runtime.RunFor(0.1f);
    EXPECT_FALSE(outline.IsRunning() || connector.GetComponent<LineRenderer>()->IsRunning());
}

TEST_F(MotionComponentTest, BakedMeshesPlayOnceTheModeIsSwitchedToThem) {
    Runtime::Get<Resources>().AddFile("AnimatedMeshes/Test.json", R"({"AnimationFPS": 10, "Animations": [
        {"Name": "Run_S", "Meshes": ["Effects/Meshes/Ball", "Effects/Meshes/Cube"]}]})");
    Runtime::Get<Scenes>().Load(AddTemplate(R"(<Object><Object template="UI/AnimationModes"/>
        <AnimatedMesh name="baked" animationAsset="AnimatedMeshes/Test"/></Object>)"));
    runtime.RunFor(0.1f);
    SceneObject& scene = *Runtime::Get<Scenes>().SceneRoot();
    auto& mesh = scene.Require<AnimatedMesh>();
    // The mesh stays disabled until the mode button is pressed, so it cannot play alongside
    // another mode.
    EXPECT_FALSE(mesh.IsEnabled());

    scene.Find("modeButton")->Require<Button>().OnClick.Raise();
    // The next end is awaited before any time runs, so that one raised in the following frames is
    // not missed.
    const TaskOf<std::string> round = mesh.OnAnimationEnd.Next();
    runtime.RunFor(0.05f);
    mesh.Play("Run_S");
    runtime.RunFor(0.1f);
    ASSERT_TRUE(round.IsCompleted());
    EXPECT_EQ(round.Result(), "Run_S");

    // The asset holds only "Run_S", so asking for the idle animation is reported in the log by
    // object and animation name.
    scene.Find("idleButton")->Require<Button>().OnClick.Raise();
    EXPECT_EQ(TakeLog(), "Animated model baked does not have an animation baked for Idle!\n");
}

} // namespace
} // namespace Velkor
