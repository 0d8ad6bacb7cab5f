/*
 * Checks that JSON templates become objects with the right fields, references and handlers, and
 * that mistakes in them are reported where they stand. The fixture writes its asset files to a
 * temporary folder, which EngineTest uses as the asset folder. TestLink is the component under
 * load: its Describe ties JSON names to fields, and its Awake notes what it could already see
 * through a reference. The tests instantiate, clone or nest templates and compare the links inside
 * the results.
 */
#include "engine/assets/Fields.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

class TestLink : public Component
{
public:
    struct Slot
    {
        Handle<Transform> Place;
        Color Tint;

        void Describe(Fields& fields)
        {
            fields("Place", Place);
            fields("Tint", Tint);
        }
    };

    // The JSON names are the contract with the templates here, and one differs from its member:
    // "Keep" fills Mode. Handler makes Count reachable by name, so an Action can be written as
    // "Count", or as "..:Count" for the one on the parent.
    void Describe(Fields& fields) override
    {
        fields("Number", Number);
        fields("Keep", Mode);
        fields("Other", Other);
        fields("Slots", Slots);
        fields("OnUse", OnUse);
        fields.Handler("Count", &TestLink::Count);
    }

    // Shows whether the other object's fields were filled before this Awake. The result is not
    // described, so it is not read from a template.
    void Awake() override { OthersNumberAtAwake = Other ? Other->Number : 0; }
    void Count() { ++Number; }

    int Number = 0;
    Keep Mode = Keep::Local;
    TestLink* Other = nullptr;
    std::vector<Slot> Slots;
    Action OnUse;
    int OthersNumberAtAwake = 0;
};
REGISTER_COMPONENT(TestLink);

// The folder is the first base because its path is needed to construct EngineTest; it is also
// destroyed last.
class TemplateTest : protected WithTemporaryFolder, public EngineTest
{
protected:
    // The files are written after EngineTest is constructed, so the engine has to read them on
    // demand. "Obstacle" is the second layer name and thus layer 1.
    TemplateTest() : EngineTest({.AssetFolder = m_folder.Path()})
    {
        m_folder.Write("Settings/Layers.json", R"({"Names": ["Default", "Obstacle"]})");
        m_folder.Write("Crate.json", R"({
            "Layer": "Obstacle", // comments are allowed
            "TestLink": {"Number": 1, "Other": "#Lid", "Slots": [{"Place": "/Lid", "Tint": "#ff0000"}]},
            "Children": {"Lid": {"TestLink": {"Number": 2, "OnUse": "..:Count"}}, "Label": {}}})");
    }

    // The path must lead somewhere, as Find gives null otherwise; "." is the root itself.
    static TestLink& LinkAt(const SceneObject& root, std::string_view path)
    {
        return root.GetTransform().Find(path)->Owner().RequireComponent<TestLink>();
    }
};

TEST_F(TemplateTest, ACloneRemapsInnerReferencesAndSharesOuterOnes)
{
    SceneObject& first = Instantiate(LoadTemplate("Crate"));
    TestLink& outside = CreateObject("Outside").AddComponent<TestLink>();
    LinkAt(first, "Lid").Other = &outside;

    SceneObject& second = Instantiate(first);
    EXPECT_EQ(second.Name(), "Crate");
    EXPECT_EQ(LinkAt(second, ".").Other, &LinkAt(second, "Lid"));
    EXPECT_EQ(LinkAt(second, ".").Slots.at(0).Place, second.GetTransform().Find("Lid"));
    // The Lid's 2 was in place before the root's Awake, so fields are filled before components
    // wake.
    EXPECT_EQ(LinkAt(second, ".").OthersNumberAtAwake, 2);
    EXPECT_EQ(LinkAt(second, "Lid").Other, &outside);

    // The Lid's "..:Count" was bound anew to the second root: its number goes from 1 to 2, while
    // the first root keeps its 1.
    LinkAt(second, "Lid").OnUse();
    EXPECT_EQ(LinkAt(second, ".").Number, 2);
    EXPECT_EQ(LinkAt(first, ".").Number, 1);
}

TEST_F(TemplateTest, NestedTemplatesKeepTheirOwnReferencesAndTakeOverrides)
{
    // "@Crate" points at the template itself rather than at an instance. A null child is taken
    // out, and the key "B/Lid" reaches into the nested Crate.
    const SceneObject& stack = Instantiate(ParseTemplate(R"({
        "TestLink": {"Other": "@Crate"},
        "Children": {
            "A": {"Extends": "Crate", "Children": {"Label": null}},
            "B": {"Extends": "Crate", "Position": [0, 2, 0], "TestLink": {"Keep": "World", "OnUse": "Count"}},
            "B/Lid": {"TestLink": {"Number": 7}}}})"));

    EXPECT_TRUE(LinkAt(stack, ".").Other->Owner().IsTemplate());
    EXPECT_EQ(stack.GetTransform().Find("A/Label"), nullptr);
    const TestLink& upper = LinkAt(stack, "B");
    EXPECT_EQ(upper.Owner().Layer(), 1);
    EXPECT_EQ(upper.Mode, Keep::World);
    // Not overridden, so Crate's own 1 remains, beside the 7 given to B's Lid.
    EXPECT_EQ(upper.Number, 1);
    EXPECT_EQ(upper.Other->Number, 7);
    EXPECT_EQ(upper.Slots.at(0).Place->Position(), Vector3(0, 2, 0));
}

TEST_F(TemplateTest, AMistakeIsReportedWithItsFileAndLine)
{
    // Each entry is one faulty line and a part of its complaint. 1e30 is whole but does not fit an
    // int, and the bad "Keep" is answered with the names allowed.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Nonsense": {})", "no such component"},
        {R"("TestLink": {"Numbr": 1})", "no such field"},
        {R"("TestLink": {"Number": 1.5})", "whole number"},
        {R"("TestLink": {"Number": 1e30})", "out of range"},
        {R"("TestLink": {"Keep": "All"})", "Local, World"},
        {R"("TestLink": {"Other": "Missing"})", "leads nowhere"},
        {R"("TestLink": {"OnUse": "Missing"})", "handler"},
        {R"("TestLink": {"Slots": [{"Tint": "red"}]})", "colour"},
        {R"("Layer": "Water")", "no layer"},
        {R"("Position": [1, 2])", "3 numbers"},
        {R"("Extends": "Missing")", "no template"},
        {R"("Children": {"Again": {"Extends": "Bad"}})", "contains itself"},
        {R"("Tag": "A", "Tag": "B")", "twice"},
        {R"("Tag": "A" "B")", "syntax error"},
    };
    int number = 0;
    for (const auto& [line, complaint] : cases)
    {
        // The template that contains itself must be stored under the name it extends, "Bad"; the
        // others are numbered.
        const std::string name = std::string_view(complaint) == "contains itself" ? "Bad" : std::to_string(++number);
        m_folder.Write(name + ".json", std::string("{\n") + line + "\n}");
        const auto message = testing::AllOf(testing::StartsWith(name + ".json:2:"), testing::HasSubstr(complaint));
        EXPECT_THAT([&] { LoadTemplate(name); }, testing::ThrowsMessage<AssetError>(message));
        // Loading again must fail again, so a failed template may not stay behind as if it were
        // loaded.
        EXPECT_THROW(LoadTemplate(name), AssetError) << "a half-built template was kept";
    }
    EXPECT_EQ(FindTemplate("Missing"), nullptr);
}

} // namespace
} // namespace Engine
