// Presses a menu item or a button of a running program the way assistive technology does,
// through the accessibility bus (AT-SPI), for tests on a display that takes no input from them.
//
// Usage: press-accessible PROGRAM CONTROL
// PROGRAM is the program's accessible name (its application name), CONTROL the item's or the
// button's caption without its mnemonic. Only the program's windows, dialogs, menus and the
// panels that hold buttons are searched. The exit status is 0 once the control was pressed, 1
// when no such control was found, 2 without the bus.
#include "AccessibleTree.h"

#include <QCoreApplication>
#include <QSet>
#include <QTextStream>

namespace {

using namespace AccessibleTree;

bool pressable(const QString &role)
{
    return role.endsWith(QLatin1String("menu item")) || role == QLatin1String("push button");
}

// The control under `node`, depth first.
bool press(const QDBusConnection &bus, const Node &node, const QString &control)
{
    static const QSet<QString> containers {
        QStringLiteral("application"), QStringLiteral("frame"),  QStringLiteral("window"),
        QStringLiteral("dialog"),      QStringLiteral("alert"),  QStringLiteral("alert message"),
        QStringLiteral("menu bar"),    QStringLiteral("menu"),   QStringLiteral("popup menu"),
        QStringLiteral("menu item"),   QStringLiteral("filler"), QStringLiteral("panel"),
    };
    for (const Node &child : childrenOf(bus, node)) {
        const QString role = roleOf(bus, child);
        if (pressable(role) && nameOf(bus, child) == control) {
            // A press that opens a modal dialog is answered only once the dialog closes: the
            // answer is not waited for.
            QDBusMessage doAction = QDBusMessage::createMethodCall(
                child.service, child.path, QStringLiteral("org.a11y.atspi.Action"),
                QStringLiteral("DoAction"));
            doAction << 0;
            bus.call(doAction, QDBus::Block, 1000);
            return true;
        }
        if (containers.contains(role) && press(bus, child, control))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: press-accessible PROGRAM CONTROL" << Qt::endl;
        return 2;
    }
    const std::optional<QDBusConnection> bus = connectToBus();
    if (!bus)
        return 2;
    for (const Node &program : programsNamed(*bus, arguments.at(1))) {
        if (press(*bus, program, arguments.at(2)))
            return 0;
    }
    return 1;
}
