#pragma once

#include "core/data/Base64.h"

/// The storage cipher: AES-128 in CBC mode with PKCS#7 padding, under the build's key. Every message starts from the
/// same initialisation vector, which existing saves rely on. What cannot be deciphered throws.
namespace App::AesEncryptor
{

inline constexpr int IvLength = 16;

Bytes Encrypt(const Bytes& buffer);
Bytes Decrypt(const Bytes& buffer);

// The enciphered form of a text is Base64.
std::string Encrypt(std::string_view unencrypted);
std::string Decrypt(std::string_view encrypted);

} // namespace App::AesEncryptor
