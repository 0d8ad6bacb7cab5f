/*
 * Stores each object's local pose and works out its world matrix and rotation on demand. The
 * setters end in Moved, which marks the whole subtree stale, and the next world read rebuilds the
 * values from the parent chain. World setters convert their argument into the parent's space and
 * then use the local setters. Parent pointers and sibling lists, including the scene's root lists,
 * must change together, which Detach and Attach see to before components are notified.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Scene.h"

#include <stdexcept>

namespace Engine
{
namespace
{

// An axis flattened by scale 0 has no inverse, so it yields 0 instead of infinity or NaN: (6, 5,
// 4) by (2, 0, 4) gives (3, 0, 1).
Vector3 DivideOrZero(const Vector3& v, const Vector3& by)
{
    return {by.x == 0.0f ? 0.0f : v.x / by.x, by.y == 0.0f ? 0.0f : v.y / by.y, by.z == 0.0f ? 0.0f : v.z / by.z};
}

} // namespace

void Transform::SetLocalPosition(const Vector3& position)
{
    SetLocalPose(position, m_localRotation, m_localScale);
}

void Transform::SetLocalRotation(const Quaternion& rotation)
{
    SetLocalPose(m_localPosition, rotation, m_localScale);
}

void Transform::SetLocalScale(const Vector3& scale)
{
    SetLocalPose(m_localPosition, m_localRotation, scale);
}

void Transform::SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale)
{
    // Setting an equal pose stops here, so it neither makes the subtree stale nor calls the
    // watchers.
    if (position == m_localPosition && rotation == m_localRotation && scale == m_localScale)
        return;
    m_localPosition = position;
    m_localRotation = rotation;
    m_localScale = scale;
    Moved();
}

Quaternion Transform::Rotation() const
{
    if (m_stale)
        RefreshWorld();
    return m_rotation;
}

Vector3 Transform::WorldScale() const
{
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

void Transform::SetPosition(const Vector3& position)
{
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation)
{
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // removes the rounding error that the product adds to the unit length.
    SetLocalRotation(glm::normalize(m_parent ? Inverse(m_parent->Rotation()) * rotation : rotation));
}

void Transform::LookAt(const Vector3& point, const Vector3& up)
{
    if (const Vector3 direction = point - Position(); !IsZero(direction))
        SetRotation(LookRotation(direction, up));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const
{
    // The chain is undone from the root down, and at each level in the order position, rotation,
    // scale. With an unrotated, unscaled parent at x = 10 and a local x of 2 with scale 2, world x
    // = 16 becomes 6, then 4, then 2.
    const Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    return DivideOrZero(Inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

Transform& Transform::Root()
{
    return m_parent ? m_parent->Root() : *this;
}

void Transform::SetParent(Transform* parent, Keep keep)
{
    if (parent == m_parent || Owner().m_dying)
        return;
    // IsChildOf is true for the transform itself, so this also refuses itself as parent. A cycle
    // would make the recursive walks endless.
    if (parent && (parent->IsChildOf(*this) || parent->Owner().m_dying))
        throw std::logic_error("\"" + Owner().Path() + "\" cannot go under itself or under a destroyed object.");

    // The world pose must be read before Detach, since it depends on the former parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    Transform* formerParent = m_parent;
    Detach();
    Attach(parent);
    if (keep == Keep::World)
    {
        // The fields are written directly rather than through the setters, so that watchers hear
        // of the whole change once, from the Moved call below.
        m_localPosition = parent ? parent->InverseTransformPoint(position) : position;
        m_localRotation = parent ? Inverse(parent->Rotation()) * rotation : rotation;
        m_localScale = parent ? DivideOrZero(scale, parent->WorldScale()) : scale;
    }
    Moved();

    NotifyHierarchyChanged();
    for (Transform* changed : {formerParent, parent})
    {
        if (changed)
            changed->NotifyChildrenChanged();
    }
    GetSystem<Scene>().RefreshActivity(Owner());
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsChildOf(ancestor));
}

Transform* Transform::Find(std::string_view path)
{
    const std::size_t slash = path.find('/');
    // Without a slash the length is npos and the name is the whole path. "../Shadow" gives "..",
    // steps to the parent and looks for "Shadow" there; an empty name or "." stays in place.
    const std::string_view name = path.substr(0, slash);

    Transform* next = this;
    if (name == "..")
        next = m_parent;
    else if (!name.empty() && name != ".")
    {
        const auto child = std::ranges::find_if(m_children, [&](Transform* t) { return t->Owner().Name() == name; });
        next = child == m_children.end() ? nullptr : *child;
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Transform* Transform::FindDescendant(std::string_view name) const
{
    for (Transform* child : m_children)
    {
        if (Transform* found = child->Owner().Name() == name ? child : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const
{
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index)
{
    std::vector<Transform*>& siblings = Siblings();
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (Owner().m_dying || siblings[index] == this)
        return;
    std::erase(siblings, this);
    // The index counts positions after the removal: moving A to 1 in [A, B, C] leaves [B, C] and
    // then gives [B, A, C].
    siblings.insert(siblings.begin() + index, this);
    NotifyHierarchyChanged();
    if (m_parent)
        m_parent->NotifyChildrenChanged();
}

std::vector<Transform*>& Transform::Siblings() const
{
    if (m_parent)
        return m_parent->m_children;
    return Owner().IsTemplate() ? GetSystem<Scene>().m_templateRoots : GetSystem<Scene>().m_roots;
}

void Transform::Attach(Transform* parent)
{
    // The parent is set first because Siblings picks the list by it; Detach erases before clearing
    // it for the same reason.
    m_parent = parent;
    Siblings().push_back(this);
}

void Transform::Detach()
{
    std::erase(Siblings(), this);
    m_parent = nullptr;
}

void Transform::RefreshWorld() const
{
    m_localToWorld = ComposeMatrix(m_localPosition, m_localRotation, m_localScale);
    m_rotation = m_localRotation;
    if (m_parent)
    {
        // This call refreshes a stale parent, which is why the next line may read the parent's
        // m_rotation directly.
        m_localToWorld = m_parent->LocalToWorld() * m_localToWorld;
        m_rotation = m_parent->m_rotation * m_rotation;
    }
    m_stale = false;
}

void Transform::Moved()
{
    m_stale = true;
    if (m_watcherCount > 0)
    {
        for (const auto& component : Owner().Components())
        {
            if (component->m_watchesTransform)
                component->OnTransformChanged();
        }
    }
    // The walk goes on even below children that are already stale, because their watchers must
    // still hear of each move.
    for (Transform* child : m_children)
        child->Moved();
}

void Transform::NotifyHierarchyChanged()
{
    Owner().ForEachComponentInChildren<Component>(Inactive::Include, std::mem_fn(&Component::OnHierarchyChanged));
}

void Transform::NotifyChildrenChanged()
{
    Owner().ForEachComponent<Component>(std::mem_fn(&Component::OnChildrenChanged));
}

} // namespace Engine
