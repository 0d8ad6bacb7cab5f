#pragma once

#include <string>
#include <vector>

namespace App
{

/// Strings that keep their room between uses.
class StringBuilderPool
{
public:
    static std::string Get()
    {
        if (m_stack.empty())
            return {};
        std::string builder = std::move(m_stack.back());
        m_stack.pop_back();
        return builder;
    }

    static void Return(std::string&& builder) { m_stack.emplace_back(std::move(builder)).clear(); }

private:
    static inline std::vector<std::string> m_stack;
};

} // namespace App
