/*
 * Enciphers and deciphers bytes and texts for storage. All four public functions end in Transform,
 * which runs OpenSSL over the whole input in either direction with a key and vector parsed once;
 * the text versions add Base64 around it. The cipher context is shared too, so calls must not
 * overlap across threads.
 */
#include "core/storage/AesEncryptor.h"

#include "core/settings/BuildSettings.h"

#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <utility>

namespace App::AesEncryptor
{
namespace
{

using Block = std::array<std::uint8_t, IvLength>;

Block FromHex(std::string_view digits)
{
    Block block{};
    // Two digits make one byte, so the text must hold at least 32 of them; "7f" gives 127.
    for (std::size_t i = 0; i < block.size(); ++i)
        std::from_chars(digits.data() + 2 * i, digits.data() + 2 * i + 2, block[i], 16);
    return block;
}

Bytes Transform(const Bytes& input, bool encrypt)
{
    static const Block key = FromHex(Config::BuildSettings::StorageKey);
    static const Block iv = FromHex(Config::BuildSettings::StorageIv);
    static const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                         EVP_CIPHER_CTX_free);

    // Padding adds 1 to 16 bytes: 20 bytes encipher to 32, 16 in body and 16 in tail, and the
    // resize below cuts the 36 reserved down to that.
    Bytes output(input.size() + IvLength);
    int body = 0;
    int tail = 0;
    // OpenSSL takes lengths as int, hence the range check before the cast. Initialising on each
    // call starts the reused context afresh from the vector.
    if (!std::in_range<int>(output.size()) ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt) != 1 ||
        EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) != 1)
        throw std::runtime_error("The data is damaged, or was enciphered under another key.");
    output.resize(body + tail);
    return output;
}

} // namespace

Bytes Encrypt(const Bytes& buffer)
{
    return Transform(buffer, true);
}

Bytes Decrypt(const Bytes& buffer)
{
    return Transform(buffer, false);
}

std::string Encrypt(std::string_view unencrypted)
{
    return Base64::Encode(Encrypt(Bytes(unencrypted.begin(), unencrypted.end())));
}

std::string Decrypt(std::string_view encrypted)
{
    const Bytes plain = Decrypt(Base64::Decode(encrypted));
    return {plain.begin(), plain.end()};
}

} // namespace App::AesEncryptor
