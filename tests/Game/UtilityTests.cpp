/*
 * Checks the small helpers for numbers, durations, random draws, scrolling, capsules and colours,
 * then the order in which views are initialised. The helper tests mostly compare results with
 * fixed tables or hand-computed geometry. The last test builds a project container with child
 * scenes, where recorders append to one shared string, so that the string itself shows the order
 * of the calls.
 */
#include "Game/Core/Extensions/NumberExtensions.h"
#include "Game/Core/Utils/RandomUtils.h"
#include "Game/Core/Utils/RewardUtils.h"
#include "Game/Toolkit/Extensions/CapsuleColliderExtensions.h"
#include "Game/Toolkit/Extensions/ScrollViewFocusFunctions.h"
#include "Game/Toolkit/Extensions/UiExtensions.h"
#include "Game/Toolkit/Views/ViewInitializableManager.h"
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

using UtilityTest = EngineTest;

TEST_F(UtilityTest, LargeAmountsHaveNoThousandsSuffix) {
    // Below a million the value is floored, so -2.5 gives -3 and 999,999.9 gives 999,999. From a
    // million on, the suffix is chosen before rounding to two decimals, so 999,999,999 reads 1000m
    // and not 1b.
    const std::pair<double, const char*> cases[] = {
        {999.9, "999"}, {0.5, "0"},           {-2.5, "-3"},     {1000, "1,000"},        {999'999.9, "999,999"},
        {1e6, "1m"},    {1'234'567, "1.23m"}, {1.5e6, "1.50m"}, {999'999'999, "1000m"}, {1.05e9, "1.05b"},
        {2e12, "2t"},   {1e15, "1q"},         {1e18, "1Q"},     {1e24, "1000s"},        {-1.5e21, "-1.5E+21"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(LargeNumberExtensions::ToFormattedNumberString(LargeNumber(value)), text);
}

TEST_F(UtilityTest, IntegersHaveAShortAndAGroupedText) {
    // The short form keeps one decimal for thousands and two from millions on, while the grouped
    // form keeps every digit below a billion. Negative numbers get neither a suffix nor
    // separators.
    const std::tuple<int, const char*, const char*> cases[] = {
        {-4200, "-4200", "-4200"},      {999, "999", "999"},
        {1000, "1k", "1,000"},          {1234, "1.2k", "1,234"},
        {999'999, "1000k", "999,999"},  {12'345'678, "12.35m", "12,345,678"},
        {1'000'000'000, "1b", "1.00b"}, {2'147'483'647, "2.15b", "2.15b"}};
    for (const auto& [value, brief, grouped] : cases) {
        EXPECT_EQ(IntegerExtensions::ToFormattedNumberString(value), brief);
        EXPECT_EQ(IntegerExtensions::ToFormattedNumberString2(value), grouped);
    }
}

TEST_F(UtilityTest, DurationsAreTruncated) {
    // Only the largest unit is shown: 0.999 hours is 59.94 minutes and gives 59m, and 1.5 hours
    // loses its half. A negative duration returns the text passed in, and zero returns an empty
    // one.
    const std::pair<float, const char*> cases[] = {
        {-1, "forever"}, {0, ""}, {0.5f, "30m"}, {0.999f, "59m"}, {1.5f, "1h"}};
    for (const auto& [hours, text] : cases)
        EXPECT_EQ(RewardUtils::GetDurationText(hours, "forever"), text);
}

TEST_F(UtilityTest, DrawsFollowTheirWeightsAndNeverRepeat) {
    std::array<int, 3> drawn{};
    for (int i = 0; i < 2000; ++i)
        ++drawn.at(RandomUtils::GetRandomByWeight(std::array{1.0f, 0.0f, 3.0f}));
    EXPECT_EQ(drawn[1], 0);
    // Weight 3 out of a total of 4 expects 1500 of 2000 draws; the standard deviation is about 19,
    // so 80 leaves room for chance.
    EXPECT_NEAR(drawn[2], 1500, 80);
    EXPECT_EQ(RandomUtils::GetRandomByWeight({}), -1);

    // Both bounds are included, and asking for five numbers from a range of three yields just the
    // three instead of looping for more.
    EXPECT_TRUE(std::ranges::is_permutation(RandomUtils::GenerateUniqueNumbers(1, 3, 5), std::array{1, 2, 3}));
    EXPECT_TRUE(RandomUtils::GenerateUniqueNumbers(1, 3, 0).empty());
}

TEST_F(UtilityTest, AScrollViewBringsAnItemToItsCentre) {
    using namespace ScrollViewFocusFunctions;
    // Fifteen rows of 100 in a 500 high view leave 1000 to scroll. The centre of item7 lies 750
    // down, so the view scrolls 750 - 250 = 500, which is 0.5. For item1 the result would pass the
    // top, so it is clamped to 1.
    auto& view = Instantiate<ScrollView>(AddTemplate(R"(<Canvas><ScrollView size="400 500"><Column anchor="top">
        <Repeat count="15"><Rect name="item$i" size="400 100"/></Repeat></Column></ScrollView></Canvas>)"));
    const auto item = [&](const char* name) -> auto& { return view.Object().Find(name)->Require<RectTransform>(); };
    EXPECT_FLOAT_EQ(CalculateFocusedScrollPosition(view, item("item7")).y, 0.5f);
    EXPECT_FLOAT_EQ(CalculateFocusedScrollPosition(view, item("item1")).y, 1);

    // With game time stopped, the glide can finish only if it runs on unscaled time.
    Time::SetScale(0);
    const Task glide = FocusOnItemAsync(view, item("item7"), 2, {0, -100});
    runtime.RunFor(0.25f);
    // The offset of -100 moves the target from 0.5 to 0.4, a path of 0.6 from the top. Halfway
    // through the half second, an ease-out has covered 1 - 0.5 * 0.5 = 0.75 of it.
    EXPECT_NEAR(view.NormalizedPosition().y, 1 - 0.6f * 0.75f, 0.03f);
    runtime.RunFor(0.3f);
    EXPECT_TRUE(glide.IsCompleted());
    EXPECT_NEAR(view.NormalizedPosition().y, 0.4f, 1e-4f);

    EXPECT_FALSE(RectTransformExtensions::Overlaps(item("item1"), item("item2")));
    // The negative scale flips the row and stretches it to 150, into its neighbour. The flipped
    // rectangle counts as overlapping only when the last argument is true.
    item("item1").Object().SetLocalScale({1, -1.5f, 1});
    EXPECT_FALSE(RectTransformExtensions::Overlaps(item("item1"), item("item2")));
    EXPECT_TRUE(RectTransformExtensions::Overlaps(item("item1"), item("item2"), true));
}

TEST_F(UtilityTest, ACapsuleFitsBetweenTwoPoints) {
    auto& capsule = SceneObject::Create("beam").AddComponent<CapsuleCollider>();
    // The second end points straight against the up axis, where a rotation from up to the
    // direction has no unique axis.
    for (const Vec3& end : {Vec3(4, 0, 0), Vec3(0, -4, 0)}) {
        CapsuleColliderExtensions::FitBetween(capsule, {}, end, 0.5f);
        EXPECT_LT(glm::distance(capsule.Object().TransformPoint({0, 2, 0}), end), 1e-3f);
        // The height includes both round caps: a distance of 4 plus twice the radius of 0.5.
        EXPECT_FLOAT_EQ(capsule.height, 5);
    }
    // Equal points give no direction to normalise, yet the capsule must still land on them.
    CapsuleColliderExtensions::FitBetween(capsule, Vec3(1), Vec3(1), 0.5f);
    EXPECT_EQ(capsule.Object().TransformPoint({}), Vec3(1));
}

TEST_F(UtilityTest, ColoursCompareByTheirBytesWithoutAlpha) {
    // As bytes, 0.4 and 0.401 are both 102 while 0.404 is 103; a blue of 2 counts as 1.
    EXPECT_TRUE(ColorExtensions::IsEqualTo({0.4f, 0, 1, 1}, {0.401f, 0, 2, 0}));
    EXPECT_FALSE(ColorExtensions::IsEqualTo({0.4f, 0, 1, 1}, {0.404f, 0, 1, 1}));
}

// Writes a dot for Initialize and its own letter for InitializeView. The '!' recorder writes its
// letter before it throws, so the failed call is visible too.
template <char Name>
struct Recorder : Service, IViewInitializable {
    void Initialize() override { calls += '.'; }
    void InitializeView() override {
        calls += Name;
        if (Name == '!')
            throw std::runtime_error("broken");
    }
    std::string& calls = Inject();
};

TEST_F(UtilityTest, ViewsInitialiseLastAndByPriorityUntilOneFails) {
    std::string calls;
    Container project;
    project.BindInstance(calls);
    project.Bind<Recorder<'p'>>().As<IViewInitializable>();
    ViewInitializableManager::Install(project);
    project.Initialize();

    Container scene(&project);
    scene.Bind<Recorder<'a'>>().As<IViewInitializable>();
    scene.Bind<Recorder<'!'>>().As<IViewInitializable>();
    scene.Bind<Recorder<'c'>>().As<IViewInitializable>();
    scene.Bind<Recorder<'b'>>().As<IViewInitializable>();
    // A lower number runs earlier, so b overtakes the others, which keep the order of their
    // binding.
    BindViewInitializableExecutionOrder<Recorder<'b'>>(scene, -5);
    scene.Initialize();
    // The project gives ".p". The scene then adds four dots before any letter, followed by b, a
    // and the failing '!', after which c is never reached.
    EXPECT_EQ(calls, ".p....ba!");
    EXPECT_NE(TakeLog().find("Error occurred while initializing IViewInitializable with type"), std::string::npos);
    // Once the views have been initialised, a late addition is refused, as its turn has passed.
    EXPECT_THROW(scene.Resolve<ViewInitializableManager>().Add(scene.Resolve<Recorder<'a'>>()), std::logic_error);

    Container torn(&project);
    torn.Bind<Recorder<'a'>>().As<IViewInitializable>();
    BindViewInitializableExecutionOrder<Recorder<'a'>>(torn, 1);
    BindViewInitializableExecutionOrder<IViewInitializable>(torn, 2);
    EXPECT_ANY_THROW(torn.Build());
}

} // namespace
} // namespace Velkor
