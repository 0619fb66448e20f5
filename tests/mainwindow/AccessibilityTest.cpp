/*
 * Builds the program's real windows over fakes and reads them through Qt's accessibility
 * interfaces. It checks the role, name, description and label relation that each control exports.
 * A recursive walk flattens a window's interface tree into a list. Small search helpers then look
 * for one role and name, or list focusable controls with no name. Other tests drive the trees and
 * dialogs from the keyboard and compare what they open or save with the mouse's result.
 */
#include "ShownProgram.h"
#include "shell/LocalPaths.h"
#include "sync/ui/MSNPopup.h"
#include "update/ui/NewVersionProgressBar.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

// What a screen reader finds in the program's windows: the accessibility tree Qt exports to the
// desktop's accessibility bus, read from the real windows over fakes.
namespace {

// A copy of what one interface reports, so the list outlives the interfaces it was read from.
struct Node
{
    QAccessible::Role role;
    QString name;
    QString description;
    QAccessible::State state;
};

void collect(QAccessibleInterface *node, QList<Node> &into, int depth = 0)
{
    // Null or invalid interfaces are skipped, and the walk stops below depth 40. Parents are
    // appended before their children.
    if (!node || !node->isValid() || depth > 40)
        return;
    into.append({ node->role(), node->text(QAccessible::Name), node->text(QAccessible::Description),
                  node->state() });
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), into, depth + 1);
}

// Everything a screen reader can reach from the window down.
QList<Node> accessibleTree(QWidget *window)
{
    QList<Node> nodes;
    collect(QAccessible::queryAccessibleInterface(window), nodes);
    return nodes;
}

// Returns the first node whose role matches and whose name is exactly equal. The pointer points
// into the list, so it is only usable while that list lives.
const Node *find(const QList<Node> &nodes, QAccessible::Role role, const QString &name)
{
    for (const Node &n : nodes) {
        if (n.role == role && n.name == name)
            return &n;
    }
    return nullptr;
}

bool has(const QList<Node> &nodes, QAccessible::Role role, const QString &name)
{
    return find(nodes, role, name) != nullptr;
}

// The controls of the window that take the keyboard focus but that a screen reader could only
// call by their kind.
QStringList focusableWithoutName(QWidget *window)
{
    QStringList unnamed;
    for (const Node &n : accessibleTree(window)) {
        // Names made only of spaces count as empty. Hidden controls are left out even when they
        // could take focus.
        if (n.state.focusable && !n.state.invisible && n.name.trimmed().isEmpty())
            unnamed << QString::number(n.role, 16);
    }
    return unnamed;
}

TEST(Accessibility, MainWindowNamesItsPanesButtonsAndReports)
{
    ShownProgram p;
    // Both trees must be filled first. Expanding them lets their nested items show up in the walk.
    ASSERT_TRUE(p.treesFilled());
    p.tree("TViewRecent")->expandAll();
    p.tree("TViewArchive")->expandAll();

    const QList<Node> nodes = accessibleTree(&p.main());
    EXPECT_TRUE(has(nodes, QAccessible::Tree, QStringLiteral("Recent Reports")));
    EXPECT_TRUE(has(nodes, QAccessible::Tree, QStringLiteral("Archives")));
    EXPECT_TRUE(has(nodes, QAccessible::ColumnHeader, QStringLiteral("Recent Reports")));
    EXPECT_TRUE(has(nodes, QAccessible::Client, QStringLiteral("Reader")));
    // The picture buttons are buttons to a screen reader, named by their tool tips.
    EXPECT_TRUE(has(nodes, QAccessible::Button, QStringLiteral("Print this report")));
    EXPECT_TRUE(has(nodes, QAccessible::Button, QStringLiteral("Read in full screen")));
    // A report is read with its day; days and folders as shown.
    EXPECT_TRUE(
        has(nodes, QAccessible::TreeItem, QStringLiteral("Title B, Friday 05 November, 2004")));
    EXPECT_TRUE(
        has(nodes, QAccessible::TreeItem, QStringLiteral("Title A, Friday 29 October, 2004")));
    EXPECT_TRUE(has(nodes, QAccessible::TreeItem, QStringLiteral("Friday 05 November, 2004")));
    EXPECT_TRUE(has(nodes, QAccessible::TreeItem, QStringLiteral("October")));
    // The menu bar's commands keep their mnemonics.
    EXPECT_TRUE(has(nodes, QAccessible::MenuItem, QStringLiteral("File")));

    // An empty list means every focusable control has a name. The error window must not have
    // opened during the test.
    EXPECT_EQ(focusableWithoutName(&p.main()), QStringList());
    EXPECT_EQ(p.errorWindow.opened, 0);
}

