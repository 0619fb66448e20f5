// The floor of the memory benchmark: a window with a tree and a web view, built with Qt's
// defaults and nothing else, showing the page given as its argument.
#include <QApplication>
#include <QHBoxLayout>
#include <QTreeWidget>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: bare_web_window PAGE");
        return 2;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare web window"));
    auto *layout = new QHBoxLayout(&window);
    auto *tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    for (int day = 1; day <= 7; ++day) {
        auto *node = new QTreeWidgetItem(tree, { QStringLiteral("Day %1").arg(day) });
        for (int report = 1; report <= 10; ++report)
            new QTreeWidgetItem(node, { QStringLiteral("Report %1").arg(report) });
    }
    tree->expandAll();
    layout->addWidget(tree, 1);
    auto *view = new QWebEngineView;
    view->load(QUrl::fromUserInput(QString::fromLocal8Bit(argv[1])));
    layout->addWidget(view, 3);
    window.showMaximized();
    return app.exec();
}
