#include "Engine/Data/Cipher.h"

#include <openssl/evp.h>

namespace Velkor::Cipher {
namespace {

constexpr std::size_t BlockSize = 16;
// The library counts bytes in an int, and Base64 grows by a third.
constexpr std::size_t MaxSize = std::size_t{1} << 30;

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int SizeOf(std::string_view bytes) {
    if (bytes.size() > MaxSize)
        throw std::length_error("Too much data for the cipher");
    return static_cast<int>(bytes.size());
}

std::optional<std::string> Run(Direction direction, std::string_view input, std::string_view key) {
    if (key.size() != KeySize)
        throw std::invalid_argument(fmt::format("A cipher key has {} bytes, not {}", KeySize, key.size()));

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    constexpr std::array<unsigned char, BlockSize> Zeros{};
    std::string output(input.size() + BlockSize, '\0');
    int body = 0, tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), Zeros.data(),
                           direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), SizeOf(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Encrypt(std::string_view plain, std::string_view key) {
    std::optional<std::string> encrypted = Run(Direction::Encrypt, plain, key);
    if (!encrypted)
        throw std::runtime_error("The cipher is not available");
    return *std::move(encrypted);
}

std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key) {
    return Run(Direction::Decrypt, encrypted, key);
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library takes "=" anywhere for a zero, and leaves those zeros in its result.
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string_view padding =
        std::string_view(packed).substr(std::min(packed.find_first_not_of(Alphabet), packed.size()));
    if (packed.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
        return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(packed), SizeOf(packed)) < 0)
        return std::nullopt;
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace Velkor::Cipher
