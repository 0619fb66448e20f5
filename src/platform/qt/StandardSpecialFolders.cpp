/*
 * Answers each special folder by creating its path when needed and returning it cleaned with
 * native separators, or a status when the path is empty or cannot be made.
 */
#include "platform/qt/StandardSpecialFolders.h"

#include "platform/ProgramIdentity.h"

#include <QDir>
#include <QStandardPaths>

namespace {

SpecialFolders::Answer created(const QString &path)
{
    if (path.isEmpty())
        return { SpecialFolders::Status::InvalidFolder, QString() };
    if (!QDir().mkpath(path))
        return { SpecialFolders::Status::DoesNotExist, QString() };
    return { SpecialFolders::Status::Ok, QDir::toNativeSeparators(QDir::cleanPath(path)) };
}

} // namespace

SpecialFolders::Answer StandardSpecialFolders::systemFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty base goes to created unchanged, so the answer is InvalidFolder rather than a
    // relative path built from the names.
    if (data.isEmpty())
        return created(data);
    return created(data + QLatin1Char('/') + QLatin1String(ProgramIdentity::OrganisationName)
                   + QLatin1Char('/') + QLatin1String(ProgramIdentity::ProgramName)
                   + QStringLiteral("/components"));
}

SpecialFolders::Answer StandardSpecialFolders::documentsFolder()
{
    return created(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}
