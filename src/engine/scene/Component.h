#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <array>
#include <memory>
#include <string_view>

namespace Engine
{

class Component;
class Fields;
class SceneObject;
class Transform;

enum class Tick
{
    FixedUpdate,
    Update,
    LateUpdate,
};
inline constexpr std::size_t TickCount = 3;

/// What the engine knows about one class of component.
struct ComponentType
{
    /// Empty unless the class is registered.
    std::string_view Name;
    /// Null for a class that cannot be made without arguments, and so cannot be cloned.
    std::unique_ptr<Component> (*Create)() = nullptr;
    /// Which of the per-frame calls the class overrides; the others cost nothing.
    std::array<bool, TickCount> Ticks{};
};

/// A piece of behaviour or data on a scene object.
///
/// Its life: Awake, inside the call that first makes its object active and after every field of the whole template
/// has been set; OnEnable; Start, before its first update; OnDisable when it or an ancestor goes inactive; OnDestroy.
/// An exception that leaves one of these calls is logged and ends only that call.
/// The constructor must not touch the scene: stored templates hold instances that never come to life.
class Component : public Object
{
public:
    SceneObject& Owner() const { return *m_owner; }
    Transform& GetTransform() const { return *m_transform; }
    const ComponentType& GetComponentType() const { return *m_type; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_live; }

    /// Runs the first step at once. The handle is empty if the routine ends there, or if the object is inactive, in
    /// which case nothing runs. Deactivating or destroying the owner stops its routines; disabling does not.
    RoutineHandle StartRoutine(Routine routine);

    /// Harmless for an empty or finished handle. A routine that stops itself runs on to its next wait.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    /// Lists the stored fields and handlers (engine/assets/Fields.h). An override calls its base class's first.
    virtual void Describe(Fields&) {}
    /// To a stored template's own instance, once every field of the whole template has been read: the place to
    /// check fields against each other and to work out what all copies share. It may throw AssetError.
    virtual void OnTemplateLoaded() {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was awoken.
    virtual void OnDestroy() {}

    // To every awoken component of an active object.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // To the components of an object and of everything below it, active or not, awoken or not.
    /// The object or an ancestor got another parent or another place among its siblings.
    virtual void OnHierarchyChanged() {}
    /// The world placement changed. Only after WatchTransform(true); it must not move or reparent anything.
    virtual void OnTransformChanged() {}

    // To the components of that object alone, active or not.
    /// A direct child came, went, changed places or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

protected:
    Component() = default;

    void WatchTransform(bool watch);

private:
    friend class RoutineScheduler;
    friend class Scene;
    friend class SceneObject;
    friend class Transform;

    SceneObject* m_owner = nullptr;
    Transform* m_transform = nullptr;
    const ComponentType* m_type = nullptr;
    std::array<std::uint32_t, TickCount> m_tickSlots{};
    int m_routineCount = 0;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_live = false;
    bool m_started = false;
    bool m_dying = false;
    bool m_watchesTransform = false;
};

namespace Detail
{

template <typename T>
constexpr ComponentType MakeComponentType()
{
    // A class that does not override a call inherits Component's public one, with this type.
    using Inherited = void (Component::*)();
    constexpr bool skipsFixedUpdate = requires
    {
        requires std::same_as<decltype(&T::FixedUpdate), Inherited>;
    };
    constexpr bool skipsUpdate = requires
    {
        requires std::same_as<decltype(&T::Update), Inherited>;
    };
    constexpr bool skipsLateUpdate = requires
    {
        requires std::same_as<decltype(&T::LateUpdate), Inherited>;
    };

    ComponentType type{.Ticks = {!skipsFixedUpdate, !skipsUpdate, !skipsLateUpdate}};
    if constexpr (std::is_default_constructible_v<T>)
        type.Create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    return type;
}

template <typename T>
constinit inline ComponentType TypeRecord = MakeComponentType<T>();

bool RegisterComponentType(ComponentType& type, std::string_view name);

} // namespace Detail

template <std::derived_from<Component> T>
const ComponentType& ComponentTypeOf()
{
    return Detail::TypeRecord<T>;
}

/// Null when no class is registered under the name.
const ComponentType* FindComponentType(std::string_view name);

} // namespace Engine

/// Lets stored templates name a component class. Write it once, in the class's source file and namespace.
#define REGISTER_COMPONENT(Class) REGISTER_COMPONENT_AS(Class, #Class)

#define REGISTER_COMPONENT_AS(Class, name)                                                                             \
    [[maybe_unused]] static const bool Class##IsRegistered =                                                           \
        ::Engine::Detail::RegisterComponentType(::Engine::Detail::TypeRecord<Class>, name)
