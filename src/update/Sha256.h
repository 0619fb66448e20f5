#pragma once

#include <QByteArray>
#include <memory>

struct evp_md_ctx_st;

// SHA-256 of data given piece by piece, through the system's crypto library, which uses the
// processor's hashing instructions where it has them: an installer of hundreds of megabytes is
// hashed as it arrives without holding up the download.
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void addData(const QByteArray &data);
    // The digest of everything added since the start or the last reset, in lower-case
    // hexadecimal; then the hash starts over.
    QByteArray hexResult();
    void reset();

private:
    struct Free
    {
        void operator()(evp_md_ctx_st *context) const;
    };
    std::unique_ptr<evp_md_ctx_st, Free> m_context;
};
