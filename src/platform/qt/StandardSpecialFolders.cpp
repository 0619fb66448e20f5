#include "platform/qt/StandardSpecialFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace {

SpecialFolders::Answer created(const QString &path)
{
    if (path.isEmpty())
        return {SpecialFolders::Status::InvalidFolder, QString()};
    if (!QDir().mkpath(path))
        return {SpecialFolders::Status::DoesNotExist, QString()};
    return {SpecialFolders::Status::Ok, QDir::toNativeSeparators(QDir::cleanPath(path))};
}

} // namespace

SpecialFolders::Answer StandardSpecialFolders::systemFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return created(data.isEmpty() ? data : data + QStringLiteral("/Maravel LLC/Orvane/components"));
}

SpecialFolders::Answer StandardSpecialFolders::documentsFolder()
{
    return created(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}