// Enter and Return on a report open it through the same path as a click, and on no node they do
// nothing.
TEST(Accessibility, EnterOnATreeNodeOpensTheReportAsAClickDoes)
{
    ShownProgram p;
    ASSERT_TRUE(p.treesFilled());
    p.main().activateWindow();
    // Key clicks reach the tree only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.main()));
    for (const char *name : { "TViewRecent", "TViewArchive" }) {
        SCOPED_TRACE(name);
        QTreeWidget *tree = p.tree(name);
        tree->expandAll();
        // Takes the last top-level item and follows first children down to a leaf, which must be
        // the report "Title A".
        QTreeWidgetItem *report = tree->topLevelItem(tree->topLevelItemCount() - 1);
        while (report->childCount() > 0)
            report = report->child(0);
        ASSERT_EQ(report->text(0), QStringLiteral("Title A"));

        p.browser.navigations.clear();
        // A click at the centre of the item's rectangle must bring exactly one navigation. That
        // address becomes the reference for the keys.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(report).center());
        ASSERT_EQ(p.browser.navigations.size(), 1);
        const QString clicked = p.browser.navigations[0];
        EXPECT_TRUE(clicked.contains(QStringLiteral("a.asp"))) << clicked.toStdString();

        tree->setFocus();
        for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
            p.browser.navigations.clear();
            tree->setCurrentItem(report);
            // Enter is sent with the keypad modifier, as the keypad key arrives.
            QTest::keyClick(tree, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_EQ(p.browser.navigations, QStringList(clicked)) << key;
        }

        p.browser.navigations.clear();
        // With no current item, Return must navigate nowhere.
        tree->setCurrentItem(nullptr);
        QTest::keyClick(tree, Qt::Key_Return);
        EXPECT_TRUE(p.browser.navigations.isEmpty());
    }
    EXPECT_EQ(p.errorWindow.opened, 0);
}

TEST(Accessibility, OptionsAndAccountDialogsNameEveryControl)
{
    ShownProgram p;
    // The dialog is found among the main window's children by its object name after the action is
    // triggered.
    p.main().findChild<QAction *>("Options")->trigger();
    auto *options = p.main().findChild<QDialog *>("OptionsForm");
    ASSERT_TRUE(options && options->isVisible());
    const QList<Node> nodes = accessibleTree(options);
    EXPECT_TRUE(has(nodes, QAccessible::Dialog, QStringLiteral("Orvane Options")));
    EXPECT_TRUE(has(nodes, QAccessible::RadioButton, QStringLiteral("View articles as PDF")));
    EXPECT_TRUE(has(nodes, QAccessible::CheckBox,
                    QStringLiteral("Play a sound when new report is available")));
    // Controls without a caption of their own are named by the label beside them, and each
    // control carries the description the help box shows for it.
    const Node *slider
        = find(nodes, QAccessible::Slider, QStringLiteral("Check new reports every:"));
    ASSERT_NE(slider, nullptr);
    EXPECT_FALSE(slider->description.isEmpty());
    // The slider's description is the same text the help label shows.
    EXPECT_EQ(slider->description, options->findChild<QLabel *>("delaytimelabel")->text());
    EXPECT_TRUE(has(nodes, QAccessible::EditableText, QStringLiteral("Download PDF files to:")));
    EXPECT_TRUE(has(nodes, QAccessible::Button, QStringLiteral("Browse For Folder")));
    EXPECT_EQ(find(nodes, QAccessible::Button, QStringLiteral("OK"))->description,
              QStringLiteral("Saves your current choices and closes this window."));
    EXPECT_EQ(focusableWithoutName(options), QStringList());

    // The help box follows the keyboard as it follows the mouse.
    QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(options->findChild<QWidget *>("ChkDownloadPDF"), &tabbedIn);
    EXPECT_TRUE(options->findChild<QLabel *>("DescriptionTextBox")
                    ->text()
                    .startsWith(QStringLiteral("If this option is enabled, Orvane will "
                                               "automatically download PDFs")));

    p.main().findChild<QAction *>("User")->trigger();
    auto *settings = p.main().findChild<QDialog *>("UserSettings");
    ASSERT_TRUE(settings);
    const QList<Node> account = accessibleTree(settings);
    EXPECT_TRUE(has(account, QAccessible::EditableText, QStringLiteral("* Email:")));
    EXPECT_TRUE(has(account, QAccessible::EditableText, QStringLiteral("* Password:")));
    EXPECT_TRUE(has(account, QAccessible::Button, QStringLiteral("Lost Password?")));
    EXPECT_EQ(focusableWithoutName(settings), QStringList());
}

