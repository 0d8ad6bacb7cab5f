#pragma once

#include "engine/assets/Fields.h"

#include <cstdint>
#include <vector>

namespace Engine
{

/// The name of a shader's uniform, such as "_Color", kept as its hash.
class PropertyName
{
public:
    constexpr PropertyName(const char* name) : PropertyName(std::string_view(name)) {}
    constexpr PropertyName(std::string_view name)
    {
        for (const char letter : name)
            m_hash = (m_hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }

    constexpr bool operator==(const PropertyName&) const = default;

private:
    std::uint64_t m_hash = 0xcbf29ce484222325;
};

/// Named values for shaders. Each is four floats, of which a uniform takes as many as it has.
/// A uniform gets the material's value, else the camera's, else the global one, else the shader's default.
class ShaderValues
{
public:
    void SetFloat(PropertyName name, float value) { SetVector(name, {value, 0.0f, 0.0f, 0.0f}); }
    void SetColor(PropertyName name, const Color& value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(PropertyName name, const Vector4& value);
    /// Sets all that `other` has.
    void SetAll(const ShaderValues& other);

    /// Null when it is not set.
    const Vector4* Find(PropertyName name) const;

private:
    struct Entry
    {
        PropertyName Name;
        Vector4 Value;
    };

    std::vector<Entry> m_entries;
};

/// { "_Name": a number, a "#colour" or up to four numbers, ... }, or the path of a file that holds such an object.
template <>
struct FieldCodec<ShaderValues>
{
    static void Read(ShaderValues& value, const DataNode& node, const ReadContext&);
};

} // namespace Engine
