#include "core/data/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace App::Base64
{

std::string Encode(const Bytes& bytes)
{
    // One more, for the zero that OpenSSL writes behind the text.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes Decode(std::string_view text)
{
    if (text.empty())
        return {};
    const Bytes input(text.begin(), text.end());
    Bytes bytes(text.size());
    const int length =
        text.size() % 4 == 0 ? EVP_DecodeBlock(bytes.data(), input.data(), static_cast<int>(input.size())) : -1;
    if (length < 3)
        throw std::invalid_argument("The text is not Base64.");
    // OpenSSL counts the padding as bytes.
    bytes.resize(length - text.ends_with('=') - text.ends_with("=="));
    return bytes;
}

} // namespace App::Base64
