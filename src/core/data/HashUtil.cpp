#include "core/data/HashUtil.h"

#include "core/data/Base64.h"
#include "core/text/Parsing.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace App::HashUtil
{

int GetHashCode(std::string_view text)
{
    if (text.empty())
        return 0;
    const std::u16string units = Parsing::ToUtf16(text);
    std::array<std::uint32_t, 2> halves{5381, 5381};
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i)
        halves[i % 2] = (halves[i % 2] * 33) ^ units[i];
    return static_cast<int>(halves[0] + halves[1] * 1566083941u);
}

int GetHashCode(const Guid& guid)
{
    return GetHashCode(guid.ToString());
}

std::string GetBase64HashCodeMD5(std::span<const std::byte> bytes)
{
    Bytes digest(16);
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available.");
    return Base64::Encode(digest);
}

std::string GetBase64HashCodeMD5(std::string_view text)
{
    std::string ascii;
    for (const char16_t unit : Parsing::ToUtf16(text))
        ascii += unit > 0x7f ? '?' : static_cast<char>(unit);
    return GetBase64HashCodeMD5(std::as_bytes(std::span(ascii)));
}

} // namespace App::HashUtil
