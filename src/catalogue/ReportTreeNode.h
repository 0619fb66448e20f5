#pragma once

#include "catalogue/ReportId.h"

#include <QList>
#include <QString>

// One entry of a report tree. Nodes carry their text and picture, and a report its identity, by
// which its read mark is found; whoever needs more reads it back from the texts.
struct ReportTreeNode
{
    QString Text;
    // A key of the image list imgNode (ImgNode below).
    QString ImageKey;
    QList<ReportTreeNode> Children;
    // Only a report's node has a valid one.
    ReportId Report = {};
};

inline bool operator==(const ReportTreeNode &a, const ReportTreeNode &b)
{
    return a.Text == b.Text && a.ImageKey == b.ImageKey && a.Children == b.Children;
}

// The keys of the image list both trees share.
namespace ImgNode {
// A day of regular reports, and the year and month folders of the archive.
inline const QString BlueFolder = QStringLiteral("bluefolder");
// A report.
inline const QString Note = QStringLiteral("note");
// A day of free reports, and the stock-analysis entry.
inline const QString RedFolder = QStringLiteral("redfolder");
} // namespace ImgNode
