/*
 * Builds small canvases from markup and checks where their rectangles land, how much they cost to
 * draw and which content is refused. A test calls Show, which wraps the markup in a Canvas and
 * keeps the result in root, and then reads objects back by name through Get and Where, so Show has
 * to come first. The world canvas test instantiates its own templates instead, because it needs a
 * camera beside the canvas.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/UiMesh.h"
#include "Engine/UI/UI.h"
#include "Support/EngineTest.h"

namespace Velkor {

class UILayout : public EngineTest {
protected:
    void Show(const std::string& xml) { root = Instantiate(AddTemplate("<Canvas>" + xml + "</Canvas>")); }

    template <class T>
    T& Get(std::string_view name) {
        return root->Find(name)->Require<T>();
    }

    /// "left bottom right top" on the screen.
    std::string Where(std::string_view name) {
        const Rect rect = Get<RectTransform>(name).ScreenRect();
        return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    }

    Ref<SceneObject> root;
};

TEST_F(UILayout, AnchorsHoldFromTheStartAndFollowTheScreen) {
    Show(R"(<Rect name="corner" anchor="top-right" position="-10 -20" size="100 50"/>
            <Rect name="page" anchor="fill" margins="10 20 30 40" active="false">
              <Object><Rect name="bar" anchor="bottom-stretch" size="0 100"/></Object>
            </Rect>)");
    // The screen measures 1080 by 1920 here, and the anchored corner is also the point that gets
    // placed: 1080 - 10 = 1070 and 1920 - 20 = 1900.
    EXPECT_EQ(root->Find("corner")->Position(), Vec3(1070, 1900, 0));
    // Margins read left, top, right, bottom, so the page ends at 1080 - 30 = 1050 and 1920 - 20 =
    // 1900 even while it is inactive.
    EXPECT_EQ(Where("page"), "10 40 1050 1900");
    // The plain Object in between has no rectangle, so the bar stretches across the page above it.
    EXPECT_EQ(Where("bar"), "10 40 1050 140");

    Runtime::Get<Screen>().SetWindowSize({750, 1000});
    // The canvas stays 1920 high and its width follows the window: 1920 * 750 / 1000 = 1440, which
    // puts the right edge at 1440 - 10 = 1430.
    EXPECT_EQ(Where("corner"), "1330 1850 1430 1900");
    EXPECT_EQ(Where("bar"), "10 40 1410 140");
}

TEST_F(UILayout, ARowSharesItsRoomAndFollowsItsChildren) {
    Show(R"(<Row name="row" anchor="bottom-left" size="500 100" gap="10" padding="20 0">
              <Rect name="a" size="100 50"/><Rect name="b" flex="1" anchor="fill"/><Rect name="c" size="40"/>
            </Row>)");
    // Padding leaves 500 - 2 * 20 = 460. Two gaps, a and c take 20 + 100 + 40 of it, and b, the
    // one with flex, gets the remaining 300.
    EXPECT_EQ(Where("a"), "20 25 120 75");
    EXPECT_EQ(Where("b"), "130 0 430 100");

    root->Find("a")->SetActive(false);
    // An inactive child gives up both its width and its gap: 460 - 10 - 40 = 410.
    EXPECT_EQ(Where("b"), "20 0 430 100");
    root->Find("c")->SetSiblingIndex(0);
    EXPECT_EQ(Where("b"), "70 0 480 100");
    root->Find("c")->Destroy();
    // Destroying takes a step to show in the layout, unlike the two changes before it.
    runtime.Step();
    EXPECT_EQ(Get<RectTransform>("b").Size().x, 460);
}

TEST_F(UILayout, NestedLayoutsGrowWithTheirContentInOneFrame) {
    Show(R"(<Column name="list" anchor="top" size="350 0" stretch="true">
              <Grid name="grid" cellSize="100" gap="10"><Repeat count="4"><Rect name="cell$i"/></Repeat></Grid>
              <Label name="text" text="short" wrap="true"/>
            </Column>)");
    // Three cells and two gaps need 320 of the 350, and a fourth would need 430, so four cells
    // make two rows, 210 high.
    EXPECT_EQ(Where("grid"), "365 1710 715 1920");
    // The 30 left over is split between both sides, so the second row starts at 365 + 15 = 380.
    EXPECT_EQ(Where("cell3"), "380 1710 480 1810");

    const float line = Get<RectTransform>("text").Size().y;
    Get<Label>("text").SetText("somewhat lengthier");
    runtime.Step();
    // The longer text wraps onto a second line, and one step has to carry that from the label up
    // to the column.
    EXPECT_FLOAT_EQ(Get<RectTransform>("list").Size().y, 210 + 2 * line);
}

TEST_F(UILayout, DrawCallsDoNotGrowAndWhatIsHiddenIsNotDrawn) {
    Show(R"(<Label text="under"/><Image name="page" sprite="page" anchor="fill"/>
            <Grid name="grid" anchor="fill"><Repeat count="100">
              <Image sprite="button-green"><Mask radius="9"/><Image sprite="Icons/Gold" size="50"/><Label text="$i"/></Image>
            </Repeat></Grid>)");
    const UiMesh& mesh = Canvases::Current().BuildMesh();
    EXPECT_EQ(mesh.batches.size(), 2);
    // The count is copied because mesh is a reference, and building again may change what it
    // refers to.
    const size_t rasterised = mesh.patches.size();
    EXPECT_EQ(Canvases::Current().BuildMesh().patches.size(), rasterised);

    root->Find("grid")->AddComponent<CanvasGroup>().SetAlpha(0);
    // Four vertices are the page's single quad: neither the faded grid nor the label beneath the
    // page adds any.
    EXPECT_EQ(Canvases::Current().BuildMesh().vertices.size(), 4);
}

TEST_F(UILayout, AWorldCanvasStandsWhereTheCameraSeesItsObject) {
    auto& camera = Instantiate<Camera>(AddTemplate(R"(<Object position="0 0 -20"><Camera attach=""/></Object>)"));
    auto& object = Instantiate(AddTemplate(
        R"(<WorldCanvas position="1 2 0"><Image sprite="solid" position="10 0" size="40 20"/></WorldCanvas>)"));
    ASSERT_EQ(Canvases::Current().Collect().size(), 1);
    const Canvases::Shown shown = Canvases::Current().Collect()[0];
    // The image sits 10 units to the right of its canvas, so its origin is the projected point
    // plus ten steps along the transform's x axis.
    EXPECT_EQ(shown.state.transform.origin, Vec2(camera.WorldToScreen({1, 2, 0})) + shown.state.transform.x * 10.0f);
    // Its rectangles tell where they are drawn, so that what keeps clear of them can.
    const RectTransform& image = *object.Children()[0]->GetComponent<RectTransform>();
    const Rect drawn = shown.state.transform.Bounds(shown.graphic->Rectangle().LocalRect());
    EXPECT_EQ(image.ScreenRect().min, drawn.min);
    EXPECT_EQ(image.ScreenRect().max, drawn.max);
    EXPECT_TRUE(image.Contains(drawn.Center()));

    // The camera stands at z = -20 and looks towards positive z, so this puts the canvas behind
    // it.
    object.SetPosition({0, 0, -30});
    EXPECT_TRUE(Canvases::Current().Collect().empty());
}

TEST_F(UILayout, ContentThatNamesNoStyleIsRefused) {
    for (const char* xml : {R"(<Image sprite="nothing"/>)", R"(<Image sprite="Icons/Nothing"/>)",
                            R"(<Label style="nothing"/>)", R"(<Rect margins="1 2 3"/>)"})
        EXPECT_THROW(Show(xml), DataError) << xml;
}

} // namespace Velkor
