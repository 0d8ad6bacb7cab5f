/*
 * Turns data nodes into field values and carries those values over to clones. A Describe fills a
 * Fields list with addresses and codec functions; Read applies a data object to that list, and
 * CopyFrom walks two such lists side by side. Object references and handlers go through
 * ResolveReference, which turns written text into an object of the tree or a stored template. Bad
 * input ends in the node's Fail, which does not return, so code after a check relies on it having
 * passed.
 */
#include "engine/assets/Fields.h"

#include "engine/assets/Templates.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

SceneObject& FindOnlyObjectNamed(std::string_view name, const SceneObject& root, const DataNode& node)
{
    // Inactive objects count as well, so a hidden namesake makes the reference ambiguous. front()
    // is reached with exactly one match left.
    std::vector<Transform*> all = root.GetComponentsInChildren<Transform>(Inactive::Include);
    std::erase_if(all, [&](const Transform* transform) { return transform->Owner().Name() != name; });
    if (all.size() != 1)
        node.Fail(fmt::format("{} objects are named \"{}\"; there must be exactly one", all.size(), name));
    return all.front()->Owner();
}

float Slope(const Keyframe& from, const Keyframe& to)
{
    // Keys that share a time would divide by zero, so they get a flat tangent.
    return to.Time == from.Time ? 0.0f : (to.Value - from.Value) / (to.Time - from.Time);
}

} // namespace

void Action::operator()() const
{
    if (Component* target = m_target.Get())
        m_method(*target);
}

void Fields::Read(const DataNode& object, const ReadContext& context, std::string_view ignoredKey) const
{
    // Keys are checked before the first field is written, so a misspelt one fails without changing
    // this value.
    for (const DataNode& member : object.Members())
    {
        if (member.Key() == ignoredKey || std::ranges::find(m_fields, member.Key(), &Field::Name) != m_fields.end())
            continue;
        std::vector<std::string_view> known;
        std::ranges::transform(m_fields, std::back_inserter(known), &Field::Name);
        member.Fail(fmt::format("no such field; there are: {}", fmt::join(known, ", ")));
    }
    // The described order decides, not the file's. A field that the file omits is left alone, so
    // an extending template can override single values of its base.
    for (const Field& field : m_fields)
    {
        if (const DataNode* value = object.Find(field.Name))
            field.Read(field.Address, *value, context);
    }
}

void Fields::CopyFrom(const Fields& original, const CloneMap& copies) const
{
    // Pairs fields by position, not name, so both lists must come from the same Describe; at()
    // throws if the original's is shorter.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i].Copy(m_fields[i].Address, original.m_fields.at(i).Address, copies);
}

void FieldCodec<Action>::Read(Action& value, const DataNode& node, const ReadContext& context)
{
    value = {};
    if (node.IsNull())
        return;
    const std::string_view text = node.AsString();
    const std::size_t colon = text.find(':');
    // "Body/Gun:OnPlay" splits into the path "Body/Gun" and the name "OnPlay", and only that
    // object is searched. Plain "OnPlay" starts at "." and climbs from parent to parent until a
    // component offers it.
    const bool hasPath = colon != std::string_view::npos;
    const std::string_view name = hasPath ? text.substr(colon + 1) : text;

    const SceneObject& start = Detail::ResolveReference(hasPath ? text.substr(0, colon) : ".", node, context);
    for (const Transform* level = &start.GetTransform(); level; level = hasPath ? nullptr : level->Parent())
    {
        for (const auto& component : level->Owner().Components())
        {
            const Fields fields = Fields::Of(*component);
            const auto handler = std::ranges::find(fields.m_handlers, name, &Fields::NamedHandler::Name);
            if (handler == fields.m_handlers.end())
                continue;
            value.m_target = component.get();
            value.m_method = handler->Method;
            return;
        }
    }
    node.Fail(fmt::format("no component offers the handler \"{}\"; list it in a Describe", name));
}

void FieldCodec<Action>::Copy(Action& to, const Action& from, const CloneMap& copies)
{
    // The method takes its component as an argument, so clones can share it; the target is what
    // must be swapped for its copy.
    to.m_method = from.m_method;
    CopyValue(to.m_target, from.m_target, copies);
}