// Tab reaches OK from the first option and Space presses it, as Escape closes the About box.
TEST(Accessibility, OptionsAndAboutCompleteFromTheKeyboard)
{
    ShownProgram p;
    p.main().findChild<QAction *>("Options")->trigger();
    auto *options = p.main().findChild<QDialog *>("OptionsForm");
    ASSERT_TRUE(options);
    // The folder above the typed path is added to the fake file system.
    p.fake.files.folders.insert(QStringLiteral("/srv"));
    options->findChild<QLineEdit *>("TxtDownloadPath")->setText(QStringLiteral("/srv/reports"));
    options->findChild<QWidget *>("OptViewAsHTML")->setFocus();
    QWidget *ok = options->findChild<QWidget *>("SaveCommand");
    // At most 20 presses of Tab, stopping as soon as OK has focus. The assertion after the loop
    // then fails rather than looping on.
    for (int tabs = 0; tabs < 20 && options->focusWidget() != ok; ++tabs)
        QTest::keyClick(options->focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(options->focusWidget(), ok);
    // Space presses the focused OK button. The dialog then closes and the typed path is found in
    // the preferences.
    QTest::keyClick(ok, Qt::Key_Space);
    EXPECT_FALSE(options->isVisible());
    EXPECT_EQ(p.state.preferences.PDFDownloadPath, QStringLiteral("/srv/reports"));

    p.main().findChild<QAction *>("AboutOrvane")->trigger();
    // The QPointer becomes null if the About box is deleted, so the final check accepts either
    // deleted or hidden.
    QPointer<QWidget> about;
    // The About box is looked for among the top-level widgets by object name and visibility.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QStringLiteral("About") && top->isVisible())
            about = top;
    }
    ASSERT_FALSE(about.isNull());
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_TRUE(about.isNull() || !about->isVisible());
}

TEST(Accessibility, PopupIsANotificationWithItsText)
{
    ShellFixture f;
    // The popup is created without a parent and deleted at the end of the test.
    auto *popup = new MSNPopup(f.trap, [] {});
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(popup);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->role(), QAccessible::Notification);
    EXPECT_EQ(shown->text(QAccessible::Name), QStringLiteral("Orvane PopUp"));
    EXPECT_EQ(shown->text(QAccessible::Description),
              QStringLiteral("You've got new articles. Click here to read"));
    delete popup;
}

TEST(Accessibility, DownloadWindowReadsEachValueWithItsCaption)
{
    ShellFixture f;
    // The window is built on the stack from the fixture's fakes, with no parent.
    NewVersionProgressBar window(f.state.flags, f.state.preferences, LocalPaths(ShownProgram::folder),
                                 f.fake.files, f.fake.messages, f.fake.launcher, f.fake.settings,
                                 f.trap, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name),
              QStringLiteral("Software Update"));

    auto *bar = window.findChild<QProgressBar *>("picDownloadProgress");
    // The value set here is read back through the bar's value interface.
    bar->setValue(42);
    QAccessibleInterface *progress = QAccessible::queryAccessibleInterface(bar);
    EXPECT_EQ(progress->text(QAccessible::Name), QStringLiteral("Download progress"));
    EXPECT_EQ(progress->valueInterface()->currentValue().toInt(), 42);

    const struct
    {
        const char *value;
        const char *caption;
    } values[] = { { "lblSpeed", "Connection/Download Speed:" },
                   { "lblRecieve", "Recieved Size:" },
                   { "lblSize", "Total Size:" },
                   { "lblRemaining", "Time Remaining:" },
                   { "lblElapsed", "Elapsed Time:" } };
    for (const auto &v : values) {
        SCOPED_TRACE(v.value);
        auto *label = window.findChild<QLabel *>(v.value);
        // The same text is set on every label, so its name must equal that text.
        label->setText(QStringLiteral("00:00:12"));
        QAccessibleInterface *value = QAccessible::queryAccessibleInterface(label);
        EXPECT_EQ(value->text(QAccessible::Name), QStringLiteral("00:00:12"));
        const auto labelledBy = value->relations(QAccessible::Label);
        // Each value label must have exactly one Label relation, whose name is its caption.
        ASSERT_EQ(labelledBy.size(), 1);
        EXPECT_EQ(labelledBy[0].first->text(QAccessible::Name), QString::fromLatin1(v.caption));
    }
}

} // namespace
