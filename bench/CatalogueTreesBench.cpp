/*
 * Times how long the catalogue trees take to fill visible tree widgets from catalogue files,
 * against a floor that inserts the same nodes into the same widget directly. TreesWindow writes a
 * large archive and a short recent catalogue into a temporary folder and builds the program's
 * pieces around a shown window. ArchiveTree first reads the archive once through a second
 * CatalogueTrees into a ForestSink to capture its nodes. Each iteration then times the real build,
 * with EventGapMeter watching the event loop, and then times the floor. The results are reported
 * as ratios.
 */
#include "ThreadClock.h"
#include "catalogue/CatalogueTrees.h"
#include "catalogue/ReportTreeNode.h"
#include "catalogue/ReportTreeSink.h"
#include "catalogue/ui/TreeWidgetSink.h"
#include "mainwindow/StatusStrip.h"
#include "platform/ConnectionState.h"
#include "platform/MessageBox.h"
#include "platform/qt/DiskFiles.h"
#include "platform/qt/EventLoopPump.h"
#include "app/AppState.h"
#include "shell/ErrorTrap.h"
#include "shell/StatusLine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// The archive holds 10,000 days and the recent catalogue 7, each day listing 10 reports out of 40
// kinds, so the archive text carries 100,000 report entries.
constexpr int archiveDays = 10000;
constexpr int recentDays = 7;
constexpr int reportsPerDay = 10;
constexpr int kindCount = 40;

// The kind is padded to two digits: kind 5 gives "r05.asp" and kind 39 gives "r39.asp", so all 40
// names have the same length.
QByteArray reportName(int kind)
{
    return QStringLiteral("r%1.asp").arg(kind, 2, 10, QLatin1Char('0')).toLatin1();
}

// A catalogue of consecutive days, every seventh one free, each with its reports.
QByteArray catalogue(const QDate &firstDay, int days)
{
    // The header line lists every kind as a "name,Report N" pair ended by "||". Each day then
    // follows on a line of its own: the date, an optional W, then its ten report names.
    QByteArray text = "STOCK_ANALYSIS||";
    for (int kind = 0; kind < kindCount; ++kind)
        text += reportName(kind) + ",Report " + QByteArray::number(kind) + "||";
    for (int day = 0; day < days; ++day) {
        text += "\r\n" + firstDay.addDays(day).toString(QStringLiteral("yyyy/MM/dd")).toLatin1();
        if (day % 7 == 6)
            text += "W";
        text += "||";
        // The kind moves with both day and slot. Day 0 takes kinds 0, 3, 6 … 27, day 1 starts at
        // 7, and day 6 starts at 42 mod 40 = 2, so neighbouring days list different reports.
        for (int report = 0; report < reportsPerDay; ++report)
            text += reportName((day * 7 + report * 3) % kindCount) + "||";
    }
    return text;
}

class AlwaysOnline : public ConnectionState
{
public:
    bool isConnected() const override { return true; }
};

// Answers every message box with Ok at once, so an error that the trees report never waits on a
// dialog during a run.
class NoMessages : public MessageBox
{
public:
    int show(const QString &, const QString &, Buttons, Icon) override { return Ok; }
};

// Keeps the nodes a builder makes, so that the floor can insert the very same ones.
class ForestSink : public ReportTreeSink
{
public:
    void clear() override { forest.clear(); }
    // Level 0 appends a root. Level n walks n steps down through the last node of each list, so
    // level 2 lands in forest.last().Children.last().Children. The builder must add a parent
    // before any of its children.
    void addNode(int level, const ReportTreeNode &node) override
    {
        QList<ReportTreeNode> *siblings = &forest;
        for (int depth = 0; depth < level; ++depth)
            siblings = &siblings->last().Children;
        siblings->append(node);
    }

    QList<ReportTreeNode> forest;
};

