/*
 * Checks how marked-up text is cut into characters and lines, and how a label fits them into its
 * box. The fixture lays text out in one shared TextLayout, which each call of Set overwrites. A
 * test therefore copies a size out before it sets the next text.
 */
#include "Engine/UI/Label.h"
#include "Engine/UI/Theme.h"
#include "Support/EngineTest.h"

namespace Velkor {

class Text : public EngineTest {
protected:
    const TextLayout& Set(std::string_view text, TextLayout::Options options = {}) {
        layout.Set(text, Theme::Current().Typeface(), options);
        return layout;
    }

    TextLayout layout;
};

TEST_F(Text, OnlyKnownTagsAreTakenOut) {
    // Closing tags without a partner vanish, while an unknown or unfinished tag stays as text.
    const std::pair<const char*, const char*> cases[] = {{"<size=24>Reach</size>\nStage 3", "Reach\nStage 3"},
                                                         {"a<br>b<br/>c", "a\nb\nc"},
                                                         {"<size=60><sprite=3>", ""},
                                                         {"</color></size>x", "x"},
                                                         {"1 < 2 <big> <size", "1 < 2 <big> <size"}};
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(TextLayout::WithoutTags(text), plain);
}

TEST_F(Text, TagsNestAndMayStayOpen) {
    const auto characters = Set("a<size=50%>b<size=+10><color=red>c</size>é<sprite name=\"Gold\">\xe2").Characters();
    std::vector<float> sizes;
    for (const auto& character : characters)
        sizes.push_back(character.size);
    // The +10 counts from the base size of 40, not from the 20 around it, hence 50; closing it
    // returns to 20. This must stop the test on a mismatch, because the lines below index up to 5.
    ASSERT_EQ(sizes, (std::vector<float>{40, 20, 50, 20, 20, 20}));
    EXPECT_EQ(characters[1].color, "");
    EXPECT_EQ(characters[3].color, "red");
    EXPECT_EQ(characters[3].code, U'é');
    EXPECT_EQ(characters[4].sprite, "Gold");
    // The lone byte at the end is broken UTF-8 and still yields one character.
    EXPECT_EQ(characters[5].code, U'?');
}

TEST_F(Text, LinesBreakAtSpacesAndPairsAreKerned) {
    const float two = Set("one two").Size().x;
    EXPECT_EQ(Set("one two one two", {.wrapWidth = two}).LineCount(), 2);
    // The space at the break adds no width, and a line that fits exactly is not broken.
    EXPECT_FLOAT_EQ(layout.Size().x, two);
    EXPECT_EQ(Set("unbreakable", {.wrapWidth = 10}).LineCount(), 1);
    EXPECT_EQ(Set("a<br><br>b").LineCount(), 3);

    const float a = Set("A").Size().x, v = Set("V").Size().x;
    EXPECT_LT(Set("AV").Size().x, a + v - 1);
}

TEST_F(Text, ALabelShrinksIntoItsBoxAndGrowsBack) {
    for (const char* wrap : {"false", "true"}) {
        auto& label = Instantiate<Label>(AddTemplate(fmt::format(R"(<Label size="300 100" wrap="{}"/>)", wrap)));
        label.SetText("999,999,999 blobs for the longest of numbers");
        EXPECT_LE(label.TextRect().Size().x, 300);
        EXPECT_LE(label.TextRect().Size().y, 110);
        // Shrinking must stop near the size that fits, not run on to something tiny.
        EXPECT_GT(label.TextRect().Size().x, 200);

        label.SetText("9");
        // The shrunken size may not stick to the next, shorter text.
        EXPECT_FLOAT_EQ(label.TextRect().Size().y, label.PreferredSize().y);
    }
}

} // namespace Velkor
