#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace App
{

/// Malformed JSON, or a value of the wrong kind for where it stands.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in order.
struct Json
{
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    /// A number that is written exactly as given.
    struct RawNumber
    {
        std::string Text;
        bool operator==(const RawNumber&) const = default;
    };

    std::variant<std::nullptr_t, bool, std::int64_t, double, RawNumber, std::string, Array, Object> Value;

    /// Throws JsonError, also for nesting so deep that it could exhaust the stack.
    static Json Parse(std::string_view text);

    /// On one line, or indented by two blanks a level.
    std::string Dump(bool indented = false) const;

    /// Null when the value is of another kind.
    template <typename T>
    const T* As() const
    {
        return std::get_if<T>(&Value);
    }
    bool IsNull() const { return As<std::nullptr_t>() != nullptr; }

    /// The last member of that name; null when there is none, or this is no object.
    const Json* Find(std::string_view name) const;

    bool operator==(const Json& other) const;
};

struct Json::Member
{
    std::string Name;
    Json Content;

    bool operator==(const Member&) const = default;
};

} // namespace App
