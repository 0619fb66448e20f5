/*
 * Turns a catalogue day into the texts and images of its day, month and year nodes, and builds the
 * text a screen reader speaks for a node.
 */
#include "catalogue/ReportNodeTexts.h"

#include "catalogue/CatalogueDay.h"
#include "catalogue/CatalogueFormat.h"
#include "catalogue/ReportTreeNode.h"

#include <QLocale>

namespace ReportNodeTexts {

ReportTreeNode dayNode(const CatalogueDay &day, const QLocale &locale)
{
    // Free days get the red folder whether or not their date field is a calendar date.
    const QString &image = day.IsFree ? ImgNode::RedFolder : ImgNode::BlueFolder;
    if (!day.ReportDate.isValid())
        return {day.DateField, image, {}};
    if (day.IsFree)
        return {freeDayPrefix + locale.toString(day.ReportDate, freeDayPattern) + freeDaySuffix,
                image,
                {}};
    return {locale.toString(day.ReportDate, regularDayPattern), image, {}};
}

ReportTreeNode monthNode(const CatalogueDay &day, const QLocale &locale)
{
    // The first of the month, e.g. "2004/11/01", only checks that the year and month parts make a
    // date; only the month's name is shown.
    const QDate first = readCatalogueDate(day.YearPart + QLatin1Char('/') + day.MonthPart
                                          + QStringLiteral("/01"));
    if (!first.isValid())
        return {day.MonthPart, ImgNode::BlueFolder, {}};
    return {locale.toString(first, QStringLiteral("MMMM")), ImgNode::BlueFolder, {}};
}

ReportTreeNode yearNode(const CatalogueDay &day)
{
    return {day.YearPart, ImgNode::BlueFolder, {}};
}

QString spokenText(const ReportTreeNode &node, const QString &parentText)
{
    // Example: a report under "Friday 05 November, 2004" is read as its title + ", Friday 05
    // November, 2004"; folders are read as shown.
    if (node.ImageKey != ImgNode::Note || parentText.isEmpty())
        return node.Text;
    return node.Text + QStringLiteral(", ") + parentText;
}

} // namespace ReportNodeTexts
