/*
 * Queries, orders, rescales and destroys parts of a transform hierarchy. Searches first gather
 * candidates and then pass them to one shared predicate helper. The candidates come either from
 * walking the child lists, which takes in inactive objects, or from the engine's component query,
 * which covers the active subtree and the starting transform itself. Which source a function uses
 * therefore decides what it can find.
 */
#include "core/extensions/TransformExtensions.h"

#include <regex>

namespace App::TransformExtensions
{
namespace
{

template <typename Test>
Transform* FirstWhere(const std::vector<Transform*>& candidates, Test test)
{
    const auto found = std::ranges::find_if(candidates, [&](const Transform* each) { return test(each->Owner()); });
    return found == candidates.end() ? nullptr : *found;
}

std::vector<Transform*> ActiveSubtree(const Transform& self)
{
    return self.Owner().GetComponentsInChildren<Transform>();
}

} // namespace

std::vector<Transform*> GetChildren(const Transform& self, bool recursive)
{
    if (!recursive)
        return {self.Children().begin(), self.Children().end()};
    std::vector<Transform*> all;
    // The walk appends and never clears the list, so it has to start empty here. A parent is
    // pushed before its own descendants, an order that DestroyChildrenImmediate relies on.
    AddChildrenToListRecursively(all, self);
    return all;
}

void AddChildrenToListRecursively(std::vector<Transform*>& list, const Transform& parent)
{
    for (Transform* child : parent.Children())
    {
        list.push_back(child);
        AddChildrenToListRecursively(list, *child);
    }
}

bool SortAlphabetically(const Transform* a, const Transform* b)
{
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char may hold. Folding puts "apple" before "Banana", although 'B' (66) is less than
    // 'a' (97).
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::lexicographical_compare(a->Owner().Name(), b->Owner().Name(), {}, lower, lower);
}

std::vector<Transform*> GetChildrenSorted(const Transform& self, const Sorter& sorter)
{
    std::vector<Transform*> children = GetChildren(self, false);
    // Names that differ only in case compare as equal, and the stable sort leaves them in child
    // order.
    std::ranges::stable_sort(children, sorter);
    return children;
}

Transform* GetChildByIndex(const Transform& self, int index)
{
    // The index counts in sorted order, not in child order. The range is checked first, so an
    // index of -1 or one equal to the child count gives null. Each valid call sorts a new list.
    return index >= 0 && index < self.ChildCount() ? GetChildrenSorted(self)[index] : nullptr;
}

int GetRecursiveChildCount(const Transform& self)
{
    // The query also returns `self`, which the subtraction takes out again.
    return static_cast<int>(ActiveSubtree(self).size()) - 1;
}

std::vector<Transform*> GetSiblings(const Transform& self)
{
    // A root has no parent whose children could be listed, so its result is empty.
    if (!self.Parent())
        return {};
    std::vector<Transform*> siblings = GetChildren(*self.Parent(), false);
    std::erase(siblings, &self);
    return siblings;
}

Transform& GetTopmostParent(Transform& self)
{
    return self.Root();
}

bool IsSiblingOf(const Transform& self, const Transform& other)
{
    // Two roots both have a null parent and so compare as siblings. A transform also counts as its
    // own sibling here, whereas GetSiblings leaves it out.
    return self.Parent() == other.Parent();
}

Transform* FindChildRecursively(Transform& self, std::string_view name)
{
    return FirstWhere(ActiveSubtree(self), [&](const SceneObject& each) { return each.Name() == name; });
}

Transform* FindChildWithTag(const Transform& self, std::string_view tag)
{
    return FirstWhere(GetChildren(self, false), [&](const SceneObject& each) { return each.Tag() == tag; });
}

Transform* FindChildWithTagRecursively(Transform& self, std::string_view tag)
{
    return FirstWhere(ActiveSubtree(self), [&](const SceneObject& each) { return each.Tag() == tag; });
}

Transform* FindChildRegex(const Transform& self, const std::string& pattern, bool recursive)
{
    // Compiled once for all candidates. A malformed pattern throws std::regex_error. The search
    // matches anywhere in a name, so "Wheel" also finds "FrontWheelLeft" unless the pattern is
    // anchored.
    const std::regex expression(pattern);
    return FirstWhere(GetChildren(self, recursive),
                      [&](const SceneObject& each) { return std::regex_search(each.Name(), expression); });
}

Transform* FindChildRegex(const Transform& self, std::span<const std::string> patterns, bool recursive)
{
    for (const std::string& pattern : patterns)
    {
        if (Transform* found = FindChildRegex(self, pattern, recursive))
            return found;
    }
    return nullptr;
}

void SetParentAndMaintainLocalTm(Transform& self, Transform* parent)
{
    self.SetParent(parent, Keep::Local);
}

void SetWorldScale(Transform& self, const Vector3& scale)
{
    const Vector3 inherited = self.Parent() ? self.Parent()->WorldScale() : Vector3(1.0f);
    // The local scale is the wanted scale divided by the parent's, axis by axis. An axis on which
    // the parent's scale is zero is divided by one instead, which avoids a division by zero. With
    // a parent scale of (2, 0, 4), a request for (6, 5, 8) sets (3, 5, 2).
    self.SetLocalScale(scale / glm::mix(inherited, Vector3(1.0f), glm::equal(inherited, Vector3())));
}

void CopyFrom(Transform& self, const Transform& other, bool localSpace)
{
    if (localSpace)
        return self.SetLocalPose(other.LocalPosition(), other.LocalRotation(), other.LocalScale());
    self.SetPosition(other.Position());
    self.SetRotation(other.Rotation());
    // The world scale has to be converted through the parent of `self`, which may differ from the
    // parent of `other`.
    SetWorldScale(self, other.WorldScale());
}

void ScaleBy(Transform& self, const Vector3& scaleBy)
{
    self.SetLocalScale(self.LocalScale() * scaleBy);
}

void ScaleBy(Transform& self, float scaleBy)
{
    ScaleBy(self, Vector3(scaleBy));
}

void ScaleAroundRelative(Transform& self, const Vector3& pivot, const Vector3& scaleFactor)
{
    // The pivot is in the parent's space, like the local position, and stays fixed while the
    // offset from it is scaled. With a pivot at x = 10, a position at 14 and a factor of 0.5, the
    // new x is 10 + 0.5 * 4 = 12.
    self.SetLocalPosition(pivot + scaleFactor * (self.LocalPosition() - pivot));
    ScaleBy(self, scaleFactor);
}

void DestroyChildren(const Transform& self)
{
    for (const Transform* child : self.Children())
        Engine::Destroy(child->Owner());
}

void DestroyChildrenImmediate(const Transform& self)
{
    // The hierarchy is copied to a list before anything is destroyed, so the loop doesn't depend
    // on child lists that change under it. For A with a child B, followed by C, the list is A, B,
    // C and the order of destruction C, B, A, so no pointer is used after its parent has gone.
    const std::vector<Transform*> all = GetChildren(self, true);
    for (const Transform* each : all | std::views::reverse)
        Engine::DestroyImmediate(each->Owner());
}

} // namespace App::TransformExtensions
