#pragma once

#include "mainwindow/FramePiece.h"
#include "mainform/MainLayout.h"

#include <QWidget>

#include <array>

class PictureButton;
class QTreeWidget;
class StatusStrip;

// The main window's client area: the banner, the three framed panes and the status strip,
// each control placed where the layout says.
class MainCanvas : public QWidget
{
    Q_OBJECT

public:
    MainCanvas(StatusStrip *statusStrip, QWidget *parent = nullptr);

    // The reading pane's widget takes the place of the placeholder.
    void setReadingPane(QWidget *readingPane);

    QTreeWidget *recentTree() const { return m_recent; }
    QTreeWidget *archiveTree() const { return m_archive; }
    PictureButton *printButton() const { return m_print; }
    PictureButton *maximiseButton() const { return m_maximise; }
    PictureButton *normaliseButton() const { return m_normalise; }
    QWidget *control(MainLayout::Control control) const { return m_controls[control]; }

    // The whole window's measures in twips, as the layout works with them.
    int windowWidth() const;
    int windowHeight() const;

    void apply(const MainLayout &layout);
    // The smallest whole window the user may drag it to, in pixels; 0 x 0 lifts the limit.
    void setWindowMinimum(int width, int height);
    // The grey corners of the three title bars.
    void colourFrameCorners();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FramePiece *piece(MainLayout::Control control, FramePiece::Kind kind,
                      const QString &title = QString());

    std::array<QWidget *, MainLayout::ControlCount> m_controls{};
    QTreeWidget *m_recent;
    QTreeWidget *m_archive;
    PictureButton *m_print;
    PictureButton *m_maximise;
    PictureButton *m_normalise;
};
