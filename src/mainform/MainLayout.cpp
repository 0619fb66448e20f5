/*
 * Holds one geometry per control, seeded from the design table and recomputed in place.
 * layOutNormal places the recent and archive tree panes on the left and the reading pane on the
 * right; maximiseBrowser lets the reading pane fill the window and hides the tree panes. Both read
 * the current widths and heights of the frame boxes, so the sizes in the table drive every
 * position. layOutNormal changes a direction only when the window is above that direction's
 * threshold and never touches visibility, so coming back from maximised also needs showTreePanes.
 */
#include "mainform/MainLayout.h"

namespace {

using C = MainLayout::Control;

// A row of the design table: the control, its name as returned by name, and its width and height.
struct Design
{
    C control;
    const char *name;
    int width;
    int height;
};

// Controls whose size the layout does not set keep these sizes.
const Design designs[] = {
    {C::PTopLeftRecentReportsMenu, "PTopLeftRecentReportsMenu", 180, 330},
    {C::PTopRecentReportsMenu, "PTopRecentReportsMenu", 3150, 330},
    {C::PTopRightRecentReportsMenu, "PTopRightRecentReportsMenu", 255, 330},
    {C::PLeftRecentReportsMenu, "PLeftRecentReportsMenu", 60, 2100},
    {C::PRightRecentReportsMenu, "PRightRecentReportsMenu", 60, 2100},
    {C::PBottomRecentReportsMenu, "PBottomRecentReportsMenu", 3585, 45},
    {C::TViewRecent, "TViewRecent", 3475, 2100},
    {C::PTopLeftArchiveReportsMenu, "PTopLeftArchiveReportsMenu", 180, 330},
    {C::PTopArchiveReportsMenu, "PTopArchiveReportsMenu", 3150, 330},
    {C::PTopRightArchiveReportsMenu, "PTopRightArchiveReportsMenu", 255, 330},
    {C::PLeftArchiveReportsMenu, "PLeftArchiveReportsMenu", 60, 3000},
    {C::PRightArchiveReportsMenu, "PRightArchiveReportsMenu", 60, 3000},
    {C::PBottomArchiveReportsMenu, "PBottomArchiveReportsMenu", 3585, 45},
    {C::TViewArchive, "TViewArchive", 3475, 3000},
    {C::PTopLeftMainBrowser, "PTopLeftMainBrowser", 180, 330},
    {C::PTopMainBrowser, "PTopMainBrowser", 7000, 330},
    {C::PTopRightMainBrowser, "PTopRightMainBrowser", 255, 330},
    {C::PLeftMainBrowser, "PLeftMainBrowser", 60, 5000},
    {C::PRightMainBrowser, "PRightMainBrowser", 60, 5000},
    {C::PBottomMainBrowser, "PBottomMainBrowser", 7000, 45},
    {C::PBottomLeftMainBrowser, "PBottomLeftMainBrowser", 45, 45},
    {C::PBottomRightMainBrowser, "PBottomRightMainBrowser", 45, 45},
    {C::MainBrowser, "MainBrowser", 7000, 5000},
    {C::MainBrowserPrintButton, "MainBrowserPrintButton", 255, 330},
    {C::MainBrowserMaximiseButton, "MainBrowserMaximiseButton", 285, 330},
    {C::MainBrowserNormaliseButton, "MainBrowserNormaliseButton", 285, 330},
    {C::Picture2, "Picture2", 30000, 585},
    {C::OrvaneFooterLogo, "OrvaneFooterLogo", 465, 420},
    {C::pbUpdateArchive, "pbUpdateArchive", 2805, 240},
    {C::lblStatus, "lblStatus", 2805, 225},
    {C::lblStatus2, "lblStatus2", 2805, 225},
    {C::Line1, "Line1", 15, 525},
};

// The twelve frame boxes and the two trees that maximiseBrowser hides and showTreePanes shows
// again.
const C treePanes[] = {
    C::PTopLeftRecentReportsMenu,  C::PTopRecentReportsMenu,       C::PTopRightRecentReportsMenu,
    C::PLeftRecentReportsMenu,     C::PRightRecentReportsMenu,     C::PBottomRecentReportsMenu,
    C::PTopLeftArchiveReportsMenu, C::PTopArchiveReportsMenu,      C::PTopRightArchiveReportsMenu,
    C::PLeftArchiveReportsMenu,    C::PRightArchiveReportsMenu,    C::PBottomArchiveReportsMenu,
    C::TViewRecent,                C::TViewArchive,
};

// The design window, 11205 x 9600 twips.
constexpr int designWidth = 11205;
// Both design measures are above the layout thresholds, so the constructor's call runs both
// branches of layOutNormal.
constexpr int designHeight = 9600;

} // namespace

