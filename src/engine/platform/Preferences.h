#pragma once

#include "engine/runtime/System.h"

#include <map>
#include <string>
#include <variant>

namespace Engine
{

/// Integers and texts by key, kept between runs. Every change is written at once; a damaged file is set aside.
class Preferences final : public System
{
public:
    Preferences();

    bool HasKey(std::string_view key) const { return m_values.contains(key); }

    // 0 or empty when the key is absent or holds the other kind.
    int GetInt(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// A failure is logged.
    void Save() const;

private:
    using Value = std::variant<int, std::string>;

    template <typename T>
    T Get(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> m_values;
};

} // namespace Engine
