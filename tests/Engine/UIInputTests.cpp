/*
 * Drives pointer, wheel and back key against canvases built from XML and checks which buttons are
 * clicked. Show builds a canvas and has Listen subscribe to its buttons, Tap and Drag feed the
 * input and step the runtime, and the names of clicked buttons gather in clicks. Tap empties
 * clicks as it returns them, while Drag leaves them for the test to read. Listen takes in the
 * buttons that exist when it is called, so later ones stay silent.
 */
#include "Engine/Scene/SceneGraph.h"
#include "Engine/UI/Inspection.h"
#include "Engine/UI/UI.h"
#include "Support/EngineTest.h"

namespace Velkor {

class UIInput : public EngineTest {
protected:
    // The centre of a screen of 1080 by 1920, where an element without anchor or position lies.
    static inline const Vec2 Middle{540, 960};

    /// Its buttons write their names into `clicks`.
    SceneObject& Listen(SceneObject& canvas) {
        for (Button* button : canvas.GetComponentsInChildren<Button>())
            button->OnClick.Subscribe(owner, [this, button] { clicks += button->Object().Name(); });
        return canvas;
    }

    SceneObject& Show(const std::string& xml) {
        return Listen(Instantiate(AddTemplate("<Canvas>" + xml + "</Canvas>")));
    }

    std::string Tap(Vec2 point = Middle) {
        input.PointerDown(point);
        input.PointerUp(point);
        runtime.Step();
        return std::exchange(clicks, "");
    }

    void Drag(Vec2 by, int frames) {
        input.PointerDown(Middle);
        for (int i = 1; i <= frames; ++i) {
            input.PointerMove(Middle + by * (float(i) / frames));
            runtime.Step();
        }
        input.PointerUp(Middle + by);
        runtime.Step();
    }

    ScrollView& ShowList() {
        // 30 rows of 100 in a window of 1000 leave 2000 to scroll; normalized positions are shares
        // of that.
        return Show(R"(<ScrollView size="400 1000"><Column anchor="top-stretch">
                         <Repeat count="30"><Button name="row$i" size="400 100"/></Repeat>
                       </Column></ScrollView>)")
            .Require<ScrollView>();
    }

    Input& input = Input::Current();
    std::string clicks;
};

TEST_F(UIInput, TheTopmostThatBlocksTakesTheTouch) {
    // An empty name means that the added element took the touch and kept it from "a"; "a" means
    // that it let the touch through. The masked rect spans 35 to 85 to the right of the middle, so
    // its large button is cut away where the tap lands.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Button name="b" size="200"><Image size="50"/></Button>)", "b"},
        {R"(<Image size="200" color="clear"/>)", ""},
        {R"(<Image size="200" raycastTarget="false"/><Label text="words"/><Image sprite="glow" size="200"/>)", "a"},
        {R"(<Button name="b" size="200" interactable="false"/>)", ""},
        {R"(<Button name="b" size="200" scale="0"/>)", "a"},
        {R"(<Button name="b" size="200"><CanvasGroup interactable="false"/></Button>)", ""},
        {R"(<Button name="b" size="200"><CanvasGroup blocksRaycasts="false"/></Button>)", "a"},
        {R"(<Rect size="50" position="60 0"><Mask/><Button name="b" size="400"/></Rect>)", "a"},
        {R"(<Canvas order="-1"><Button name="b" size="200"/></Canvas>)", "a"},
        {R"(<Canvas takesInput="false"><Button name="b" size="200"/></Canvas>)", "a"}};
    for (const auto& [above, clicked] : cases) {
        SceneObject& canvas = Show(std::string(R"(<Button name="a" size="200"/>)") + above);
        EXPECT_EQ(Tap(), clicked) << above;
        EXPECT_TRUE(input.WentDown() && input.WentUp() && input.IsOverUI());
        canvas.Destroy();
        runtime.Step();
    }
    Tap();
    EXPECT_FALSE(input.IsOverUI());
}

TEST_F(UIInput, AnAddedCanvasLiftsAControlOverABackdropUntilItIsDestroyed) {
    SceneObject& button = *Show(R"(<Button name="a" size="200"/>)").Find("a");
    Show(R"(<Canvas order="100"><Image anchor="fill"/></Canvas>)");
    auto& lift = button.AddComponent<Canvas>();
    lift.SetOrder(9999);
    EXPECT_EQ(Tap(), "a");
    lift.DestroyComponent();
    EXPECT_EQ(Tap(), "");
}

TEST_F(UIInput, TheBackKeyClicksTheLastCloseThatCanBeReachedUnlessSomeoneHearsItFirst) {
    const auto back = [this] {
        input.PressBack();
        runtime.Step();
        return std::exchange(clicks, "");
    };
    EXPECT_EQ(back(), "");
    Show(R"(<Button name="lower" size="200" position="-300 0"><BackKeyButton/></Button>)");
    // Side by side, so that neither covers the other and their order alone decides.
    SceneObject& upper = Show(R"(<Button name="upper" size="200" position="300 0"><BackKeyButton/></Button>)");
    EXPECT_EQ(back(), "upper");
    // One under a cover, or refusing, lets the key through to the next.
    SceneObject& cover = Show(R"(<Image size="300" position="300 0"/>)");
    EXPECT_EQ(back(), "lower");
    cover.Destroy();
    upper.Require<Button>().SetInteractable(false);
    EXPECT_EQ(back(), "lower");
    upper.Require<Button>().SetInteractable(true);
    upper.SetActive(false);
    upper.SetActive(true);
    EXPECT_EQ(back(), "upper");

    // Resetting the scope ends the subscription, after which the key goes to the buttons again.
    Scope level(owner);
    input.OnBack.Subscribe(level, [this] { clicks += "leave"; });
    EXPECT_EQ(back(), "leave");
    level.Reset();
    EXPECT_EQ(back(), "upper");
}

