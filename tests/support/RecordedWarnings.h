#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records what Qt prints while it lives, instead of printing it; one at a time.
class RecordedWarnings
{
public:
    RecordedWarnings()
    {
        s_current = this;
        m_before = qInstallMessageHandler(record);
    }
    ~RecordedWarnings()
    {
        qInstallMessageHandler(m_before);
        s_current = nullptr;
    }
    RecordedWarnings(const RecordedWarnings &) = delete;
    RecordedWarnings &operator=(const RecordedWarnings &) = delete;

    QStringList lines;

private:
    static void record(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (s_current)
            s_current->lines.append(message);
    }

    static inline RecordedWarnings *s_current = nullptr;
    QtMessageHandler m_before;
};
