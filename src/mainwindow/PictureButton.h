#pragma once

#include <QWidget>

// A small picture on a pane's title bar that acts as a button.
class PictureButton : public QWidget
{
    Q_OBJECT

public:
    enum class Glyph { Print, Maximise, Normalise };

    PictureButton(Glyph glyph, const QString &name, const QString &toolTip, QWidget *parent);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Glyph m_glyph;
    bool m_hovered = false;
};
