/*
 * Builds the exceptions that carry a classic error number and its text; the number alone picks the
 * text from a fixed table.
 */
#include "shell/RuntimeError.h"

#include "shell/ErrorNumbers.h"

#include <QDir>
#include <QHash>

RuntimeError::RuntimeError(int number)
    : RuntimeError(number, classicDescription(number))
{
}

// The description also becomes what() of the standard exception, so a handler catching
// std::exception sees the same text.
RuntimeError::RuntimeError(int number, const QString &description)
    : std::runtime_error(description.toStdString())
    , m_number(number)
    , m_description(description)
{
}

QString RuntimeError::classicDescription(int number)
{
    static const QHash<int, QString> texts = {
        {5, QStringLiteral("Invalid procedure call or argument")},
        {6, QStringLiteral("Overflow")},
        {7, QStringLiteral("Out of memory")},
        {9, QStringLiteral("Subscript out of range")},
        {11, QStringLiteral("Division by zero")},
        {13, QStringLiteral("Type mismatch")},
        {52, QStringLiteral("Bad file name or number")},
        {53, QStringLiteral("File not found")},
        {57, QStringLiteral("Device I/O error")},
        {62, QStringLiteral("Input past end of file")},
        {70, QStringLiteral("Permission denied")},
        {75, QStringLiteral("Path/File access error")},
        {76, QStringLiteral("Path not found")},
        {91, QStringLiteral("Object variable or With block variable not set")},
        {429, QStringLiteral("ActiveX component can't create object")},
    };
    // A number missing from the table, such as 999, gets the generic text; 75 gives "Path/File
    // access error".
    return texts.value(number, QStringLiteral("Application-defined or object-defined error"));
}

RuntimeError fileNotWritten(const QString &path)
{
    // On Windows a path of "C:/App/Time.dmf" is named as "C:\App\Time.dmf" in the message.
    return RuntimeError(ErrorNumbers::PathFileAccessError,
                        QStringLiteral("Path/File access error: %1 could not be written")
                            .arg(QDir::toNativeSeparators(path)));
}
