/*
 * Hashes through one OpenSSL digest context, owned by a unique pointer whose deleter frees it. The
 * constructor creates and initialises the context, addData feeds it bytes, and hexResult finalises
 * it.
 */
#include "update/Sha256.h"

#include <new>
#include <openssl/evp.h>
#include <stdexcept>

void Sha256::Free::operator()(evp_md_ctx_st *context) const
{
    EVP_MD_CTX_free(context);
}

Sha256::Sha256()
    : m_context(EVP_MD_CTX_new())
{
    if (!m_context)
        throw std::bad_alloc();
    reset();
}

Sha256::~Sha256() = default;

void Sha256::addData(const QByteArray &data)
{
    EVP_DigestUpdate(m_context.get(), data.constData(), std::size_t(data.size()));
}

QByteArray Sha256::hexResult()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_context.get(), digest, &length);
    // Finalising leaves the context spent: it is set up again so the next input starts a fresh
    // hash.
    reset();
    return QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
}

void Sha256::reset()
{
    if (EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
}
