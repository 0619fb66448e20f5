#include "catalogue/ReportMarks.h"

#include "platform/LocalFiles.h"

namespace {

// Far more than the marks of a week of reports.
constexpr qint64 marksSizeLimit = 1024 * 1024;

} // namespace

ReportMarks::ReportMarks(LocalFiles &files, QString path)
    : m_files(files)
    , m_path(std::move(path))
    , m_marks(ReadMarks::fromText(m_files.read(m_path, marksSizeLimit).value_or(QByteArray())))
{
}

void ReportMarks::catalogueRead(ReadMarks::Catalogue which, const QList<ReportId> &reports)
{
    keep(m_marks.catalogueRead(which, reports));
}

void ReportMarks::markRead(const ReportId &report)
{
    keep(m_marks.markRead(report));
}

void ReportMarks::markUnread(const ReportId &report)
{
    keep(m_marks.markUnread(report));
}

void ReportMarks::markAllRead()
{
    keep(m_marks.markAllRead());
}

// A file that cannot be written leaves the marks of this run as they are: they are a
// convenience, and the next change tries again.
void ReportMarks::keep(bool changed)
{
    if (!changed)
        return;
    m_files.write(m_path, m_marks.toText());
    Q_EMIT this->changed();
}
