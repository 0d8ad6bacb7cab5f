#include "core/data/Guid.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <charconv>
#include <stdexcept>

namespace App
{

Guid Guid::NewGuid()
{
    Guid guid;
    if (RAND_bytes(guid.Bytes.data(), static_cast<int>(guid.Bytes.size())) != 1)
        throw std::runtime_error("The system has no random bytes to give.");
    // The marks of a random identifier: version 4, variant 1.
    guid.Bytes[6] = (guid.Bytes[6] & 0x0f) | 0x40;
    guid.Bytes[8] = (guid.Bytes[8] & 0x3f) | 0x80;
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text)
{
    std::string digits(text);
    std::erase(digits, '-');
    Guid guid;
    if (digits.size() != 2 * guid.Bytes.size())
        return std::nullopt;
    for (std::size_t i = 0; i < guid.Bytes.size(); ++i)
    {
        const char* pair = &digits[2 * i];
        if (std::from_chars(pair, pair + 2, guid.Bytes[i], 16).ptr != pair + 2)
            return std::nullopt;
    }
    return guid;
}

std::string Guid::ToString() const
{
    std::string text = fmt::format("{:02x}", fmt::join(Bytes, ""));
    for (const int at : {20, 16, 12, 8})
        text.insert(at, 1, '-');
    return text;
}

} // namespace App
