/*
 * Checks that clips written as markup pose objects, drive components, raise events, switch on
 * triggers and are refused when they are wrong. The fixture's `Make` puts clips on an object with
 * two children, `head` and `flash`, and gathers the values of `Hit` events as digits in `hits`.
 * Some tests pose the animator by setting `Time`, which counts loops and not seconds; others let
 * the runtime play it.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Model.h"
#include "Engine/UI/UI.h"
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

class AnimatorTest : public EngineTest {
protected:
    // `head` starts at 1 2 3 so that an axis a clip leaves alone can be told from one it sets to
    // zero, and `flash` starts inactive so that a track has something to switch on.
    Template With(const std::string& clips, const std::string& attributes = {}) {
        return AddTemplate(fmt::format(R"(<Object><Animator {}>{}</Animator>
            <Object name="head" position="1 2 3"/><Object name="flash" active="false"/></Object>)",
                                       attributes, clips));
    }

    Animator& Make(const std::string& clips, const std::string& attributes = {}) {
        auto& animator = Instantiate<Animator>(With(clips, attributes));
        head = animator.Object().Find("head");
        animator.On("Hit").Subscribe(owner, [this](int value) { hits += std::to_string(value); });
        return animator;
    }

    Ref<SceneObject> head;
    std::string hits;
};

// The later event is written first, and the other has no time and so sits at 0. A loop therefore
// has to raise 1 and then 2, against the order of the text.
constexpr auto TwoHits =
    R"(<Clip length="2"><Event time="1" name="Hit" value="2"/><Event name="Hit" value="1"/></Clip>)";

TEST_F(AnimatorTest, PosesTracksByEasedKeysAndLeavesOtherAxesAlone) {
    Animator& animator = Make(R"(<Clip length="2">
        <Track target="head" property="position.y" keys="0: 0, 1: 4 InQuad, 2: 0"/>
        <Track target="head" property="rotation.x" keys="0: 0, 2: 480"/>
        <Track target="head" property="rotation.y" keys="0: 30"/>
        <Track target="flash" property="active" keys="0: off, 1: on"/></Clip>)");

    // 3.25 loops leave a quarter of the 2-second clip, which is 0.5 s. The ease belongs to the key
    // being approached, so y is 4 * 0.5 * 0.5 = 1, and the turn is 480 / 4 = 120 degrees.
    animator.SetFloat("Time", 3.25f);
    // A second of running must not move a pose that was set by hand.
    runtime.RunFor(1);
    EXPECT_EQ(head->LocalPosition(), Vec3(1, 1, 3));
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(head->LocalRotation(), Euler({120, 30, 0}))), 1, 1e-5);
    EXPECT_FALSE(animator.Object().Find("flash")->IsActive());

    animator.SetFloat("Time", 0.75f);
    // The pose changes at once, without a step of the runtime. At 1.5 s y is halfway down the
    // straight run from 4 to 0, and `flash` has been on since 1 s.
    EXPECT_EQ(head->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_TRUE(animator.Object().Find("flash")->IsActiveInHierarchy());
}

TEST_F(AnimatorTest, DrivesComponents) {
    SceneObject& root = Instantiate(AddTemplate(R"(<Object><Animator><Clip>
        <Track target="volume" property="collider" keys="0: on, 0.2: off"/>
        <Track target="body" property="_Alpha" keys="0: 0, 1: 1"/>
        <Track target="bar" property="fill" keys="0: 1, 1: 0"/>
        <Track target="bar" property="alpha" keys="0: 0, 0.5: 1"/></Clip></Animator>
        <Object name="volume"><BoxCollider/></Object><Model name="body"/><Image name="bar"><CanvasGroup/></Image>
        </Object>)"));
    // The clip gives no length, and these results are those of one second: the collider went off
    // at 0.2, the fill has dropped to 0.75, and alpha is halfway to its key at 0.5.
    root.Require<Animator>().SetFloat("Time", 0.25f);
    EXPECT_FALSE(root.Require<Collider>().IsEnabled());
    EXPECT_EQ(root.Require<Model>().GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(root.Require<Image>().FillAmount(), 0.75f);
    EXPECT_EQ(root.Require<CanvasGroup>().Alpha(), 0.5f);
}

TEST_F(AnimatorTest, PosingRaisesEventsOnlyAtForwardCrossings) {
    Animator& animator = Make(TwoHits, R"(update="posed")");
    const struct {
        float time;
        const char* hits;
        const char* why;
    } steps[] = {{0.1f, "", "the first pose"}, {0.5f, "2", "reached"},   {0.5f, "", "stood still"},
                 {0.9f, "", "left behind"},    {1.1f, "1", "next loop"}, {2.8f, "", "a jump"},
                 {3.01f, "1", "after a jump"}, {0.02f, "", "a reset"},   {0.51f, "2", "after a reset"}};
    // In loops, the events lie at every whole number (value 1) and every half (value 2). Going
    // from 0.9 to 1.1 passes 1.0 and raises 1, while going from 1.1 to 2.8 passes three events and
    // raises none, because so long a step counts as a jump.
    for (const auto& step : steps) {
        animator.SetFloat("Time", step.time);
        EXPECT_EQ(std::exchange(hits, ""), step.hits) << step.why;
    }
}

TEST_F(AnimatorTest, PlayingRaisesEveryEventInOrderEvenWhenAStepCoversLoops) {
    for (const char* update : {"frame", "fixed"}) {
        Animator& animator = Make(TwoHits, fmt::format(R"(update="{}" speed="220")", update));
        // At speed 220 a frame of 0.021 s covers 4.62 s of the clip, which passes the events at 0,
        // 1, 2, 3 and 4 s. Any advance from 4 up to 5 s gives the same five digits.
        runtime.Step(0.021);
        EXPECT_EQ(std::exchange(hits, ""), "12121") << update;
        // Otherwise the first animator would go on adding to `hits` while the second is measured.
        animator.Object().SetActive(false);
    }
}

TEST_F(AnimatorTest, AHandlerThatSwitchesTheAnimatorOffEndsTheEvents) {
    Animator& animator = Make(TwoHits, R"(speed="500")");
    animator.On("Hit").Subscribe(owner, [&] { animator.Object().SetActive(false); });
    // At this speed a tenth of a second holds 25 loops, so a lone digit shows that the rest were
    // dropped.
    runtime.RunFor(0.1);
    EXPECT_EQ(hits, "1");
}

TEST_F(AnimatorTest, TriggersSwitchClipsAndPutBackWhatTheLastOneMoved) {
    Animator& animator = Make(R"(
        <Clip name="Walk"><Track target="head" property="position" keys="0: 5"/></Clip>
        <Clip name="Bite" trigger="Attack" length="0.5" loop="false" next="Walk">
          <Track target="head" property="scale" keys="0: 2"/><Event time="0.5" name="Hit"/></Clip>)");
    EXPECT_EQ(head->LocalPosition(), Vec3(5));

    animator.SetTrigger("Attack");
    // `Bite` does not touch the position, so what `Walk` had set returns to the value from the
    // template.
    EXPECT_EQ(head->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(head->LocalScale(), Vec3(2));
    runtime.RunFor(2);
    // The event sits at the very end of a clip that does not loop and is still raised, once, with
    // the default value 0. After that `next` leads back to `Walk` and the scale is restored.
    EXPECT_EQ(hits, "0");
    EXPECT_EQ(head->LocalScale(), Vec3(1));

    // A pooled object does not come back in the middle of its last life's clip.
    animator.SetTrigger("Attack");
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    EXPECT_EQ(animator.ClipName(), "Walk");
    EXPECT_EQ(head->LocalScale(), Vec3(1));
}

TEST_F(AnimatorTest, MistakesInClipsAreFoundByTheContentCheck) {
    // Each text breaks the rules in its own way, such as a target that the template lacks, keys
    // that run backwards, or three numbers for a single axis.
    for (const char* inside :
         {R"(<Track target="tail" property="scale" keys="0: 1"/>)", R"(<Track property="weight" keys="0: 1"/>)",
          R"(<Track property="scale"/>)", R"(<Track property="emission" keys="0: on"/>)",
          R"(<Track property="scale" keys="0.5: 1, 0: 2"/>)", R"(<Track property="scale.x" keys="0: 1 2 3"/>)",
          R"(<Track property="scale" keys="0: OutBack"/>)", R"(<Event time="2" name="Hit"/>)"})
        EXPECT_THROW(CheckTemplate(With(fmt::format("<Clip>{}</Clip>", inside))), DataError) << inside;
}

} // namespace
} // namespace Velkor
