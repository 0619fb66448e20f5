#pragma once

#include <QString>

#include <stdexcept>

// A run-time failure with the classic error number and description, e.g. 13 "Type mismatch".
class RuntimeError : public std::runtime_error
{
public:
    // The description is the classic text for the number.
    explicit RuntimeError(int number);
    RuntimeError(int number, const QString &description);

    int number() const { return m_number; }
    QString description() const { return m_description; }

    static QString classicDescription(int number);

private:
    int m_number;
    QString m_description;
};

// Error 75 for a local file that could not be written, naming the file.
RuntimeError fileNotWritten(const QString &path);
