/*
 * Checks how text is parsed, broken into lines, aligned and fitted, and how a text field takes
 * typing. Most tests push a string through one shared layout and read it back as the printed
 * characters with slashes between lines, which keeps the expectations short. The layout holds just
 * the latest text, so positions, tints and font size must be read before the next string goes in.
 * Widths are measured with the real font instead of being written down as numbers.
 */
#include "engine/canvas/controls/TextField.h"
#include "support/CanvasTest.h"

namespace Engine
{
namespace
{

class CanvasText : public CanvasTest
{
protected:
    /// The visible characters, with a slash between lines.
    std::string Lines(std::string_view text, Vector2 room, const TextFormat& format = {.Size = 10.0f})
    {
        m_layout.SetText(text, format);
        m_layout.Arrange({0.0f, 0.0f, room.x, room.y});
        std::string lines;
        std::optional<float> baseline;
        for (const PlacedCharacter& placed : m_layout.Characters())
        {
            // A change of pen height marks a new line. The first character has no predecessor and
            // is compared with itself, so no slash is put in front of it.
            if (std::exchange(baseline, placed.Pen.y).value_or(placed.Pen.y) != placed.Pen.y)
                lines += '/';
            // A code outside ASCII becomes a single question mark, which shows how many characters
            // the bytes were decoded into.
            lines += placed.Character.Code < 128 ? static_cast<char>(placed.Character.Code) : '?';
        }
        return lines;
    }

    // Replaces the text in the shared layout. The result holds for size 10, so rooms built from it
    // suit text of that size.
    float WidthOf(std::string_view text)
    {
        m_layout.SetText(text, {.Size = 10.0f});
        return m_layout.PreferredWidth();
    }

    TextLayout m_layout;
};

TEST_F(CanvasText, OnlyColorBoldAndItalicAreTags)
{
    // A closing tag without an opening one is printed, and so is a color tag with an unknown name,
    // together with its end. An opening tag that is never closed still vanishes. The last case is
    // one two-byte character and one stray byte, each counted as a character.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>a<i>b</i></b><color=#f00>c</color>", "abc"},
        {"<size=9>a</size><Name>", "<size=9>a</size><Name>"},
        {"a</b><color=nope>b</color>", "a</b><color=nope>b</color>"},
        {"1<2<b>3", "1<23"},
        {"\xc3\xa9\xff", "??"},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(Lines(text, {999, 99}), printed);
    EXPECT_EQ(Lines("<b>a</b>", {999, 99}, {.RichText = false}), "<b>a</b>");

    Lines("<color=red>a<color=#0000ff><b>b</b></color>c</color>d", {999, 99}, {.Style = FontStyle::Regular});
    const auto placed = m_layout.Characters();
    // Closing the inner color returns to the outer red rather than to no tint; only after the
    // outer one closes is the tint empty.
    EXPECT_EQ(placed[1].Character.Tint, Colors::Blue);
    EXPECT_EQ(placed[2].Character.Tint, Colors::Red);
    EXPECT_EQ(placed[3].Character.Tint, std::nullopt);
    EXPECT_TRUE(placed[1].Character.Bold && !placed[2].Character.Bold);
}

TEST_F(CanvasText, LinesBreakBetweenWordsAndSplitOneOnlyWhenTheyMust)
{
    const Vector2 room(WidthOf("nn nn"), 99.0f);
    // Spaces at a break take up no room on either line. A hyphen inside a word allows a break
    // after it, while one that starts a word, as in -55, stays with what follows.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"nn nn", "nnnn"},       {"nn nn   nn", "nnnn/nn"}, {"n\nn", "n/n"},
        {"nnnnnnn", "nnnn/nnn"}, {"nn-nnn", "nn-/nnn"},     {"nn -55", "nn/-55"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Lines(text, room), lines) << text;

    EXPECT_EQ(Lines("nn nn nn", room, {.Size = 10.0f, .Wrap = false}), "nnnnnn");
    EXPECT_EQ(Lines("a\nb\nc", {99, 25}, {.Size = 10.0f, .Truncate = true}), "a/b");
    // A room narrower than any letter still gets one letter per line, so the layout cannot stall.
    EXPECT_EQ(Lines("ab", {0.1f, 0.1f}), "a/b");
    EXPECT_EQ(Lines("", room), "");
}

TEST_F(CanvasText, EachAlignmentPutsTheTextAgainstItsEdges)
{
    // This is the room left around one letter. Each anchor moves the pen from the bottom left
    // corner by a share of it: Center by half both ways, TopLeft by the full height and no width.
    const Vector2 spare(100.0f - WidthOf("H"), 100.0f - 10.0f * TextLayout::LineHeight);
    Lines("H", {100, 100}, {.Size = 10.0f, .Align = TextAnchor::BottomLeft});
    const Vector2 corner = m_layout.Characters()[0].Pen;
    EXPECT_EQ(corner.x, 0.0f);

    for (const auto& [anchor, share] : {std::pair{TextAnchor::TopLeft, Vector2(0, 1)},
                                        {TextAnchor::Center, {0.5f, 0.5f}},
                                        {TextAnchor::Right, {1, 0.5f}},
                                        {TextAnchor::Bottom, {0.5f, 0}}})
    {
        Lines("H", {100, 100}, {.Size = 10.0f, .Align = anchor});
        EXPECT_LT(Distance(m_layout.Characters()[0].Pen, corner + spare * share), 0.01f) << EnumName(anchor);
    }
}

TEST_F(CanvasText, BestFitShrinksRatherThanSplitAWordButNotBelowItsLimit)
{
    // Twice the width at size 10 is filled exactly at size 20, so 40 has to shrink to 20. With a
    // limit of 30 the size stops there, although the word is then too wide.
    const Vector2 room(WidthOf("Accuracy") * 2.0f, 200.0f);
    EXPECT_EQ(Lines("Accuracy", room, {.Size = 40.0f, .BestFit = 12.0f}), "Accuracy");
    EXPECT_EQ(m_layout.FontSize(), 20.0f);
    Lines("Accuracy", room, {.Size = 40.0f, .BestFit = 30.0f});
    EXPECT_EQ(m_layout.FontSize(), 30.0f);
}

TEST_F(CanvasText, AFieldTakesTypingFromTheFrameAfterItsFocusUntilReturn)
{
    SpawnCanvas(R"("Line": {"TextField": {}})");
    TextField& field = Get<TextField>("Line");
    std::vector<std::string> submitted;
    field.Submitted.Add(this, [&](const std::string& line) { submitted.push_back(line); });

    Input::InjectText("1");
    RunFrames();
    field.Focus();
    // This update falls in the same frame as the focus, so the field must not pick up text
    // belonging to that frame.
    field.Update();
    Input::InjectText("hp 5\xc3\xa9");
    // Removes the accented letter as one character although it is two bytes long, leaving "hp 5"
    // for the 0 to follow.
    Stroke(Key::Backspace);
    Input::InjectText("0");
    Stroke(Key::Return);
    Input::InjectText("late");
    Stroke(Key::Return);

    EXPECT_EQ(submitted, std::vector<std::string>{"hp 50"});
    EXPECT_EQ(field.GetText(), "hp 50");
}

} // namespace
} // namespace Engine
