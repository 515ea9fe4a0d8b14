#pragma once

#include "Engine/Core/Standard.h"

/// The outer layers of a save file: AES, then Base64. The passphrase is the key itself, so it has 16 bytes.
namespace Velkor::EncryptionHelper {

std::string EncryptString(std::string_view text, std::string_view passphrase);
/// Throws a `DataError` for a text that was not encrypted with that passphrase.
std::string DecryptString(std::string_view cipherText, std::string_view passphrase);

} // namespace Velkor::EncryptionHelper