// Sizes come first because layOutNormal derives positions from them; the tops inside the status
// strip are never set by either layout.
MainLayout::MainLayout()
{
    for (const Design &design : designs) {
        m_controls[design.control].width = design.width;
        m_controls[design.control].height = design.height;
    }
    // Inside the strip, the status line sits above the connection line; the archive bar takes
    // the connection line's place while it is shown.
    m_controls[lblStatus].top = 75;
    // lblStatus2 and pbUpdateArchive share top 300, so the archive bar covers the connection line
    // while it is shown.
    m_controls[lblStatus2].top = 300;
    m_controls[pbUpdateArchive].top = 300;
    m_controls[Line1].top = 30;
    layOutNormal(designWidth, designHeight);
}

QString MainLayout::name(Control control)
{
    // A linear search of the table; ControlCount, which has no row, gives QString().
    for (const Design &design : designs) {
        if (design.control == control)
            return QString::fromLatin1(design.name);
    }
    return QString();
}

void MainLayout::layOutNormal(int W, int H)
{
    auto &c = m_controls;
    const auto w = [&c](Control control) { return c[control].width; };
    const auto h = [&c](Control control) { return c[control].height; };

    const int RTL = w(PTopLeftRecentReportsMenu);
    const int RT = w(PTopRecentReportsMenu);
    const int RTR = w(PTopRightRecentReportsMenu);
    const int ATL = w(PTopLeftArchiveReportsMenu);
    const int AT = w(PTopArchiveReportsMenu);
    const int ATR = w(PTopRightArchiveReportsMenu);
    const int BTL = w(PTopLeftMainBrowser);
    // With the design widths, RTotal is 100 + 180 + 3150 + 255 = 3685, the right edge of the
    // recent pane's title row; ATotal comes out the same.
    const int RTotal = 100 + RTL + RT + RTR;
    const int ATotal = 100 + ATL + AT + ATR;
    // With the design heights: 2290 + 330 + 2100 = 4720, which is 225 below the recent pane's
    // bottom box at 4495.
    const int archiveTop = 2290 + h(PTopRecentReportsMenu) + h(PLeftRecentReportsMenu);

    if (W > 5000) {
        c[PTopLeftRecentReportsMenu].left = 100;
        c[PTopRecentReportsMenu].left = 100 + RTL;
        c[PTopRightRecentReportsMenu].left = 100 + RTL + RT;
        c[PLeftRecentReportsMenu].left = 100;
        // The right box overlaps the title row's end by 50: 3685 − 50 = 3635.
        c[PRightRecentReportsMenu].left = RTotal - 50;
        c[PBottomRecentReportsMenu].left = 100;
        c[PTopLeftArchiveReportsMenu].left = 100;
        c[PTopArchiveReportsMenu].left = 100 + ATL;
        c[PTopRightArchiveReportsMenu].left = 100 + ATL + AT;
        c[PLeftArchiveReportsMenu].left = 100;
        c[PRightArchiveReportsMenu].left = ATotal - 50;
        c[PBottomArchiveReportsMenu].left = 100;
        // The reading pane starts 200 to the right of the recent pane: 3685 + 200 = 3885.
        c[PTopLeftMainBrowser].left = RTotal + 200;
        c[PTopMainBrowser].left = RTotal + 200 + BTL;
        c[PLeftMainBrowser].left = RTotal + 200;
        c[TViewRecent].left = 100 + w(PLeftRecentReportsMenu);
        c[TViewArchive].left = 100 + w(PLeftArchiveReportsMenu);
        // MainBrowser overlaps its left box by 50: 3885 + 60 − 50 = 3895.
        c[MainBrowser].left = c[PLeftMainBrowser].left + w(PLeftMainBrowser) - 50;
        c[Picture2].left = 0;
        c[PBottomMainBrowser].left = c[PLeftMainBrowser].left + w(PLeftMainBrowser) - 20;
        c[PBottomLeftMainBrowser].left = c[PLeftMainBrowser].left;
        // At W 11205: 3685 + 100 + 180 + 11205 − 4385 = 10785.
        c[PTopRightMainBrowser].left = RTotal + 100 + BTL + W - (ATotal + 700);
        // At W 11205: 3895 + 11205 − 4085 − 20 = 10995.
        c[PRightMainBrowser].left = c[MainBrowser].left + W - (ATotal + 400) - 20;
        c[PBottomRightMainBrowser].left = c[PBottomMainBrowser].left + W - (ATotal + 400) - 40;
        // The three buttons hang leftward from the top-right box. At W 11205, maximise is 10785 −
        // 285 − 100 = 10400, normalise is 10785 − 570 − 100 = 10115 and ends at 10400, and print
        // is 10785 − 825 − 150 = 9810, leaving 50 before normalise.
        c[MainBrowserMaximiseButton].left = c[PTopRightMainBrowser].left
                                            - w(MainBrowserNormaliseButton) - 100;
        c[MainBrowserNormaliseButton].left = c[PTopRightMainBrowser].left
                                             - w(MainBrowserNormaliseButton)
                                             - w(MainBrowserMaximiseButton) - 100;
        c[MainBrowserPrintButton].left = c[PTopRightMainBrowser].left
                                         - w(MainBrowserNormaliseButton)
                                         - w(MainBrowserMaximiseButton)
                                         - w(MainBrowserPrintButton) - 150;
        // With the design positions this gives 3635 − 100 − 60 = 3475, the tree's design width.
        c[TViewRecent].width = c[PRightRecentReportsMenu].left - c[PLeftRecentReportsMenu].left - 60;
        c[TViewArchive].width = c[PRightArchiveReportsMenu].left - c[PLeftArchiveReportsMenu].left
                                - 60;
        // At W 11205, the browser is 11205 − 4085 = 7120 wide and its top row 11205 − 4385 = 6820.
        c[MainBrowser].width = W - (ATotal + 400);
        c[PTopMainBrowser].width = W - (ATotal + 700);
        c[PBottomMainBrowser].width = c[MainBrowser].width;
        // The status strip is right-aligned against W. At 11205, the archive bar is at 8200, the
        // labels at 8210, the hidden line at 8120 and the logo at 7650.
        c[Line1].left = W - w(pbUpdateArchive) - 280;
        c[Line1].visible = false;
        c[pbUpdateArchive].left = W - w(pbUpdateArchive) - 200;
        c[lblStatus].left = W - w(pbUpdateArchive) - 190;
        c[lblStatus2].left = W - w(pbUpdateArchive) - 190;
        c[OrvaneFooterLogo].left = W - w(pbUpdateArchive) - 750;
    }

    if (H > 8000) {
        // At H 9600: 9600 − 4720 − 1500 − 45 − 330 = 3005.
        const int archiveSides = H - archiveTop - 1500 - h(PBottomArchiveReportsMenu)
                                 - h(PTopArchiveReportsMenu);
        c[PLeftArchiveReportsMenu].height = archiveSides;
        c[PRightArchiveReportsMenu].height = archiveSides;
        // The trees copy their left boxes' heights, so the archive side boxes must be set first;
        // the recent tree keeps its 2100.
        c[TViewRecent].height = h(PLeftRecentReportsMenu);
        c[TViewArchive].height = h(PLeftArchiveReportsMenu);
        // At H 9600: 9600 − 3590 − 330 = 5680.
        c[MainBrowser].height = H - 3590 - h(PTopMainBrowser);
        c[PLeftMainBrowser].height = c[MainBrowser].height;
        c[PRightMainBrowser].height = c[MainBrowser].height;
        for (Control title : {PTopLeftRecentReportsMenu, PTopRecentReportsMenu,
                              PTopRightRecentReportsMenu})
            c[title].top = 2065;
        // At design sizes, the recent side boxes start at 2065 + 330 = 2395, and its bottom box at
        // 2395 + 2100 = 4495.
        c[PLeftRecentReportsMenu].top = 2065 + h(PTopLeftRecentReportsMenu);
        c[PRightRecentReportsMenu].top = 2065 + h(PTopRightRecentReportsMenu);
        c[PBottomRecentReportsMenu].top = 2065 + h(PTopRecentReportsMenu)
                                          + h(PLeftRecentReportsMenu);
        for (Control title : {PTopLeftArchiveReportsMenu, PTopArchiveReportsMenu,
                              PTopRightArchiveReportsMenu})
            c[title].top = archiveTop;
        c[PLeftArchiveReportsMenu].top = archiveTop + h(PTopLeftArchiveReportsMenu);
        c[PRightArchiveReportsMenu].top = archiveTop + h(PTopLeftArchiveReportsMenu);
        for (Control title : {PTopLeftMainBrowser, PTopMainBrowser, PTopRightMainBrowser})
            c[title].top = 2065;
        c[PLeftMainBrowser].top = 2065 + h(PTopLeftRecentReportsMenu);
        c[PRightMainBrowser].top = 2065 + h(PTopRightRecentReportsMenu);
        c[TViewRecent].top = 2065 + h(PTopRecentReportsMenu);
        // At design sizes, the archive tree starts at 4495 + 560 = 5055, and its bottom box at
        // 5055 + 3005 = 8060.
        c[TViewArchive].top = c[PBottomRecentReportsMenu].top + 560;
        c[PBottomArchiveReportsMenu].top = c[TViewArchive].top + c[TViewArchive].height;
        c[MainBrowser].top = 2065 + h(PTopMainBrowser);
        // At H 9600, the footer picture is at 8150 and the logo 130 below it at 8280.
        c[Picture2].top = H - 1450;
        for (Control bottom : {PBottomMainBrowser, PBottomLeftMainBrowser, PBottomRightMainBrowser})
            c[bottom].top = c[MainBrowser].top + c[MainBrowser].height - 20;
        for (Control button : {MainBrowserPrintButton, MainBrowserMaximiseButton,
                               MainBrowserNormaliseButton})
            c[button].top = 2065;
        c[OrvaneFooterLogo].top = c[Picture2].top + 130;
    }
}

