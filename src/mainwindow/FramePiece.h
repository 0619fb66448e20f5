#pragma once

#include <QColor>
#include <QWidget>

// One piece of a pane's frame: a title bar, a corner of it, a side or a bottom edge.
class FramePiece : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { LeftCorner, Title, RightCorner, Side, Bottom };

    FramePiece(Kind kind, const QString &name, QWidget *parent);

    void setTitle(const QString &title);
    // The colour the frame's title bar is built on.
    void setBackgroundColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QString m_title;
    QColor m_colour;
};
