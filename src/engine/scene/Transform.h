#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace Engine
{

/// What stays as it is when an object gets another parent.
enum class Keep
{
    Local,
    World,
};

/// An object's place in space and in the hierarchy. Every scene object has exactly one.
class Transform final : public Component
{
public:
    const Vector3& LocalPosition() const { return m_localPosition; }
    const Quaternion& LocalRotation() const { return m_localRotation; }
    const Vector3& LocalScale() const { return m_localScale; }
    Vector3 LocalEulerAngles() const { return Engine::EulerAngles(m_localRotation); }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    /// The product of the scales from here to the root; exact unless a rotated child has an unevenly scaled parent.
    Vector3 WorldScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);

    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    void LookAt(const Vector3& point, const Vector3& up = Axis::Up);

    const Matrix4& LocalToWorld() const
    {
        if (m_stale)
            RefreshWorld();
        return m_localToWorld;
    }
    Vector3 TransformPoint(const Vector3& local) const { return Vector3(LocalToWorld() * Vector4(local, 1.0f)); }
    /// An axis of scale 0 maps to 0.
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return Inverse(Rotation()) * world; }

    /// Null for a root.
    Transform* Parent() const { return m_parent; }
    Transform& Root();
    /// Makes this the last child of `parent`, or a root when that is null.
    void SetParent(Transform* parent, Keep keep = Keep::Local);
    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    /// Reparenting or making a child invalidates the span.
    std::span<Transform* const> Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform& Child(int index) const { return *m_children.at(index); }

    /// Follows a path of names such as "Body/Gun" or "../Shadow"; null when it leads nowhere.
    Transform* Find(std::string_view path);
    /// The first descendant of that name, depth first, or null.
    Transform* FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

private:
    friend class Component;
    friend class Scene;
    friend class SceneObject;

    std::vector<Transform*>& Siblings() const;
    void Attach(Transform* parent);
    void Detach();
    void RefreshWorld() const;
    void Moved();
    void NotifyHierarchyChanged();
    void NotifyChildrenChanged();

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale{1.0f};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    int m_watcherCount = 0;

    mutable bool m_stale = true;
    mutable Matrix4 m_localToWorld;
    mutable Quaternion m_rotation;
};

} // namespace Engine
