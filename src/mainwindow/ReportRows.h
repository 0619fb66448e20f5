#pragma once

#include "catalogue/ReportId.h"

#include <QObject>

class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class ReportMarks;

// The report rows of both trees as the read marks see them: a row's context menu, from the
// mouse or the menu key, marks its report read or unread; and a report is found, shown and
// opened by its identity.
class ReportRows : public QObject
{
    Q_OBJECT

public:
    ReportRows(QTreeWidget *recent, QTreeWidget *archive, const ReportMarks &marks,
               QObject *parent);

    // Selects the report's row, the recent tree's before the archive's, with its day opened
    // and in view; `open` then opens it as a click would. Nothing when no tree holds it.
    void showReport(const ReportId &report, bool open);

    QMenu *rowMenu() const { return m_rowMenu; }

Q_SIGNALS:
    void markReadRequested(const ReportId &report);
    void markUnreadRequested(const ReportId &report);
    // A row opened as if clicked, in the recent tree or the archive: its text and full path.
    void rowOpened(bool recentTree, const QString &text, const QString &fullPath);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void popUpRowMenu(QTreeWidget *tree, QTreeWidgetItem *item, const QPoint &viewportPos);

    QTreeWidget *m_recent;
    QTreeWidget *m_archive;
    const ReportMarks &m_marks;
    QMenu *m_rowMenu;
    QAction *m_markReadAction;
    QAction *m_markUnreadAction;
    // The report whose row the menu was opened on.
    ReportId m_menuReport;
};
