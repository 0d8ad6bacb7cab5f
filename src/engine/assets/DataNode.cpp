/*
 * Builds a tree of values from JSON text and gives checked access to it. The parser reports events
 * to Builder, which appends nodes to the innermost open container and stamps them with file, line
 * and key. A shared counter, advanced by the input iterator, supplies the lines. Accessors check
 * the kind first and throw an error that names the node's position.
 */
#include "engine/assets/DataNode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{

/// Counts the lines as the parser reads them.
struct LineCountingIterator
{
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* At;
    // Points to a counter outside the iterator, so copies made by the parser advance the same
    // count. Equality compares this pointer too, so both ends of a range must share it.
    int* Line;

    reference operator*() const { return *At; }
    bool operator==(const LineCountingIterator&) const = default;

    LineCountingIterator& operator++()
    {
        *Line += *At++ == '\n';
        return *this;
    }
};

} // namespace

class DataNode::Builder final : public nlohmann::json::json_sax_t
{
public:
    explicit Builder(std::string fileName) : m_file(std::make_shared<const std::string>(std::move(fileName))) {}

    DataNode Build(std::string_view text)
    {
        constexpr bool Strict = true;
        constexpr bool IgnoreComments = true;
        // Strict parsing rejects text after the first complete value.
        nlohmann::json::sax_parse(LineCountingIterator{text.data(), &m_line},
                                  LineCountingIterator{text.data() + text.size(), &m_line}, this,
                                  nlohmann::json::input_format_t::json, Strict, IgnoreComments);
        return std::move(m_root);
    }

    bool null() override { return AddScalar(Kind::Null, 0.0); }
    // Booleans share the number field: true is stored as 1 and AsBool tests for nonzero.
    bool boolean(bool value) override { return AddScalar(Kind::Bool, value); }
    // Whole numbers beyond 2^53 can lose precision as doubles.
    bool number_integer(number_integer_t value) override { return AddScalar(Kind::Number, static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override
    {
        return AddScalar(Kind::Number, static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return AddScalar(Kind::Number, value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Kind::Object); }
    bool start_array(std::size_t) override { return Open(Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool string(string_t& value) override
    {
        Add(Kind::String).m_text = std::move(value);
        return true;
    }

    bool key(string_t& name) override
    {
        // The open object already holds its earlier members, so searching it reveals a repeated
        // key.
        if (m_open.back()->Find(name))
            Fail(fmt::format("\"{}\" is written twice", name));
        m_key = std::move(name);
        // The value may start on a later line than its key; errors about a member should point to
        // the key.
        m_keyLine = m_line;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        const std::string_view message = error.what();
        // The library puts its own error tag and position before the first colon and space. That
        // part is cut, since Fail adds the file and line.
        const std::size_t colon = message.find(": ");
        Fail(colon == std::string_view::npos ? message : message.substr(colon + 2));
    }

private:
    // Containers may nest 100 deep and the next one fails. This also bounds the recursion when a
    // tree is destroyed.
    static constexpr std::size_t MaxDepth = 100;

    DataNode& Add(Kind kind)
    {
        const bool isMember = !m_open.empty() && m_open.back()->IsObject();
        // Adding a child can move its siblings in memory, but the pointers in m_open stay valid:
        // only the innermost open container grows, and its earlier children are already closed.
        DataNode& node = m_open.empty() ? m_root : m_open.back()->m_children.emplace_back();
        node.m_kind = kind;
        node.m_file = m_file;
        node.m_line = isMember ? m_keyLine : m_line;
        // Taking the key empties it, so in {"a": [1]} the list is named "a" and the 1 has no name.
        node.m_key = std::exchange(m_key, {});
        return node;
    }

    bool AddScalar(Kind kind, double value)
    {
        Add(kind).m_number = value;
        return true;
    }

    bool Open(Kind kind)
    {
        if (m_open.size() == MaxDepth)
            Fail("nested too deeply");
        m_open.push_back(&Add(kind));
        return true;
    }

    bool Close()
    {
        m_open.pop_back();
        return true;
    }

    [[noreturn]] void Fail(std::string_view problem) const
    {
        // Uses the line the parser has reached, as there may be no node yet to blame.
        throw AssetError(fmt::format("{}:{}: {}", *m_file, m_line, problem));
    }

    std::shared_ptr<const std::string> m_file;
    DataNode m_root;
    // The containers being filled, outermost first; empty before the root is added and after it is
    // closed.
    std::vector<DataNode*> m_open;
    std::string m_key;
    int m_keyLine = 1;
    int m_line = 1;
};

DataNode DataNode::Parse(std::string_view text, std::string fileName)
{
    return Builder(std::move(fileName)).Build(text);
}

bool DataNode::AsBool() const
{
    Expect(Kind::Bool, "true or false");
    return m_number != 0.0;
}

double DataNode::AsDouble() const
{
    Expect(Kind::Number, "a number");
    return m_number;
}

const std::string& DataNode::AsString() const
{
    Expect(Kind::String, "text");
    return m_text;
}

const std::vector<DataNode>& DataNode::Items() const
{
    Expect(Kind::Array, "a list in [ ]");
    return m_children;
}

const std::vector<DataNode>& DataNode::Members() const
{
    Expect(Kind::Object, "an object in { }");
    return m_children;
}

const DataNode* DataNode::Find(std::string_view key) const
{
    // A linear search in written order. Members() throws first if this is not an object.
    const auto found = std::ranges::find(Members(), key, &DataNode::m_key);
    return found == m_children.end() ? nullptr : &*found;
}

const DataNode& DataNode::At(std::string_view key) const
{
    const DataNode* member = Find(key);
    // The object itself reports the failure, so the message gives its line and the missing key.
    if (!member)
        Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

void DataNode::Fail(std::string_view problem) const
{
    // A member's message reads like: file.json:12: "Fade": expected a number. List items and the
    // root have no key to show.
    const std::string subject = m_key.empty() ? "" : fmt::format("\"{}\": ", m_key);
    throw AssetError(fmt::format("{}:{}: {}{}", m_file ? *m_file : "(no file)", m_line, subject, problem));
}

void DataNode::Expect(Kind kind, std::string_view wanted) const
{
    if (m_kind != kind)
        Fail(fmt::format("expected {}", wanted));
}

std::string QuoteJson(std::string_view text)
{
    // Invalid UTF-8 is replaced instead of throwing, and the indent of -1 keeps the output on one
    // line.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Engine
