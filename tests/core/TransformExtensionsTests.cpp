/*
 * Checks searching, ordering and scaling on a small family of transforms, where B1 and a1 hang
 * under the root and a2 under B1.
 */
#include "core/extensions/TransformExtensions.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace App::TransformExtensions
{
namespace
{

class Family : public EngineTest
{
protected:
    // Members are initialised in the order of declaration, so each parent must stand above its
    // children.
    Transform& m_root = Engine::CreateObject("Root").GetTransform();
    Transform& m_elder = Engine::CreateObject("B1", &m_root).GetTransform();
    Transform& m_younger = Engine::CreateObject("a1", &m_root).GetTransform();
    Transform& m_grandchild = Engine::CreateObject("a2", &m_elder).GetTransform();
};

TEST_F(Family, SearchesGoDepthFirstAndOnlySomeSeeInactiveObjects)
{
    m_grandchild.Owner().SetActive(false);
    EXPECT_THAT(GetChildren(m_root, true), testing::ElementsAre(&m_elder, &m_grandchild, &m_younger));
    EXPECT_EQ(FindChildRecursively(m_root, "a2"), nullptr);
    // B1 is first by creation and by byte value, yet index 0 is a1, as when names sort without
    // regard to case.
    EXPECT_EQ(GetChildByIndex(m_root, 0), &m_younger);

    const std::vector<std::string> patterns{"^a", "B"};
    // B1 comes first in the tree, but "^a" is tried on the whole tree before "B".
    EXPECT_EQ(FindChildRegex(m_root, patterns, true), &m_grandchild);
    EXPECT_EQ(FindChildRegex(m_root, patterns, false), &m_younger);
}

TEST_F(Family, AWorldScaleIsSetUnderAParentThatIsFlatOnOneAxis)
{
    m_root.SetLocalScale({4, 0, 1});
    SetWorldScale(m_grandchild, Vector3(2.0f));
    // 2 / 4 gives 0.5; the flat axis cannot be divided by and takes 2 as it is.
    EXPECT_EQ(m_grandchild.LocalScale(), Vector3(0.5f, 2, 2));
}

} // namespace
} // namespace App::TransformExtensions
