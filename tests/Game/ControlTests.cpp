/*
 * Exercises the toolkit's controls through small layouts and scripted touches, then reads the
 * objects to see what the player would see. Buttons, a switch, stars and an ad button are checked
 * for their look and for what they report; the registry is checked for which object an id finds as
 * objects are enabled, disabled and moved. The last tests fly currency icons to a counter and
 * follow how much is still to arrive at each change of value.
 */
#include "Engine/UI/Canvases.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Toolkit/Buttons/HomeButton.h"
#include "Game/Toolkit/Buttons/LockableMenuButton.h"
#include "Game/Toolkit/Controls/StarRatingInput.h"
#include "Game/Toolkit/Controls/ToggleSwitch.h"
#include "Game/Toolkit/Registry/UiElementRegistration.h"
#include "Game/Toolkit/VFX/CurrencyParticles.h"
#include "Support/KitTest.h"

namespace Velkor {
namespace {

using ControlTest = KitTest;

TEST_F(ControlTest, ATabWithNoPanelOfItsOwnSinksItsIconWhilePressed) {
    Open(R"(<Object template="Home/TabButton" name="tab" icon="Icons/Play" anchor="center" pivot="0.5 0.5"/>)");
    // Reads the shift from what the canvases collect for drawing, since the icon sinks there and
    // not necessarily in its own position. It is looked up anew at each call.
    const auto drawnShift = [this] {
        for (const Canvases::Shown& shown : Canvases::Current().Collect())
            if (&shown.graphic->Object() == &Find("defaultView"))
                return shown.state.shift.y;
        ADD_FAILURE() << "the icon is not drawn";
        // Written as a float because both returns of the lambda must deduce the same type.
        return 0.0f;
    };
    EXPECT_EQ(drawnShift(), 0);
    Drive("press 0.5 0.5\nwait 0.1");
    EXPECT_LT(drawnShift(), -10);
    Drive("release\nwait 0.1");
    EXPECT_EQ(drawnShift(), 0);
}

TEST_F(ControlTest, AButtonThatRefusesTurnsGreyAndKeepsItsWaitersWaiting) {
    Open(R"(<Object template="UI/Button" name="buy"><HomeButton/><HomeButtonTweener/></Object>)");
    auto& button = Find<HomeButton>("buy");
    // Two waits on one button, so that a single accepted click can be seen to complete both.
    const Task first = button.WaitForClickAsync(), second = button.WaitForClickAsync();

    Drive("press 0.5 0.5\nwait 0.3");
    EXPECT_LT(button.Object().LocalScale().x, 1);
    // Refusing in the middle of a press is the hard case: the release must restore the scale, and
    // neither it nor the next tap may complete a wait.
    button.SetClickable(false);
    Drive("release\ntap 0.5 0.5\nwait 0.3");
    EXPECT_EQ(button.Object().LocalScale().x, 1);
    EXPECT_EQ(button.image->GetSprite().Name(), "button-grey");
    EXPECT_EQ(button.label->Style().name, "button-disabled");
    EXPECT_TRUE(first.IsRunning());

    button.SetClickable(true);
    Drive("tap buy");
    EXPECT_EQ(button.image->GetSprite().Name(), "button-green");
    EXPECT_TRUE(first.IsCompleted() && second.IsCompleted());
}

TEST_F(ControlTest, AButtonThatRefusedBeforeItWasEverShownGetsItsColourBack) {
    Open(R"(<Object template="UI/Button" name="buy" styled="true" color="gold" active="false"/>)");
    auto& button = Find<StyledButton>("buy");
    // Set while the object is still inactive, so the button turns grey before it has ever been
    // enabled, and must still find gold again afterwards.
    button.SetClickable(false);
    button.Object().SetActive(true);
    button.SetClickable(true);
    EXPECT_EQ(button.image->GetSprite().Name(), "button-gold");
    // The wait is taken before the tap, as it is for the next click.
    const Task click = button.OnClicked.Next();
    Drive("tap buy");
    EXPECT_TRUE(click.IsCompleted());
}

TEST_F(ControlTest, ALockedMenuButtonStandsAsideAndNamesItsStage) {
    Open(R"(<Object template="UI/IconButton" name="event"><LockableMenuButton settings.lockedPosition="40 0"
        settings.levelTextFormat="Reach Stage {0}"/>
        <Rect name="lockedView"><ContainerResizer text="levelLabel" rightPadding="30"/><Label name="levelLabel"/></Rect></Object>)");
    auto& button = Find<LockableMenuButton>("event");
    button.SetLevelRequirement(12);
    button.Lock();
    Drive("wait 0.1\nexpect text \"Stage 12\"\nexpect not enabled event");
    EXPECT_EQ(button.Object().AnchoredPosition().x, 40);
    // The numbers fit a padding of 30 on the right and 10 on the left: the width grows by 40, and
    // the label's centre moves by (10 - 30) / 2 = -10.
    EXPECT_EQ(Find("levelLabel").AnchoredPosition().x, -10);
    EXPECT_FLOAT_EQ(Find<RectTransform>("lockedView").Size().x, Find<Label>("levelLabel").PreferredSize().x + 40);
    button.Unlock();
    Drive("expect not text \"Stage 12\"\nexpect enabled event");
}

TEST_F(ControlTest, ASwitchReportsOnlyWhatThePlayerDoes) {
    Open(R"(<Object template="UI/SwitchRow" name="sounds"/>)");
    auto& toggle = Find<ToggleSwitch>("sounds");
    std::vector<bool> heard;
    toggle.OnValueChange.Subscribe(owner, [&](bool on) { heard.push_back(on); });
    EXPECT_TRUE(Find("offMark").IsActive());
    Drive("tap sounds");
    EXPECT_FALSE(Find("offMark").IsActive());
    // A change made by code moves the knob and the mark but must not be heard, so the list ends
    // with the one tap alone.
    toggle.SetValue(false);
    Drive("wait 0.3");
    EXPECT_EQ(Find("knob").AnchoredPosition().x, toggle.settings.leftValue);
    EXPECT_TRUE(Find("offMark").IsActive());
    toggle.SetInteractable(false);
    Drive("tap 0.5 0.5");
    EXPECT_EQ(heard, std::vector{true});
}

TEST_F(ControlTest, StarsFillUpToTheOneTapped) {
    Open(R"(<Object template="UI/StarRating" name="rating"/>)");
    // The rating goes down from 4 to 1 and up again to 2, so marks must be both cleared and set;
    // at the end only the first two are lit.
    Drive("tap star4\ntap star1\ntap star2\nwait 0.3");
    EXPECT_EQ(Find<StarRatingInput>("rating").Rating(), 2);
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(Find(fmt::format("star{}/mark", star)).IsActive(), star <= 2) << star;
}

TEST_F(ControlTest, AnAdButtonShowsTicketsWhileThereAreAny) {
    Open(R"(<Object template="UI/AdButton"/>)");
    Get<PlayerDataProcessor>().AddSkipAds(3);
    Drive("expect text \"3\"");
    EXPECT_FALSE(Find("videoIcon").IsActive());
    // Taking away the last ticket swaps the icons back without reopening the layout.
    Get<PlayerDataProcessor>().RemoveSkipAds(3);
    EXPECT_TRUE(Find("videoIcon").IsActive() && !Find("skipAdsIcon").IsActive());
}

// An id is looked up by type as well as by name, so "go" can mean both the button and the image of
// one object, but not parts of two objects. The match is case-sensitive, and registering the same
// component again counts as success.
TEST_F(ControlTest, AnIdNamesOneObjectWhileItIsEnabled) {
    Open(
        R"(<Object template="UI/Button" name="first"><HomeButton/><UiCommonButtonRegistration id="go"/><UiImageRegistration id="go"/></Object>
        <Button name="second" active="false"><UiButtonRegistration id="go"/></Button>)");
    auto& registry = Get<IUiElementRegistry>();
    EXPECT_EQ(&registry.Get<CommonButton>("go"), &Find<HomeButton>("first"));
    EXPECT_EQ(registry.TryGetImage("go"), &Find<Image>("first"));
    EXPECT_TRUE(registry.Register("go", Find<Image>("first")));
    EXPECT_THROW(registry.GetImage("Go"), std::out_of_range);

    Find("second").SetActive(true);
    // Each refusal also logs an error, which is expected right after the call that causes it.
    Drive("expect error \"already assigned to 'first' and cannot point to 'second'\"");
    EXPECT_FALSE(registry.Register("go", Find("first").AddComponent<Image>()));
    Drive("expect error \"A Image is already registered on 'first'\"");
    EXPECT_FALSE(registry.Register(" ", Find<Image>("first")));
    Drive("expect error \"the ID is empty\"");

    Find("first").SetActive(false);
    // The registration of "second" was refused when it was first enabled, so it has to be switched
    // off and on again to claim the id that "first" has given up.
    Find("second").SetActive(false);
    Find("second").SetActive(true);
    EXPECT_EQ(registry.TryGetButton("go"), &Find<Button>("second"));

    registry.Register("lasting", Find<Image>("touchBlocker"));
    // Moved out of the scene, "second" no longer hangs below what Open replaces, yet its id must
    // be gone afterwards, while the one given to touchBlocker stays.
    Find("second").SetParent(Runtime::Get<Scenes>().ProjectRoot());
    Open("");
    EXPECT_FALSE(registry.TryGetButton("go"));
    EXPECT_TRUE(registry.TryGetImage("lasting"));
}

// Records the amount still on its way at each change of the currency, so the tests can follow the
// counter from the list of numbers.
class FlyingCurrencyTest : public KitTest {
protected:
    void SetUp() override {
        Open(R"(<Object template="UI/Counter" name="counter" anchor="top"/>
            <Object template="UI/FlyingCurrency" name="icons" target="counter"/>)");
        Get<BricksCurrency>().OnValueChange.Subscribe(
            owner, [this] { pending.push_back(Get<BricksCurrency>().MinusAmount()); });
        bricks = Services().Create<BricksCurrencyParticle>(Find<ParticleAttraction>("icons"));
    }

