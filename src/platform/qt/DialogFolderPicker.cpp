/*
 * Shows the toolkit's folder dialog over the active window and returns the chosen path with native
 * separators.
 */
#include "platform/qt/DialogFolderPicker.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

QString DialogFolderPicker::pickFolder(const QString &title)
{
    const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), title);
    return QDir::toNativeSeparators(folder);
}
