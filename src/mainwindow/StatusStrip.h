#pragma once

#include "mainform/MainLayout.h"
#include "shell/StatusView.h"

#include <QFrame>
#include <QTimer>

class QLabel;
class QProgressBar;

// The status strip along the bottom of the main window: what the program is doing, whether the
// service can be reached, and the archive progress bar.
class StatusStrip : public QFrame, public StatusView
{
    Q_OBJECT

public:
    explicit StatusStrip(QWidget *parent = nullptr);

    void setStatusText(const QString &text) override;
    void setStatusColour(const Rgb &colour) override;
    void setProgressVisible(bool visible) override;
    void setProgressMaximum(int maximum) override;
    void setProgressValue(int value) override;
    void setConnectionLine(const QString &text, const Rgb &colour) override;

    // Both status labels: light grey "Tahoma" of size 7.
    void initLabels();
    void SetProgressBarColours(const QColor &bar, const QColor &background);

    // The strip's own controls, which the main window's layout places one by one.
    QWidget *control(MainLayout::Control control) const;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_status;
    QLabel *m_connection;
    QProgressBar *m_progress;
    QFrame *m_divider;
    int m_progressValue = 0;
    QTimer m_progressPush;
};
