#pragma once

#include "dialogs/OptionsControls.h"

#include <QDialog>
#include <QHash>

class ErrorTrap;
class FolderPicker;
class OptionsLogic;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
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

    QCheckBox *m_chkRunInTaskWhenMini;
    QCheckBox *m_chkPlayNewReportSound;
    QCheckBox *m_chkDisplayPopUp;
    QCheckBox *m_chkDownloadPDF;
    QRadioButton *m_optRunInTaskWhenStartUp;
    QRadioButton *m_optFullScreenMode;
    QRadioButton *m_optViewAsHTML;
    QRadioButton *m_optViewAsPDF;
    QButtonGroup *m_startGroup;
    QButtonGroup *m_viewGroup;
    QLabel *m_delayTimeLabel;
    QSlider *m_slider;
    QLineEdit *m_txtReportCheckDelay;
    QLineEdit *m_txtDownloadPath;
    QLabel *m_description;
};
