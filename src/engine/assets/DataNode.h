#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// Something is wrong with a stored asset. The message starts with the file and, where known, the line.
class AssetError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A value of a stored JSON file that remembers where it was written. Asking for the wrong kind throws AssetError.
class DataNode
{
public:
    /// Comments are allowed; a key written twice in one object is an error.
    static DataNode Parse(std::string_view text, std::string fileName);

    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsNumber() const { return m_kind == Kind::Number; }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;

    const std::vector<DataNode>& Items() const;
    /// An object's values in the order written; each knows its Key().
    const std::vector<DataNode>& Members() const;
    const std::string& Key() const { return m_key; }

    /// Null when the object has no such member.
    const DataNode* Find(std::string_view key) const;
    const DataNode& At(std::string_view key) const;

    /// Throws an AssetError that names this value's file and line.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    class Builder;

    enum class Kind
    {
        Null,
        Bool,
        Number,
        String,
        Array,
        Object,
    };

    void Expect(Kind kind, std::string_view wanted) const;

    Kind m_kind = Kind::Null;
    int m_line = 0;
    double m_number = 0.0;
    std::string m_text;
    std::string m_key;
    std::vector<DataNode> m_children;
    std::shared_ptr<const std::string> m_file;
};

/// The text as a JSON string, quotes included.
std::string QuoteJson(std::string_view text);

} // namespace Engine