TEST_F(UIInput, AClickNeedsItsControlAtBothEnds) {
    SceneObject& canvas = Show(R"(<Button name="a" size="200"/>)");
    // Ends 300 to the side of a button that reaches only 100.
    Drag({300, 0}, 3);
    EXPECT_EQ(clicks, "");

    input.PointerDown(Middle);
    runtime.Step();
    canvas.Destroy();
    runtime.Step();
    Show(R"(<Button name="b" size="200"/>)");
    // "b" lies under the release but did not get the press.
    input.PointerUp(Middle);
    runtime.Step();
    EXPECT_EQ(clicks, "");
}

TEST_F(UIInput, TheEventSystemSilencesItsOwnSceneOnly) {
    Scenes& scenes = Runtime::Get<Scenes>();
    scenes.OpenProject(AddTemplate(R"(<Canvas><Button name="p" anchor="bottom-left" size="100"/></Canvas>)"), {});
    scenes.Load(AddTemplate(R"(<Canvas><EventSystem/><Button name="s" size="100"/></Canvas>)"));
    runtime.Step();
    // Neither canvas came through Show, so the buttons of both are subscribed here.
    Listen(Runtime::Get<SceneGraph>().World());
    EXPECT_EQ(Tap(), "s");

    scenes.SceneRoot()->Require<EventSystem>().SetEnabled(false);
    EXPECT_EQ(Tap(), "");
    EXPECT_EQ(Tap({50, 50}), "p");
    // The hit itself is still found; what the scene loses with its event system is the click.
    EXPECT_EQ(EventSystem::HitTest(Middle), scenes.SceneRoot()->Find("s"));
}

TEST_F(UIInput, AListGlidesWithoutClickingAndComesToRestInsideItsEnds) {
    ScrollView& list = ShowList();
    runtime.clock.scale = 0;
    // The point lies 450 below the top edge of the list, within row4 as the rows count from 0.
    EXPECT_EQ(Tap(Middle + Vec2(0, 50)), "row4");

    Drag({0, 300}, 10);
    // 300 of 2000 is 0.15, taken from the 1 that stands for the top.
    const float released = list.NormalizedPosition().y;
    EXPECT_NEAR(released, 0.85f, 0.02f);
    runtime.RunFor(0.1);
    EXPECT_LT(list.NormalizedPosition().y, released - 0.03f);
    // A tap on a list that is still gliding clicks no row.
    EXPECT_EQ(Tap(), "");

    // Pulls the content past its top, from where it has to spring back to exactly zero, even with
    // the clock's scale at 0.
    Drag({0, -900}, 5);
    EXPECT_LT(list.ContentRect()->AnchoredPosition().y, 0);
    runtime.RunFor(2);
    EXPECT_EQ(list.ContentRect()->AnchoredPosition(), Vec2());

    input.ScrollWheel(Middle, -100);
    runtime.RunFor(2);
    EXPECT_EQ(list.NormalizedPosition().y, 0);
}

TEST_F(UIInput, InspectionTellsWhatAPlayerSeesAndReaches) {
    Show(R"(<Label text="covered"/><Button name="under" size="100"/><Image sprite="page" anchor="fill"/>
            <Button name="buy" size="300"><Label text="&lt;sprite=1> 5"/><Label text="BUY"/></Button>
            <Button name="refused" anchor="top" size="100" interactable="false" raycastTarget="false"/>
            <Label text="faded" color="white/0"/><Label text="away" position="9999 0"/>)");
    // The sprite tag goes, and the space after it. What is covered, transparent or off the screen
    // is left out.
    EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{"5", "BUY"}));
    std::string controls;
    for (const VisibleControl& control : ReachableControls())
        controls += fmt::format("{} '{}' {} {}; ", control.name, control.text, control.center.y, control.enabled);
    // "refused" is listed although it takes no touches, but as not enabled. Its centre lies half
    // its height of 100 below the top at 1920.
    EXPECT_EQ(controls, "buy '5 BUY' 960 true; refused '' 1870 false; ");
}

TEST_F(UIInput, EveryControlReportedInAListCanBeTappedWhereItIsSaidToBe) {
    ShowList().SetNormalizedPosition({0, 0.51f});
    const auto controls = ReachableControls();
    // The window shows 980 to 1980 from the top: rows 10 to 18 whole, 9 and 19 in part. The true
    // centre of row 9, at 950, is cut off, so the reported one has to lie in the part that shows.
    EXPECT_EQ(controls.size(), 11);
    for (const VisibleControl& control : controls)
        EXPECT_EQ(Tap(control.center), control.name);
}

} // namespace Velkor
