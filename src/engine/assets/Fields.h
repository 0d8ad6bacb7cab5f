#pragma once

#include "engine/assets/DataNode.h"
#include "engine/assets/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <optional>
#include <unordered_map>

namespace Engine
{

/// Where a value is being read. Both are null for data that is not part of a template.
struct ReadContext
{
    /// The object whose component holds the field.
    SceneObject* Self = nullptr;
    /// The object that the file with this value describes.
    SceneObject* FileRoot = nullptr;
};

/// Each object and component of a subtree being cloned, and its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// How one type of field is read from a file. Specialise it with
///     static void Read(T& value, const DataNode& node, const ReadContext& context);
/// Cloning assigns the value, unless the codec also has
///     static void Copy(T& to, const T& from, const CloneMap& copies);
///
/// Built in: bool, numbers, text, enumerations by name, vectors ([x, y, z], or one number for all), Quaternion
/// (Euler angles), Color ("#rrggbb", "#rrggbbaa" or [r, g, b, a]), Rect, Curve ([[time, value], ...] for straight
/// segments, or [time, value, in, out] keys), vector, array, optional, any struct with a Describe(Fields&), Action,
/// and pointers or handles to objects and components. Those are written as
///     "Body/Gun", "..", "."   a path from the component's own object
///     "/Body", "/"            a path from the root of the file that it is written in
///     "#Gun"                  the only object of that name in that file's tree
///     "@Prefabs/Effects/Hit"  another stored template
template <typename T>
struct FieldCodec;

template <typename T>
void ReadValue(T& value, const DataNode& node, const ReadContext& context = {})
{
    FieldCodec<T>::Read(value, node, context);
}

template <typename T>
T ReadAs(const DataNode& node, const ReadContext& context = {})
{
    T value{};
    ReadValue(value, node, context);
    return value;
}

template <typename T>
void CopyValue(T& to, const T& from, const CloneMap& copies)
{
    if constexpr (requires { FieldCodec<T>::Copy(to, from, copies); })
        FieldCodec<T>::Copy(to, from, copies);
    else
        to = from;
}

/// A call that a template wires up by name, such as what a button does. "OnPlay" finds the nearest component that
/// offers such a handler, on the same object or an ancestor; "path:OnPlay" looks on the object at that path.
class Action
{
public:
    explicit operator bool() const { return static_cast<bool>(m_target); }

    /// Does nothing when unset, or when the target is gone.
    void operator()() const;

private:
    friend struct FieldCodec<Action>;

    Handle<Component> m_target;
    std::function<void(Component&)> m_method;
};

/// The list that a component or record fills in its Describe; loading and cloning both follow from it.
///
///     void Door::Describe(Fields& fields)
///     {
///         fields("Speed", m_speed);
///         fields("Hinge", m_hinge);
///         fields.Handler("OnKnock", &Door::OnKnock);
///     }
///
/// Fields are read in the order they are described here, a base template's values before those that extend it.
class Fields
{
public:
    template <typename T>
    void operator()(std::string_view name, T& value)
    {
        m_fields.push_back({name, &value,
                            [](void* to, const DataNode& node, const ReadContext& context)
                            { ReadValue(*static_cast<T*>(to), node, context); },
                            [](void* to, const void* from, const CloneMap& copies)
                            { CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies); }});
    }

    /// Offers a method of the component to Action fields.
    template <typename Class>
    void Handler(std::string_view name, void (Class::*method)())
    {
        m_handlers.push_back({name, [method](Component& target) { (static_cast<Class&>(target).*method)(); }});
    }

