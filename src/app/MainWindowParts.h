#pragma once

class Browser;
class MainFormView;
class ReportTreeSink;
class StatusView;

// The parts of the main window that the program's logic draws on.
struct MainWindowParts
{
    MainFormView &view;
    StatusView &statusStrip;
    ReportTreeSink &recentTree;
    ReportTreeSink &archiveTree;
    Browser &readingPane;
};
