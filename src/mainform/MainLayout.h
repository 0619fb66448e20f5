#pragma once

#include <QString>

#include <array>

// The placement of the main window's controls, in twips. The window's measures W and H are
// those of the whole window, frame included; positions are inside its client area.
class MainLayout
{
public:
    enum Control {
        PTopLeftRecentReportsMenu,
        PTopRecentReportsMenu,
        PTopRightRecentReportsMenu,
        PLeftRecentReportsMenu,
        PRightRecentReportsMenu,
        PBottomRecentReportsMenu,
        TViewRecent,
        PTopLeftArchiveReportsMenu,
        PTopArchiveReportsMenu,
        PTopRightArchiveReportsMenu,
        PLeftArchiveReportsMenu,
        PRightArchiveReportsMenu,
        PBottomArchiveReportsMenu,
        TViewArchive,
        PTopLeftMainBrowser,
        PTopMainBrowser,
        PTopRightMainBrowser,
        PLeftMainBrowser,
        PRightMainBrowser,
        PBottomMainBrowser,
        PBottomLeftMainBrowser,
        PBottomRightMainBrowser,
        MainBrowser,
        MainBrowserPrintButton,
        MainBrowserMaximiseButton,
        MainBrowserNormaliseButton,
        Picture2,
        OrvaneFooterLogo,
        // Inside the status strip.
        pbUpdateArchive,
        lblStatus,
        lblStatus2,
        Line1,
        ControlCount
    };

    struct Geometry
    {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        bool visible = true;
    };

    // Design sizes, placed as the normal layout places them in a window of the design size.
    MainLayout();

    static QString name(Control control);

    Geometry &operator[](Control control) { return m_controls[control]; }
    const Geometry &operator[](Control control) const { return m_controls[control]; }

    // The three panes; a direction at or below its threshold (W 5000, H 8000) stays as it was.
    void layOutNormal(int windowWidth, int windowHeight);
    // The reading pane fills the window and the two tree panes are hidden.
    void maximiseBrowser(int windowWidth, int windowHeight);
    // Shows the twelve frame boxes of the two tree panes and both trees again.
    void showTreePanes();

private:
    void setTreePanesVisible(bool visible);

    std::array<Geometry, ControlCount> m_controls;
};
