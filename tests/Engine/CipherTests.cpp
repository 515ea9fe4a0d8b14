/*
 * Compares the cipher with the `openssl` command, each decrypting what the other encrypted, and
 * then feeds it damaged input. The first test needs a shell with `openssl` on its path.
 */
#include "Engine/Data/Cipher.h"

#include <cstdio>

namespace Velkor {
namespace {

constexpr std::string_view Key = "0123456789abcdef";

/// What the command-line tool makes of the input, which must be free of single quotes.
std::string RunOpenSsl(std::string_view flags, std::string_view input) {
    const std::string command = fmt::format("printf %s '{}' | openssl enc {} -aes-128-cbc -base64 -A -iv {:032} -K "
                                            "30313233343536373839616263646566",
                                            input, flags, 0);
    // `pclose` as the deleter ends the command's stream on every way out.
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output(4096, '\0');
    // One read of at most 4096 bytes; longer output would be cut off, so the test texts have to
    // stay short.
    output.resize(std::fread(output.data(), 1, output.size(), pipe.get()));
    return output;
}

} // namespace

TEST(Cipher, AgreesWithTheCommandLineToolBothWays) {
    // Padding is tried at its edges: an empty text still takes a block, and one of exactly 16
    // bytes takes a second.
    for (const std::string_view plain : {"", "a", "exactly 16 bytes", R"({"name":"Zoë","gold":[1,2,3],"more":null})"}) {
        EXPECT_EQ(RunOpenSsl("-d", Cipher::ToBase64(Cipher::Encrypt(plain, Key))), plain);
        EXPECT_EQ(Cipher::Decrypt(Cipher::FromBase64(RunOpenSsl("-e", plain)).value(), Key), plain);
    }
}

TEST(Cipher, RefusesDamagedInput) {
    const std::string encrypted = Cipher::Encrypt("some text of two blocks", Key);
    // This key has the right length, so it is the decryption itself that must fail.
    EXPECT_FALSE(Cipher::Decrypt(encrypted, "another key here"));
    // 20 bytes are not a whole number of 16-byte blocks.
    EXPECT_FALSE(Cipher::Decrypt(encrypted.substr(0, 20), Key));
    EXPECT_FALSE(Cipher::Decrypt("", Key));
    EXPECT_THROW(Cipher::Encrypt("text", "short"), std::invalid_argument);
    // None of the failures leaves anything behind for the next call.
    EXPECT_EQ(Cipher::Decrypt(encrypted, Key), "some text of two blocks");
    EXPECT_EQ(Cipher::Decrypt(encrypted, Key), "some text of two blocks");
    EXPECT_EQ(Cipher::Encrypt("some text of two blocks", Key), encrypted);

    // Wrong lengths, misplaced padding, text after the padding, and characters from the URL
    // variant of the alphabet.
    for (const char* text : {"A", "AAA", "A===", "====", "AA=A", "AA==AAAA", "AA-_"})
        EXPECT_FALSE(Cipher::FromBase64(text)) << text;
    // Line breaks within the text are skipped, as wrapped Base64 has them.
    EXPECT_EQ(Cipher::FromBase64("aG\nk=\n"), "hi");
}

} // namespace Velkor
