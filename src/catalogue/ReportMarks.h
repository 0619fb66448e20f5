#pragma once

#include "catalogue/ReadMarks.h"

#include <QObject>
#include <QString>

class LocalFiles;

// The read marks of this run and their file in the application folder. The file is read once,
// here; a missing, unreadable or garbled one gives no marks, so the next catalogue reading
// counts as a first one and writes a good file. After every change the file is written whole.
class ReportMarks : public QObject
{
    Q_OBJECT

public:
    ReportMarks(LocalFiles &files, QString path);

    const ReadMarks &marks() const { return m_marks; }

    void catalogueRead(ReadMarks::Catalogue which, const QList<ReportId> &reports);
    void markRead(const ReportId &report);
    void markUnread(const ReportId &report);
    void markAllRead();

Q_SIGNALS:
    // The marks changed; whoever shows them looks again.
    void changed();

private:
    void keep(bool changed);

    LocalFiles &m_files;
    const QString m_path;
    ReadMarks m_marks;
};
