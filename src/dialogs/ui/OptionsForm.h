#pragma once

#include "dialogs/OptionsControls.h"

#include <QDialog>
#include <QHash>
#include <QVector>
#include <utility>

class ErrorTrap;
class FolderPicker;
class OptionsLogic;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

// The Options dialog. Cancel (or Escape on the first option) closes and destroys it; OK only
// hides it, so the next opening shows it as it was left.
class OptionsForm : public QDialog
{
    Q_OBJECT

public:
    OptionsForm(OptionsLogic &logic, ErrorTrap &trap, FolderPicker &picker, QWidget *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    QGroupBox *buildPresentationFrame();
    QGroupBox *buildTrayFrame();
    QGroupBox *buildReportFrame();
    QGroupBox *buildStartFrame();
    QGroupBox *buildDownloadFrame();
    QHBoxLayout *buildHelpRow();
    QHBoxLayout *buildButtons();
    template<typename Button>
    Button *optionControl(Button *button, const char *name, bool Preferences::*field,
                          const char *description);
    void exclusivePair(QRadioButton *first, QRadioButton *second);
    void describeOnHover(QWidget *control, const char *text);
    OptionsControls controls() const;
    void showControls(const OptionsControls &controls);
    void sliderChanged(int position);
    void saveCommand();
    void resetToDefault();
    void browse();

    OptionsLogic &m_logic;
    ErrorTrap &m_trap;
    FolderPicker &m_picker;
    QHash<QObject *, QString> m_descriptions;

    // Every check box and option button with the option it shows.
    QVector<std::pair<QAbstractButton *, bool Preferences::*>> m_flagControls;
    QVector<QButtonGroup *> m_pairs;
    QRadioButton *m_optViewAsHTML;
    QCheckBox *m_chkStartAtLogin;
    QLabel *m_delayTimeLabel;
    QSlider *m_slider;
    QLineEdit *m_txtReportCheckDelay;
    QLineEdit *m_txtDownloadPath;
    QLabel *m_description;
};