namespace Detail
{

SceneObject& ResolveReference(std::string_view path, const DataNode& node, const ReadContext& context)
{
    // Comes before the check on Self, so data outside a template can name one too. With templates
    // that refer to each other, the result may have its components but not yet all their field
    // values.
    if (path.starts_with('@'))
    {
        SceneObject* stored = FindTemplate(path.substr(1));
        if (!stored)
            node.Fail(fmt::format("there is no template \"{}\"", path.substr(1)));
        return *stored;
    }
    if (!context.Self)
        node.Fail("only a template can refer to an object");
    if (path.starts_with('#'))
        return FindOnlyObjectNamed(path.substr(1), *context.FileRoot, node);

    const SceneObject& start = path.starts_with('/') ? *context.FileRoot : *context.Self;
    const Transform* target = start.GetTransform().Find(path);
    if (!target)
        node.Fail(fmt::format("\"{}\" leads nowhere from \"{}\"", path, start.Path()));
    return target->Owner();
}

void FailChoice(const DataNode& node, std::string_view given, const std::vector<std::string_view>& known)
{
    node.Fail(fmt::format("\"{}\" is not one of: {}", given, fmt::join(known, ", ")));
}

template <>
void PlainCodec<bool>::Read(bool& value, const DataNode& node, const ReadContext&)
{
    value = node.AsBool();
}

template <>
void PlainCodec<std::string>::Read(std::string& value, const DataNode& node, const ReadContext&)
{
    value = node.AsString();
}

template <>
void PlainCodec<Quaternion>::Read(Quaternion& value, const DataNode& node, const ReadContext&)
{
    const auto [pitch, yaw, roll] = ReadAs<std::array<float, 3>>(node);
    value = Euler(pitch, yaw, roll);
}

template <>
void PlainCodec<Color>::Read(Color& value, const DataNode& node, const ReadContext&)
{
    if (node.IsArray())
    {
        // Three numbers get an alpha of 1; a list of another length must pass as four.
        const Vector4 rgba = node.Items().size() == 3 ? Vector4(ReadAs<Vector3>(node), 1.0f) : ReadAs<Vector4>(node);
        value = {rgba.x, rgba.y, rgba.z, rgba.w};
        return;
    }
    const std::optional<Color> parsed = Color::Parse(node.AsString());
    if (!parsed)
        node.Fail("expected a colour such as \"#22e3ff\" or \"#22e3ff80\"");
    value = *parsed;
}

template <>
void PlainCodec<Rect>::Read(Rect& value, const DataNode& node, const ReadContext&)
{
    const auto [x, y, width, height] = ReadAs<std::array<float, 4>>(node);
    value = {x, y, width, height};
}

template <>
void PlainCodec<Curve>::Read(Curve& value, const DataNode& node, const ReadContext&)
{
    const std::vector<DataNode>& rows = node.Items();
    std::vector<Keyframe> keys;
    for (const DataNode& row : rows)
    {
        const Vector4 key = row.Items().size() == 2 ? Vector4(ReadAs<Vector2>(row), 0.0f, 0.0f) : ReadAs<Vector4>(row);
        keys.push_back({key.x, key.y, key.z, key.w});
    }
    // Two-number rows get their tangents from the neighbouring keys, which needs all keys read
    // first. [[0, 0], [2, 1], [3, 1]] gives the middle key an in tangent of 0.5 and an out tangent
    // of 0. Four-number rows keep what they state, and the outer tangents of a two-number first or
    // last key stay 0.
    for (std::size_t i = 1; i < keys.size(); ++i)
    {
        if (rows[i - 1].Items().size() == 2)
            keys[i - 1].OutTangent = Slope(keys[i - 1], keys[i]);
        if (rows[i].Items().size() == 2)
            keys[i].InTangent = Slope(keys[i - 1], keys[i]);
    }
    value.SetKeys(std::move(keys));
}

} // namespace Detail
} // namespace Engine
