/*
 * Gets a token from the qv3 component, turning a failed creation or a thrown exception into an
 * error number and description in the result.
 */
#include "platform/qt/Qv3TokenComponents.h"

#include "qv3/ComponentFactory.h"

#include <stdexcept>

namespace {

// Set for any exception the component throws; a creation failure passes on the factory's own
// number and text instead.
constexpr int invalidProcedureCall = 5;

} // namespace

TokenComponents::Result Qv3TokenComponents::GetEncryptedString(const QString &first,
                                                               const QString &second)
{
    Result result;
    qv3::ComponentCreation creation = qv3::createComponent();
    if (!creation.component) {
        result.errorNumber = creation.errorNumber;
        result.errorDescription = QString::fromStdString(creation.errorDescription);
        return result;
    }
    try {
        result.token = QString::fromStdString(
            creation.component->GetEncryptedString(first.toStdString(), second.toStdString()));
    } catch (const std::exception &error) {
        result.errorNumber = invalidProcedureCall;
        result.errorDescription = QString::fromLocal8Bit(error.what());
    }
    return result;
}
