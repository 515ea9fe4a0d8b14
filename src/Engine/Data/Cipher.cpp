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

    // Looked up once: finding the algorithm by name costs more than ciphering a record. Each thread keeps a context
    // set up for the last key and direction, as saves are ciphered on one and read on another, nearly all with one key.
    static const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> Aes(
        EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr), EVP_CIPHER_free);
    struct Kept {
        std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free};
        std::string key;
        std::optional<Direction> direction;
    };
    static thread_local Kept kept;
    EVP_CIPHER_CTX* const context = kept.context.get();
    constexpr std::array<unsigned char, BlockSize> Zeros{};
    const bool isSetUp = kept.direction == direction && kept.key == key;
    kept.direction.reset();
    if (!Aes || !context ||
        !(isSetUp
              ? EVP_CipherInit_ex(context, nullptr, nullptr, nullptr, Zeros.data(), -1)
              : EVP_CipherInit_ex(context, Aes.get(), nullptr, In(key), Zeros.data(), direction == Direction::Encrypt)))
        return std::nullopt;
    kept.key = key;
    kept.direction = direction;

    std::string output(input.size() + BlockSize, '\0');
    int body = 0, tail = 0;
    if (!EVP_CipherUpdate(context, Out(output), &body, In(input), SizeOf(input)) ||
        !EVP_CipherFinal_ex(context, Out(output) + body, &tail))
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
