#pragma once

#include <QAbstractButton>

// A small picture on a pane's title bar that acts as a button. Its caption is not drawn: it is
// the tool tip and the name a screen reader reads, and the button takes the keyboard focus and
// answers Space like any other button.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Glyph { Print, Maximise, Normalise };

    PictureButton(Glyph glyph, const QString &name, const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Glyph m_glyph;
};
