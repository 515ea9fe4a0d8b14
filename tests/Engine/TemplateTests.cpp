/*
 * Loads small XML templates into scene objects and checks what comes out of good input and of bad.
 * The test components list their fields in macros, which lets the XML set them by name. One test
 * includes the same template twice, once inside the other, and follows its parameters; the other
 * feeds in broken elements and looks at the error text and the count of live objects.
 */
#include "Support/EngineTest.h"

namespace Velkor {
namespace {

struct TestDial : Component {
    struct Mark {
        int at = 0;
        FIELDS(at)
    };

    std::string text = "default";
    float speed = 1;
    std::vector<Mark> marks;
    OptionalRef<SceneObject> needle;
    Template spare;
    FIELDS(text, speed, marks, needle, spare)
};
REGISTER_COMPONENT(TestDial)

struct TestPanel : TestDial {
    Ref<TestDial> dial;
    std::vector<Ref<SceneObject>> lamps;
    FIELDS_WITH_BASE(TestDial, dial, lamps)
};
REGISTER_COMPONENT(TestPanel)

struct Templates : EngineTest {
    static std::string Outline(const SceneObject& object) {
        std::string text = object.Name();
        for (const SceneObject* child : object.Children())
            text += "(" + Outline(*child) + ")";
        return text;
    }
};

} // namespace

TEST_F(Templates, IncludesTakeParametersSlotsAndRefinements) {
    // Param gives the arguments of an include their defaults, and Slot marks where the children of
    // the including element go.
    AddTemplate(R"(<Object><Param title="" count="1" lit="true"/>
                     <TestDial text="$title" speed="2"/>
                     <Object name="lamps"><Repeat count="$count" from="1"><Object name="lamp$i"/></Repeat></Object>
                     <Object name="needle" if="$lit"/><Slot/><Object name="last"/>
                   </Object>)",
                "Test/Dial");
    auto& panel = Instantiate<TestPanel>(AddTemplate(R"(
        <Object template="Test/Dial" name="panel" title="$5" count="2" lit="false" position="1 2 3">
          <TestPanel><marks><item at="4"/><item at="5"/></marks></TestPanel>
          <Object template="Test/Dial" name="dial" speed="3" count="0" lit="false" needle="lamps/lamp2"/>
        </Object>)"));

    EXPECT_EQ(Outline(panel.Object()), "panel(lamps(lamp1)(lamp2))(dial(lamps)(last))(last)");
    // TestPanel derives from the template's TestDial and refines it in place, keeping its speed of
    // 2, instead of becoming a second component.
    EXPECT_EQ(panel.Object().Components().size(), 1u);
    EXPECT_EQ(panel.Object().Position(), Vec3(1, 2, 3));
    // The dollar sign in an argument survives, while an unset name in an attribute is an error, as
    // the next test shows.
    EXPECT_EQ(panel.text, "$5");
    EXPECT_EQ(panel.speed, 2);
    EXPECT_EQ(panel.marks.at(1).at, 5);
    EXPECT_FALSE(panel.needle);
    // An empty title counts as none, so the field keeps its default.
    EXPECT_EQ(panel.dial->text, "default");
    EXPECT_EQ(panel.dial->speed, 3);
    // The path is looked up among the panel's objects: with a count of 0 the dial has no lamp2 of
    // its own.
    EXPECT_EQ(panel.dial->needle.Get(), panel.lamps.at(1).Get());
}

TEST_F(Templates, BadInputNamesTheFileAndLineAndLeavesNothingBehind) {
    // Nesting this deep could exhaust the stack of a recursive parser, so a limit has to refuse it
    // first. It stays on one line to keep the expected line number.
    std::string deep;
    for (int i = 0; i < 50'000; ++i)
        deep += "<Object>";
    for (int i = 0; i < 50'000; ++i)
        deep += "</Object>";
    AddTemplate("\n<Object><Object template=\"Test/Loop\"/></Object>", "Test/Loop");

    // 1e99 is beyond the range of a float, and the nested repeats ask for 22.5 billion passes,
    // refused although they are empty.
    const std::pair<std::string, const char*> cases[] = {
        {"<Object></Other>", "mismatch"},
        {"</Object><Object>", "more after the root"},
        {deep, "too deeply"},
        {"<Unheard/>", "unknown element"},
        {R"(<TestDial sped="1"/>)", "sped"},
        {R"(<TestDial speed="1" speed="2"/>)", "twice"},
        {R"(<TestDial speed="fast"/>)", "speed"},
        {R"(<TestDial speed="nan"/>)", "speed"},
        {R"(<TestDial speed="1e99"/>)", "speed"},
        {R"(<TestDial needle="nowhere"/>)", "nowhere"},
        {R"(<TestDial spare="../CMakeLists"/>)", "no resource"},
        {R"(<TestPanel><dial/></TestPanel>)", "dial"},
        {R"(<Object position="1 2 3 4"/>)", "position"},
        {R"(<Object name="$unset"/>)", "$unset"},
        {R"(<Object template="Test/Absent"/>)", "Test/Absent"},
        {R"(<Object template="Test/Loop"/>)", "include itself"},
        {R"(<Repeat count="150000"><Repeat count="150000"/></Repeat>)", "too large"},
    };
    // Whatever comes into being with the first object must exist before the count is taken.
    SceneObject::Create("makes the world");
    const int objectsBefore = Census::objects;
    for (const auto& [element, problem] : cases) {
        // Stays empty when nothing is thrown, which fails the check below.
        std::string message;
        try {
            Instantiate(AddTemplate("<Object>\n" + element + "</Object>"));
        } catch (const DataError& error) {
            message = error.what();
        }
        EXPECT_TRUE(message.starts_with("Test/") && message.find(".xml:2") != message.npos &&
                    message.find(problem) != message.npos)
            << element.substr(0, 60) << " gave " << message;
        EXPECT_EQ(Census::objects, objectsBefore);
    }
}

} // namespace Velkor
