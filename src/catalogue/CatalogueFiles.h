#pragma once

#include <QString>

// The local copies of the two catalogue files, kept in the application folder under the names
// they have on the service.
namespace CatalogueFiles {

inline const QString recentName = QStringLiteral("TreeViewLast7Days.txt");
inline const QString archiveName = QStringLiteral("TreeViewArchive.txt");

inline QString localPath(const QString &applicationFolder, const QString &name)
{
    return applicationFolder + QLatin1Char('/') + name;
}

} // namespace CatalogueFiles
