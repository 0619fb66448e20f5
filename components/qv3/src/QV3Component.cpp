/*
 * Library side of the component. It exports a function that names its class and a factory that
 * reads the key file beside the library. The factory returns a new token object, or an error
 * number with text copied into the caller's buffer.
 */
#include "SharedLibrary.h"
#include "qv3/ComponentExports.h"
#include "qv3/TokenCipher.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>

namespace {

// The component: one token made per call, with the key read from beside the library when the
// component is created.
class QV3Token final : public qv3::TokenComponent
{
public:
    explicit QV3Token(const qv3::TokenKey &key) : m_cipher(key) { }

    std::string GetEncryptedString(const std::string &first, const std::string &second) override
    {
        return m_cipher.encrypt(first, second);
    }

private:
    qv3::TokenCipher m_cipher;
};

// Copies at most errorSize - 1 characters and always terminates them, so a 600-character text in a
// 512-byte buffer keeps 511. The number is returned unchanged so callers can return the call
// directly.
int fail(int number, const std::string &text, char *errorText, std::size_t errorSize)
{
    if (errorText && errorSize > 0) {
        const std::size_t length = std::min(text.size(), errorSize - 1);
        std::memcpy(errorText, text.data(), length);
        errorText[length] = '\0';
    }
    return number;
}

} // namespace

extern "C" {

QV3_EXPORT const char *qv3ComponentClass()
{
    return qv3::TokenClassId;
}

QV3_EXPORT int qv3CreateInstance(qv3::TokenComponent **component, char *errorText,
                                 std::size_t errorSize)
{
    // The error numbers are 5 for no out-pointer or an unreadable or malformed key, 53 for a
    // missing key file, and 7 when allocation fails.
    if (!component)
        return fail(5, "no place for the component", errorText, errorSize);
    *component = nullptr;
    // If the module path is empty, its parent is empty too, and the key is then looked up as a
    // relative "QV3.key".
    const std::filesystem::path keyPath
        = qv3::currentModulePath().parent_path() / qv3::TokenKey::FileName;
    std::error_code code;
    if (!std::filesystem::exists(keyPath, code))
        return fail(53, "the key file " + keyPath.u8string() + " is missing", errorText,
                    errorSize);
    std::string error;
    const auto key = qv3::TokenKey::readFile(keyPath, error);
    if (!key)
        return fail(5, error, errorText, errorSize);
    *component = new (std::nothrow) QV3Token(*key);
    return *component ? 0 : fail(7, "out of memory", errorText, errorSize);
}
}
