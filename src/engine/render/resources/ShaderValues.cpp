/*
 * Keeps shader values in a flat list searched by name hash, and reads them from data. The setters
 * all end in SetVector, which keeps one entry for each name, so merging or reading into a filled
 * object overrides matching names and leaves the others.
 */
#include "engine/render/resources/ShaderValues.h"

#include "engine/assets/Assets.h"

namespace Engine
{
namespace
{

// A plain 0.5 becomes (0.5, 0, 0, 0), but a list starts from a fourth component of 1: [2, 3]
// becomes (2, 3, 0, 1).
Vector4 ReadNumbers(const DataNode& node)
{
    if (node.IsNumber())
        return {node.AsFloat(), 0.0f, 0.0f, 0.0f};
    if (node.Items().size() > 4)
        node.Fail("expected at most four numbers");

    // Three numbers may be a colour, which is then opaque.
    Vector4 numbers(0.0f, 0.0f, 0.0f, 1.0f);
    for (std::size_t i = 0; i < node.Items().size(); ++i)
        numbers[static_cast<int>(i)] = node.Items()[i].AsFloat();
    return numbers;
}

} // namespace

// Adding a name may move the entries, so a pointer from Find must not be kept across a set.
void ShaderValues::SetVector(PropertyName name, const Vector4& value)
{
    const auto entry = std::ranges::find(m_entries, name, &Entry::Name);
    if (entry == m_entries.end())
        m_entries.push_back({name, value});
    else
        entry->Value = value;
}

void ShaderValues::SetAll(const ShaderValues& other)
{
    for (const Entry& entry : other.m_entries)
        SetVector(entry.Name, entry.Value);
}

const Vector4* ShaderValues::Find(PropertyName name) const
{
    const auto entry = std::ranges::find(m_entries, name, &Entry::Name);
    return entry == m_entries.end() ? nullptr : &entry->Value;
}

void FieldCodec<ShaderValues>::Read(ShaderValues& value, const DataNode& node, const ReadContext&)
{
    const DataNode& object = node.IsString() ? Assets::LoadData(node.AsString()) : node;
    for (const DataNode& member : object.Members())
    {
        const PropertyName name(member.Key());
        // A string here is a colour, whereas a string in place of the whole object is a path.
        if (member.IsString())
            value.SetColor(name, ReadAs<Color>(member));
        else
            value.SetVector(name, ReadNumbers(member));
    }
}

} // namespace Engine
