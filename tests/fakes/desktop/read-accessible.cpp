// Prints the texts of a running program's window as assistive technology reads them, through the
// accessibility bus (AT-SPI), so that a test checks what the user reads, not only the title.
//
// Usage: read-accessible PROGRAM WINDOW
// PROGRAM is the program's accessible name (its application name), WINDOW the title of one of its
// windows or dialogs. Prints the text of each label in the window, depth first, each followed by
// a line break. The exit status is 0 once the window was read, 1 when no such window was found,
// 2 without the bus.
#include "AccessibleTree.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

using namespace AccessibleTree;

void printLabels(const QDBusConnection &bus, const Node &node, QTextStream &out)
{
    for (const Node &child : childrenOf(bus, node)) {
        if (roleOf(bus, child) == QLatin1String("label"))
            out << nameOf(bus, child) << '\n';
        printLabels(bus, child, out);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: read-accessible PROGRAM WINDOW" << Qt::endl;
        return 2;
    }
    const std::optional<QDBusConnection> bus = connectToBus();
    if (!bus)
        return 2;
    QTextStream out(stdout);
    for (const Node &program : programsNamed(*bus, arguments.at(1))) {
        for (const Node &window : childrenOf(*bus, program)) {
            if (nameOf(*bus, window) == arguments.at(2)) {
                printLabels(*bus, window, out);
                return 0;
            }
        }
    }
    return 1;
}