// Places only the reading pane's frame, its buttons and the footer picture; the status strip and
// the tree geometry are left as they were, only hidden.
void MainLayout::maximiseBrowser(int W, int H)
{
    auto &c = m_controls;
    const auto w = [&c](Control control) { return c[control].width; };
    const auto h = [&c](Control control) { return c[control].height; };

    c[Picture2].top = H - 1450;
    // At W 11205: 11205 − 60 − 60 = 11085.
    c[MainBrowser].width = W - w(PLeftMainBrowser) - w(PRightMainBrowser);
    c[PTopMainBrowser].width = W - 700;
    c[PBottomMainBrowser].width = c[MainBrowser].width;
    // The footer picture's top is set first because this height depends on it. The expression is H
    // − 1880; at H 9600 it gives 7720.
    c[MainBrowser].height = H - 100 - h(PTopMainBrowser) - (H - c[Picture2].top);
    c[PLeftMainBrowser].height = c[MainBrowser].height;
    c[PRightMainBrowser].height = c[MainBrowser].height;
    for (Control title : {PTopLeftMainBrowser, PTopMainBrowser, PTopRightMainBrowser})
        c[title].top = 50;
    c[PLeftMainBrowser].top = 50 + h(PTopLeftMainBrowser);
    c[PRightMainBrowser].top = 50 + h(PTopRightMainBrowser);
    c[MainBrowser].top = 50 + h(PTopMainBrowser);
    for (Control bottom : {PBottomMainBrowser, PBottomLeftMainBrowser, PBottomRightMainBrowser})
        c[bottom].top = c[Picture2].top - 50;
    c[PTopLeftMainBrowser].left = 0;
    c[PTopMainBrowser].left = w(PTopLeftMainBrowser);
    c[PLeftMainBrowser].left = 0;
    // The browser overlaps its left box by 50: 0 + 60 − 50 = 10.
    c[MainBrowser].left = c[PLeftMainBrowser].left + w(PLeftMainBrowser) - 50;
    c[PBottomLeftMainBrowser].left = c[PLeftMainBrowser].left;
    c[PBottomMainBrowser].left = c[PLeftMainBrowser].left + w(PLeftMainBrowser) - 20;
    // At W 11205: 10 + 11085 = 11095. The top-right box then sits at 10895, and the right and
    // bottom-right boxes at 11095.
    const int right = c[MainBrowser].left + c[MainBrowser].width;
    c[PTopRightMainBrowser].left = right - 200;
    c[PRightMainBrowser].left = right;
    c[PBottomRightMainBrowser].left = right;
    // At W 11205, maximise is at 10895 − 285 = 10610, normalise at 10895 − 570 = 10325, and print
    // at 10325 − 255 − 50 = 10020.
    c[MainBrowserMaximiseButton].left = c[PTopRightMainBrowser].left - w(MainBrowserNormaliseButton);
    c[MainBrowserNormaliseButton].left = c[PTopRightMainBrowser].left
                                         - w(MainBrowserNormaliseButton)
                                         - w(MainBrowserMaximiseButton);
    c[MainBrowserPrintButton].left = c[MainBrowserNormaliseButton].left - w(MainBrowserPrintButton)
                                     - 50;
    for (Control button : {MainBrowserPrintButton, MainBrowserMaximiseButton,
                           MainBrowserNormaliseButton})
        c[button].top = 50;
    setTreePanesVisible(false);
}

void MainLayout::showTreePanes()
{
    setTreePanesVisible(true);
}

void MainLayout::setTreePanesVisible(bool visible)
{
    // Only the fourteen controls in treePanes change; the reading pane and the status strip keep
    // their visibility.
    for (Control control : treePanes)
        m_controls[control].visible = visible;
}
