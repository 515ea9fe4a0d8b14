#pragma once

#include "Engine/Core/Standard.h"

// Strings here are bytes. A key that is not 16 bytes long throws std::invalid_argument.
namespace Velkor::Cipher {

inline constexpr std::size_t KeySize = 16;

/// AES-128 in CBC mode with PKCS#7 padding, from an initialisation vector of zeros.
std::string Encrypt(std::string_view plain, std::string_view key);
/// Nothing when the length or the padding is wrong, as it nearly always is under another key.
std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// White space is skipped. Nothing when the rest is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace Velkor::Cipher
