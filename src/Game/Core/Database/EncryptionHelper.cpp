/*
 * Encrypts text and wraps the cipher bytes in Base64, and undoes both steps in reverse order, with
 * a `DataError` for whichever step fails.
 */
#include "Game/Core/Database/EncryptionHelper.h"

#include "Engine/Data/Cipher.h"
#include "Engine/Data/Json.h"

namespace Velkor::EncryptionHelper {
namespace {

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

} // namespace

std::string EncryptString(std::string_view text, std::string_view passphrase) {
    return Cipher::ToBase64(Cipher::Encrypt(text, passphrase));
}

std::string DecryptString(std::string_view cipherText, std::string_view passphrase) {
    // A byte order mark is not Base64, so it has to go before decoding.
    const std::optional<std::string> bytes = Cipher::FromBase64(WithoutByteOrderMark(cipherText));
    if (!bytes)
        throw DataError("the text is not Base64");
    const std::optional<std::string> text = Cipher::Decrypt(*bytes, passphrase);
    if (!text)
        throw DataError("the text does not decrypt");
    // The plain text can carry a mark of its own inside the encryption, hence the second strip.
    return std::string(WithoutByteOrderMark(*text));
}

} // namespace Velkor::EncryptionHelper
