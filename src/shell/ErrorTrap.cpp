/*
 * Reports errors caught by the trap. report fills the shared ErrorRecord, opens the error window
 * when one is set, and brackets this with Error and Idle on the status line. reportException first
 * turns an exception into a number and a description.
 */
#include "shell/ErrorTrap.h"

#include "shell/ErrorWindowOpener.h"
#include "shell/StatusLine.h"

#include <new>

ErrorTrap::ErrorTrap(ErrorRecord &record, StatusLine &status)
    : m_record(record)
    , m_status(status)
{
}

void ErrorTrap::report(const QString &description, qint32 number, qint32 line, const QString &tag)
{
    // Idle is set only after openErrorWindow returns, so Error shows for as long as that call
    // takes.
    m_status.DisplayStatus(StatusKeyword::Error);
    m_record.LastErrorLine = line;
    m_record.LastErrorDescription = description;
    m_record.LastErrorNumber = number;
    m_record.LastErrorRoutine = tag;
    if (m_window)
        m_window->openErrorWindow();
    m_status.DisplayStatus(StatusKeyword::Idle);
}

void ErrorTrap::reportException(const std::exception &error, qint32 line, const QString &tag)
{
    // Other exceptions get fixed numbers: bad_alloc 7 and out_of_range 9 with the classic texts,
    // and anything else 5 with the exception's own text.
    if (const auto *runtime = dynamic_cast<const RuntimeError *>(&error))
        report(runtime->description(), runtime->number(), line, tag);
    else if (dynamic_cast<const std::bad_alloc *>(&error))
        report(RuntimeError::classicDescription(7), 7, line, tag);
    else if (dynamic_cast<const std::out_of_range *>(&error))
        report(RuntimeError::classicDescription(9), 9, line, tag);
    else
        report(QString::fromLocal8Bit(error.what()), 5, line, tag);
}
