#pragma once

#include "catalogue/ReportId.h"

#include <QString>
#include <QTreeWidgetItem>

class ReportMarks;
struct ReportTreeNode;

// A node of a report tree in a tree widget. What a screen reader hears for it, and whether it
// shows bold, is made when asked, from the texts shown and the read marks, so building a large
// tree stores nothing more than its texts, pictures and report.
class ReportTreeItem : public QTreeWidgetItem
{
public:
    ReportTreeItem(const ReportTreeNode &node, const QIcon &picture, const ReportMarks &marks);

    const ReportId &report() const { return m_report; }

    // Qt::AccessibleTextRole of column 0 answers the node's spoken text; Qt::ToolTipRole its whole
    // text while the tree is too narrow to show it; Qt::AccessibleDescriptionRole "Unread" for an
    // unread report; Qt::FontRole a bold font for an unread report and for the day above it while
    // it holds one; everything else as stored.
    QVariant data(int column, int role) const override;

private:
    // Whether the tree shows the text cut, as the style lays out its picture and text.
    bool textCut() const;

    bool unread() const;
    bool holdsUnread() const;

    const QString m_imageKey;
    const ReportId m_report;
    const ReportMarks &m_marks;
};