    template <typename T>
    static Fields Of(T& described)
    {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    /// Sets the fields that the object names. Any other member but `ignoredKey` is an error.
    void Read(const DataNode& object, const ReadContext& context, std::string_view ignoredKey = {}) const;

    /// `original` must describe a value of the same type.
    void CopyFrom(const Fields& original, const CloneMap& copies) const;

private:
    friend struct FieldCodec<Action>;

    struct Field
    {
        std::string_view Name;
        void* Address;
        void (*Read)(void*, const DataNode&, const ReadContext&);
        void (*Copy)(void*, const void*, const CloneMap&);
    };

    struct NamedHandler
    {
        std::string_view Name;
        std::function<void(Component&)> Method;
    };

    std::vector<Field> m_fields;
    std::vector<NamedHandler> m_handlers;
};

namespace Detail
{

// Read out of line.
template <typename T>
struct PlainCodec
{
    static void Read(T& value, const DataNode& node, const ReadContext&);
};

SceneObject& ResolveReference(std::string_view path, const DataNode& node, const ReadContext& context);
[[noreturn]] void FailChoice(const DataNode& node, std::string_view given, const std::vector<std::string_view>& known);

} // namespace Detail

// clang-format off
template <> struct FieldCodec<bool> : Detail::PlainCodec<bool> {};
template <> struct FieldCodec<std::string> : Detail::PlainCodec<std::string> {};
template <> struct FieldCodec<Quaternion> : Detail::PlainCodec<Quaternion> {};
template <> struct FieldCodec<Color> : Detail::PlainCodec<Color> {};
template <> struct FieldCodec<Rect> : Detail::PlainCodec<Rect> {};
template <> struct FieldCodec<Curve> : Detail::PlainCodec<Curve> {};
// clang-format on

/// A value that is kept as it was written, to be made sense of later. Stored files last for the whole run.
template <>
struct FieldCodec<const DataNode*>
{
    static void Read(const DataNode*& value, const DataNode& node, const ReadContext&)
    {
        value = node.IsNull() ? nullptr : &node;
    }
};

template <>
struct FieldCodec<Action>
{
    static void Read(Action& value, const DataNode& node, const ReadContext& context);
    static void Copy(Action& to, const Action& from, const CloneMap& copies);
};

template <typename T>
requires std::is_arithmetic_v<T>
struct FieldCodec<T>
{
    static void Read(T& value, const DataNode& node, const ReadContext&)
    {
        using Limits = std::numeric_limits<T>;
        const double number = node.AsDouble();
        if (number < static_cast<double>(Limits::lowest()) || number >= static_cast<double>(Limits::max()) + 1.0)
            node.Fail("the number is out of range");
        if (std::is_integral_v<T> && number != std::floor(number))
            node.Fail("expected a whole number");
        value = static_cast<T>(number);
    }
};

template <typename E>
requires std::is_enum_v<E>
struct FieldCodec<E>
{
    static void Read(E& value, const DataNode& node, const ReadContext&)
    {
        const std::optional<E> parsed = ParseEnum<E>(node.AsString());
        if (!parsed)
        {
            std::vector<std::string_view> known;
            for (const EnumEntry<E>& entry : EnumEntries<E>)
                known.push_back(entry.Name);
            Detail::FailChoice(node, node.AsString(), known);
        }
        value = *parsed;
    }
};

template <int N, typename T>
struct FieldCodec<glm::vec<N, T>>
{
    static void Read(glm::vec<N, T>& value, const DataNode& node, const ReadContext&)
    {
        if (!node.IsNumber() && node.Items().size() != N)
            node.Fail("expected " + std::to_string(N) + " numbers, or one for all");
        for (int i = 0; i < N; ++i)
            ReadValue(value[i], node.IsNumber() ? node : node.Items()[i]);
    }
};

template <typename T>
struct FieldCodec<std::vector<T>>
{
    static void Read(std::vector<T>& value, const DataNode& node, const ReadContext& context)
    {
        value.clear();
        for (const DataNode& item : node.Items())
            value.push_back(ReadAs<T>(item, context));
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& copies)
    {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            CopyValue(to[i], from[i], copies);
    }
};

template <typename T, std::size_t N>
struct FieldCodec<std::array<T, N>>
{
    static void Read(std::array<T, N>& value, const DataNode& node, const ReadContext& context)
    {
        if (node.Items().size() != N)
            node.Fail("expected " + std::to_string(N) + " values");
        for (std::size_t i = 0; i < N; ++i)
            ReadValue(value[i], node.Items()[i], context);
    }

    static void Copy(std::array<T, N>& to, const std::array<T, N>& from, const CloneMap& copies)
    {
        for (std::size_t i = 0; i < N; ++i)
            CopyValue(to[i], from[i], copies);
    }
};

template <typename T>
struct FieldCodec<std::optional<T>>
{
    static void Read(std::optional<T>& value, const DataNode& node, const ReadContext& context)
    {
        if (node.IsNull())
            value.reset();
        else
            ReadValue(value ? *value : value.emplace(T{}), node, context);
    }

    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& copies)
    {
        if (from)
            CopyValue(to.emplace(T{}), *from, copies);
        else
            to.reset();
    }
};

/// A record. Members that the file leaves out keep their values.
template <typename T>
requires requires(T& record, Fields& fields)
{
    record.Describe(fields);
}
struct FieldCodec<T>
{
    static void Read(T& value, const DataNode& node, const ReadContext& context)
    {
        Fields::Of(value).Read(node, context);
    }

    static void Copy(T& to, const T& from, const CloneMap& copies)
    {
        // Describing only takes addresses.
        Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), copies);
    }
};

template <std::derived_from<Object> T>
struct FieldCodec<T*>
{
    static void Read(T*& value, const DataNode& node, const ReadContext& context)
    {
        value = nullptr;
        if (node.IsNull())
            return;
        SceneObject& target = Detail::ResolveReference(node.AsString(), node, context);
        if constexpr (std::same_as<std::remove_const_t<T>, SceneObject>)
            value = &target;
        else
            value = target.GetComponent<std::remove_const_t<T>>();
        if (!value)
            node.Fail("\"" + target.Path() + "\" lacks the component that this field refers to");
    }

    static void Copy(T*& to, T* const& from, const CloneMap& copies)
    {
        const auto copy = copies.find(from);
        to = copy == copies.end() ? from : static_cast<T*>(copy->second);
    }
};

template <typename T>
struct FieldCodec<Handle<T>>
{
    static void Read(Handle<T>& value, const DataNode& node, const ReadContext& context)
    {
        value = ReadAs<T*>(node, context);
    }

    static void Copy(Handle<T>& to, const Handle<T>& from, const CloneMap& copies)
    {
        T* target = nullptr;
        CopyValue(target, from.Get(), copies);
        to = target;
    }
};

} // namespace Engine