// The longest time between two rounds of event processing, seen by a timer that is due at
// every round.
class EventGapMeter
{
public:
    EventGapMeter()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    // start resets the clock and the reference point but keeps m_longest, so longestMs reports the
    // longest gap over every run since construction.
    void start()
    {
        m_clock.start();
        m_last = 0;
        // An interval of 0 makes the timer fire once per round of event processing, so the time
        // between ticks is how long one round was blocked.
        m_timer.start(0);
    }
    void stop()
    {
        // The final tick covers the stretch from the last round up to stop, so work that never
        // returns to the loop still counts.
        tick();
        m_timer.stop();
    }
    double longestMs() const { return double(m_longest) / 1e6; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// The program's pieces around a shown window with both trees and the status strip, reading
// catalogue files from a folder of their own.
struct TreesWindow
{
    TreesWindow()
    {
        state.applicationFolder = folder.path();
        files.write(folder.filePath(QStringLiteral("TreeViewArchive.txt")),
                    catalogue(QDate(1990, 1, 1), archiveDays));
        files.write(folder.filePath(QStringLiteral("TreeViewLast7Days.txt")),
                    catalogue(QDate(2026, 12, 6), recentDays));
        auto *column = new QVBoxLayout(&window);
        auto *trees = new QHBoxLayout;
        trees->addWidget(recentTree);
        trees->addWidget(archiveTree);
        column->addLayout(trees);
        column->addWidget(strip);
        strip->initLabels();
        strip->SetProgressBarColours(QColor(0xFF, 0x79, 0x01), QColor(0x4C, 0x4C, 0x4C));
        status.attachView(strip);
        window.resize(800, 600);
        window.show();
        // Lets the window show and lay out before any timing, so the first measured step does not
        // pay for it.
        QCoreApplication::processEvents();
    }

    // Members are built in declaration order: the folder exists before anything that uses its
    // path, and the trees come last because they take references to the members above.
    QTemporaryDir folder;
    AppState state;
    DiskFiles files;
    EventLoopPump pump;
    AlwaysOnline connection;
    NoMessages messages;
    StatusLine status { connection, messages };
    ErrorTrap trap { state.lastError, status };
    QWidget window;
    QTreeWidget *recentTree = new QTreeWidget;
    QTreeWidget *archiveTree = new QTreeWidget;
    StatusStrip *strip = new StatusStrip;
    TreeWidgetSink recentSink { recentTree };
    TreeWidgetSink archiveSink { archiveTree };
    CatalogueTrees trees {
        state.reportKinds, LocalPaths(folder.path()), files, pump, status, trap, *strip, recentSink,
        archiveSink
    };
};

// The wall and processor time of one step.
struct StepTime
{
    double wall = 0;
    double processor = 0;
};

// Returns wall seconds and this thread's processor seconds. Because processEvents runs inside the
// timing, events that the step posted count toward it; 1,500,000,000 ns of wall time gives 1.5.
template<typename Step> StepTime timed(Step &&step)
{
    QElapsedTimer wall;
    wall.start();
    const double processorStart = threadSeconds();
    step();
    QCoreApplication::processEvents();
    return { double(wall.nsecsElapsed()) / 1e9, threadSeconds() - processorStart };
}

// Depth-first, and each item is attached to its parent before its own children are built. An
// ImageKey with no entry in imgNode gets an empty QIcon.
void insertDirectly(QTreeWidgetItem *parent, const QList<ReportTreeNode> &nodes,
                    const QHash<QString, QIcon> &imgNode)
{
    for (const ReportTreeNode &node : nodes) {
        auto *item = new QTreeWidgetItem(QStringList(node.Text));
        item->setIcon(0, imgNode.value(node.ImageKey));
        parent->addChild(item);
        insertDirectly(item, node.Children, imgNode);
    }
}

// Counts nodes at every depth: two roots with three children each give 2 + 3 + 3 = 8.
int nodeCount(const QList<ReportTreeNode> &nodes)
{
    int count = int(nodes.size());
    for (const ReportTreeNode &node : nodes)
        count += nodeCount(node.Children);
    return count;
}

void failOnError(benchmark::State &run, const TreesWindow &w)
{
    if (!w.state.lastError.LastErrorRoutine.isEmpty())
        run.SkipWithError(qPrintable(w.state.lastError.LastErrorRoutine));
}

// The archive of 10,000 days against the floor: the same nodes put straight into the same
// widget, one by one as a visible tree must get them, with no reading and no waits.
void ArchiveTree(benchmark::State &run)
{
    TreesWindow w;
    // A second CatalogueTrees over the same folder sends its archive into captured and its recent
    // tree into unusedRecent. The floor thus gets exactly the nodes the builder makes, without
    // touching the window's widgets.
    ForestSink captured;
    ForestSink unusedRecent;
    CatalogueTrees capture(w.state.reportKinds, LocalPaths(w.folder.path()), w.files, w.pump,
                           w.status, w.trap, *w.strip, unusedRecent, captured);
    capture.ReadInArchiveMenu();
    QHash<QString, QIcon> imgNode;
    for (const QString &key : { ImgNode::BlueFolder, ImgNode::Note, ImgNode::RedFolder })
        imgNode.insert(key, QIcon(QStringLiteral(":/icons/%1.svg").arg(key)));

    EventGapMeter gaps;
    StepTime builds;
    StepTime floors;
    for (auto _ : run) {
        gaps.start();
        const StepTime build = timed([&] { w.trees.ReadInArchiveMenu(); });
        gaps.stop();
        const StepTime floor = timed([&] {
            w.archiveTree->clear();
            insertDirectly(w.archiveTree->invisibleRootItem(), captured.forest, imgNode);
        });
        // With UseManualTime the reported time is the build's wall time alone. The floor appears
        // only through floor_ms and the ratios.
        run.SetIterationTime(build.wall);
        builds.wall += build.wall;
        builds.processor += build.processor;
        floors.wall += floor.wall;
        floors.processor += floor.processor;
    }
    failOnError(run, w);
    const double iterations = double(run.iterations());
    run.counters["floor_ms"] = benchmark::Counter(floors.wall * 1e3 / iterations);
    // A ratio above 1 means the build is slower than the floor: 300 ms of building against 100 ms
    // of floor gives 3.
    run.counters["ratio_wall"] = benchmark::Counter(builds.wall / floors.wall);
    run.counters["ratio_cpu"] = benchmark::Counter(builds.processor / floors.processor);
    run.counters["longest_gap_ms"] = benchmark::Counter(gaps.longestMs());
    run.counters["nodes"] = benchmark::Counter(double(nodeCount(captured.forest)));
}
BENCHMARK(ArchiveTree)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The recent tree of seven days, for reference.
void RecentTree(benchmark::State &run)
{
    TreesWindow w;
    for (auto _ : run)
        timed([&] { w.trees.ReadIn7DayMenu(); });
    failOnError(run, w);
}
BENCHMARK(RecentTree)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless one is already set, so the widgets need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
