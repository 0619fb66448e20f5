// Reads arbitrary bytes as the version file, the way the update check does: the first line's
// fields, the publisher's signature over them, and the offered version's comparison with this
// program's. The seed "signed-offer" carries a valid signature by the key below, whose private
// half was thrown away once the seed was signed. A malformed version is a run-time error;
// anything else (a crash, undefined behaviour, another exception) is a finding.

#include "shell/RuntimeError.h"
#include "update/VersionNumber.h"
#include "update/VersionOffer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QList<QByteArray> trustedKeys { "TAb/TeCUNEVgYYKdWfitXOoGPFzcQ7O5fqKsNQxjrp0=" };
    const VersionOffer offer = VersionOffer::fromFileContent(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    const bool isSigned = offer.isSignedBy(trustedKeys);
    // A signature vouches for the line as it stands, and only for a line of four fields.
    if (isSigned && offer.line.count("||") != 3)
        __builtin_trap();
    if (VersionNumber::isReadable(offer.version)) {
        try {
            VersionNumber::isNewer(offer.version, QStringLiteral("1.10.1001"));
        } catch (const RuntimeError &) {
            // A readable version compares without failing.
            __builtin_trap();
        }
    }
    return 0;
}