    std::unique_ptr<BricksCurrencyParticle> bricks;
    std::vector<int> pending;
};

TEST_F(FlyingCurrencyTest, TheCounterClimbsWithEachOfAtMostFortyIcons) {
    const Task flight = bricks->EmitParticlesAsync({500, 500}, 60);
    Drive("wait 3");
    EXPECT_TRUE(flight.IsCompleted());
    ASSERT_EQ(pending.size(), 40);
    // The first of the 40 icons brings 2 of the 60, as shares are whole and 60 / 40 is not.
    EXPECT_EQ(pending.front(), 58);
    EXPECT_EQ(pending.back(), 0);
    // The task ends with the last arrival, but the icons' object stays active for a while longer.
    EXPECT_TRUE(Find("icons").IsActive());
    Drive("wait 4");
    EXPECT_FALSE(Find("icons").IsActive());

    EXPECT_TRUE(bricks->EmitParticlesAsync({}, 0).IsCompleted());
    // Zero, and an amount beyond the range of a 32-bit int, must both finish at once and leave the
    // icons' object off.
    EXPECT_TRUE(bricks->EmitParticlesAsync({}, 3'000'000'000).IsCompleted());
    EXPECT_FALSE(Find("icons").IsActive());
}

TEST_F(FlyingCurrencyTest, IconsLeftFromAnEarlierFlightNeverPushTheCounterPastTheAmount) {
    const Task first = bricks->EmitParticlesAsync({500, 500}, 1000);
    // Short enough for icons of the first flight to be still in the air when the second begins.
    Drive("wait 0.3");
    const Task second = bricks->EmitParticlesAsync({500, 500}, 5);
    Drive("wait 3");
    EXPECT_TRUE(first.IsCompleted() && second.IsCompleted());
    // More changes than the 5 units of the second flight show that older icons reported too; the
    // smallest value of 0 shows that none took the rest below zero.
    EXPECT_GT(pending.size(), 5);
    EXPECT_EQ(std::ranges::min(pending), 0);
    EXPECT_EQ(pending.back(), 0);
}

} // namespace
} // namespace Velkor
