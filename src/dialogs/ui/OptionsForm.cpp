/*
 * Builds the options dialog from group frames and mirrors its controls into an OptionsControls
 * value. controls() reads every control into such a value and showControls() writes one back.
 * OptionsLogic works only on these values: it loads them at construction, adjusts them when the
 * slider moves, resets them, and saves them on OK. Hovering over a described control, or giving it
 * the keyboard focus, puts its description into the help label through an event filter. The
 * constructor must build the controls before the first read, because controls() dereferences every
 * member pointer.
 */
#include "dialogs/ui/OptionsForm.h"

#include "dialogs/DelaySteps.h"
#include "dialogs/OptionsLogic.h"
#include "platform/FolderPicker.h"
#include "shell/ErrorTrap.h"
#include "shell/Twips.h"
#include "shell/ui/Banner.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One title serves both the folder picker's window and the browse button's accessible name.
const QString browseTitle = QStringLiteral("Browse For Folder");

// Returning the same pointer lets a control be created, named and stored in one expression.
template<typename Control> Control *named(Control *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// The layout is parented to the box, so the box owns it.
QVBoxLayout *frame(QGroupBox *box)
{
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(6);
    return layout;
}

} // namespace

OptionsForm::OptionsForm(OptionsLogic &logic, ErrorTrap &trap, FolderPicker &picker, QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
    , m_logic(logic)
    , m_trap(trap)
    , m_picker(picker)
{
    setObjectName(QStringLiteral("OptionsForm"));
    // Cancel's close() therefore deletes the dialog, while OK only hides it and the dialog
    // survives.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Orvane Options"));
    buildControls();
    // The designed size, widened where the desktop's font needs more room for a caption.
    setFixedSize(sizeHint().expandedTo(QSize(twips(8625), twips(7230))));
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    move(screen->availableGeometry().center() - rect().center());

    // The load starts from the freshly built controls' values, lets the logic fill them, then
    // shows the result.
    OptionsControls loaded = controls();
    m_logic.load(loaded);
    showControls(loaded);
}

void OptionsForm::buildControls()
{
    // The help label is created before any frame, because describeOnHover installs filters whose
    // events write into it.
    m_description = named(new QLabel(QStringLiteral("Description of various preferences "), this),
                          "DescriptionTextBox");

    auto *columns = new QGridLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(new Banner("Picture1", QStringLiteral("Preferences"), this));
    left->addWidget(buildPresentationFrame());
    left->addWidget(buildTrayFrame());
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(buildReportFrame());
    right->addWidget(buildStartFrame());
    right->addStretch(1);
    columns->addLayout(left, 0, 0);
    columns->addLayout(right, 0, 1);
    // The left column takes what its captions need; the longer captions on the right get the rest.
    columns->setColumnStretch(1, 1);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    root->addLayout(columns);
    root->addWidget(buildDownloadFrame());
    // Stretch 1 gives the help row any extra height, so the buttons stay at the bottom.
    root->addLayout(buildHelpRow(), 1);
    root->addLayout(buildButtons());
}

// An option's check box or option button, shown from and read back into its field.
template<typename Button>
Button *OptionsForm::optionControl(Button *button, const char *name, bool Preferences::*field,
                                   const char *description)
{
    // Registering the button is enough for controls() and showControls() to read and write its
    // field. No further code is needed per option.
    named(button, name);
    m_flagControls.append({ button, field });
    describeOnHover(button, description);
    return button;
}

QGroupBox *OptionsForm::buildPresentationFrame()
{
    auto *presentation = new QGroupBox(QStringLiteral("Article Presentation"), this);
    m_optViewAsHTML = optionControl(
        new QRadioButton(QStringLiteral("View articles as HTML"), presentation), "OptViewAsHTML",
        &Preferences::ViewAsHTML,
        "This option changes the type of article you wish to view. The main browser will "
        "display your selected article in HTML format.");
    auto *optViewAsPDF = optionControl(
        new QRadioButton(QStringLiteral("View articles as PDF"), presentation), "OptViewAsPDF",
        &Preferences::ViewAsPDF,
        "This option changes the type of article you wish to view. The main browser will "
        "display your selected article in PDF format.");
    // The group makes the two options exclusive. It is kept so that showControls can lift that
    // rule for a moment.
    exclusivePair(m_optViewAsHTML, optViewAsPDF);
    QVBoxLayout *rows = frame(presentation);
    rows->addWidget(m_optViewAsHTML);
    rows->addWidget(optViewAsPDF);
    return presentation;
}

QGroupBox *OptionsForm::buildTrayFrame()
{
    auto *tray = new QGroupBox(QStringLiteral("System Tray"), this);
    frame(tray)->addWidget(optionControl(
        new QCheckBox(QStringLiteral("Run in System Tray while minimised"), tray),
        "ChkRunInTaskWhenMini", &Preferences::RunInTaskbarMinimized,
        "This option allows Orvane to be minimized into the tasktray. If unchecked, it will "
        "minimise to taskbar instead."));
    return tray;
}

QGroupBox *OptionsForm::buildReportFrame()
{
    auto *reports = new QGroupBox(QStringLiteral("Report Options"), this);
    auto *chkDisplayPopUp = optionControl(
        new QCheckBox(QStringLiteral("Display alerts when a new report is available"), reports),
        "ChkDisplayPopUp", &Preferences::DisplayNewReportPopUp,
        "If this option is enabled, Orvane will display a neat popup from the taskbar to notify "
        "you of new reports.");
    auto *chkPlayNewReportSound = optionControl(
        new QCheckBox(QStringLiteral("Play a sound when new report is available"), reports),
        "ChkPlayNewReportSound", &Preferences::PlayNewReportSound,
        "If this option is enabled, Orvane will play a sound when new reports are available.");
    auto *checkDelayText
        = named(new QLabel(QStringLiteral("Check new reports every:"), reports), "CheckDelayText");
    describeOnHover(checkDelayText,
                    "You may specify the delay time in which Orvane would check the Maravel "
                    "server for new market forecasts here.");
    m_delayTimeLabel = named(new QLabel(reports), "delaytimelabel");
    m_slider = named(new QSlider(Qt::Horizontal, reports), "Slider1");
    // Each slider position is one DelaySteps step. A page step of 1 moves a click on the groove by
    // a single step.
    m_slider->setRange(DelaySteps::FirstPosition, DelaySteps::LastPosition);
    m_slider->setPageStep(1);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_txtReportCheckDelay = named(new QLineEdit(reports), "TxtReportCheckDelay");
    // The hidden field holds the delay as text. controls() parses it with toInt, so text that is
    // not a number reads as 0.
    m_txtReportCheckDelay->setVisible(false);
    checkDelayText->setBuddy(m_slider);
    // showControls blocks the slider's signals, so the setValue it makes does not re-enter
    // sliderChanged.
    connect(m_slider, &QSlider::valueChanged, this, &OptionsForm::sliderChanged);

    auto *delayRow = new QHBoxLayout;
    delayRow->addWidget(checkDelayText);
    delayRow->addWidget(m_delayTimeLabel, 1);
    QVBoxLayout *rows = frame(reports);
    rows->addWidget(chkDisplayPopUp);
    rows->addWidget(chkPlayNewReportSound);
    rows->addLayout(delayRow);
    rows->addWidget(m_slider);
    return reports;
}

QGroupBox *OptionsForm::buildStartFrame()
{
    auto *start = new QGroupBox(QStringLiteral("Orvane Start"), this);
    auto *optFullScreenMode = optionControl(
        new QRadioButton(QStringLiteral("Maximise Orvane window when Orvane starts"), start),
        "OptFullScreenMode", &Preferences::FullScreenOnStartUp,
        "Selecting this would allow the program to automatically maximise to full screen mode "
        "when it is executed.");
    auto *optRunInTaskWhenStartUp = optionControl(
        new QRadioButton(QStringLiteral("Minimize Orvane window when Orvane starts"), start),
        "OptRunInTaskWhenStartUp", &Preferences::MinimizeOnStartUp,
        "Selecting this would allow the program to automatically minimise the application to "
        "the task bar when it is executed.");
    exclusivePair(optFullScreenMode, optRunInTaskWhenStartUp);
    // This box is not an option control: it maps to startAtLogin, outside Preferences, and is read
    // and written separately.
    m_chkStartAtLogin = named(new QCheckBox(QStringLiteral("Start Orvane when I log in"), start),
                              "ChkStartAtLogin");
    describeOnHover(m_chkStartAtLogin,
                    "If this option is enabled, Orvane will start when you log in and wait in the "
                    "system tray for new reports.");
    QVBoxLayout *rows = frame(start);
    rows->addWidget(optFullScreenMode);
    rows->addWidget(optRunInTaskWhenStartUp);
    rows->addWidget(m_chkStartAtLogin);
    return start;
}

QGroupBox *OptionsForm::buildDownloadFrame()
{
    auto *download = new QGroupBox(QStringLiteral("Download Options"), this);
    auto *chkDownloadPDF = optionControl(
        new QCheckBox(QStringLiteral("Download PDF files automatically"), download),
        "ChkDownloadPDF", &Preferences::AutomaticDownloadPDF,
        "If this option is enabled, Orvane will automatically download PDFs to your designated "
        "download path.");
    auto *downloadPathText = named(new QLabel(QStringLiteral("Download PDF files to:"), download),
                                   "DownloadPDFPathText");
    describeOnHover(downloadPathText,
                    "This is the path where your PDF files will appear after you downloaded them.");
    // The path can be typed directly or filled by browse(); controls() takes whatever text is
    // here.
    m_txtDownloadPath = named(new QLineEdit(download), "TxtDownloadPath");
    downloadPathText->setBuddy(m_txtDownloadPath);
    auto *browseCmd = named(new QToolButton(download), "BrowseCMD");
    browseCmd->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // The picture's name, read only by a screen reader, is the title of the window it opens.
    browseCmd->setAccessibleName(browseTitle);
    browseCmd->setAutoRaise(true);
    describeOnHover(browseCmd,
                    "Browse through your hard drive and select your ideal directory to store your "
                    "market forecasts.");
    connect(browseCmd, &QToolButton::clicked, this, &OptionsForm::browse);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(downloadPathText);
    pathRow->addWidget(m_txtDownloadPath, 1);
    pathRow->addWidget(browseCmd);
    QVBoxLayout *rows = frame(download);
    rows->addWidget(chkDownloadPDF);
    rows->addLayout(pathRow);
    return download;
}

QHBoxLayout *OptionsForm::buildHelpRow()
{
    auto *helpPicture = named(new QLabel(this), "HelpPicture");
    // The icon is a 32-by-32 pixmap of the style's information icon, aligned to the top of the
    // row.
    helpPicture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    helpPicture->setAlignment(Qt::AlignTop);
    describeOnHover(helpPicture, "This is the help box designed to assist all Orvane users.");
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The minimum height keeps room for a wrapped description of a couple of lines even when the
    // dialog is packed.
    m_description->setMinimumHeight(40);
    auto *helpRow = new QHBoxLayout;
    helpRow->addWidget(helpPicture);
    helpRow->addWidget(m_description, 1);
    return helpRow;
}

QHBoxLayout *OptionsForm::buildButtons()
{
    // No button is the default: Enter does nothing here.
    auto *cmdReset = named(new QPushButton(QStringLiteral("Reset to Default"), this), "CMDReset");
    auto *saveCommand = named(new QPushButton(QStringLiteral("OK"), this), "SaveCommand");
    auto *cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "CmdCancel");
    describeOnHover(cmdReset, "Restore Orvane preferences to default settings with this button.");
    describeOnHover(saveCommand, "Saves your current choices and closes this window.");
    describeOnHover(cmdCancel, "Cancels your current changes and returns to Orvane main.");
    connect(saveCommand, &QPushButton::clicked, this, &OptionsForm::saveCommand);
    connect(cmdReset, &QPushButton::clicked, this, &OptionsForm::resetToDefault);
    // Cancel saves nothing; with delete-on-close the next opening loads a new dialog.
    connect(cmdCancel, &QPushButton::clicked, this, &OptionsForm::close);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : { cmdReset, saveCommand, cmdCancel }) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one
        // would then take Enter.
        button->setAutoDefault(false);
        button->setMinimumWidth(100);
        buttons->addWidget(button);
    }
    // The stretch at index 1 puts Reset on the left and pushes OK and Cancel to the right.
    buttons->insertStretch(1, 1);
    return buttons;
}

void OptionsForm::exclusivePair(QRadioButton *first, QRadioButton *second)
{
    // The group is parented to the dialog, so it is deleted with the dialog.
    auto *group = new QButtonGroup(this);
    group->addButton(first);
    group->addButton(second);
    m_pairs.append(group);
}

// The description is also the control's description for a screen reader, and it shows when the
// keyboard reaches the control as when the mouse does.
void OptionsForm::describeOnHover(QWidget *control, const char *text)
{
    // Describing the same control twice replaces its text.
    m_descriptions.insert(control, QString::fromLatin1(text));
    control->setAccessibleDescription(QString::fromLatin1(text));
    control->installEventFilter(this);
}

bool OptionsForm::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a control does not clear the label, so the last description stays until another
    // control is reached.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove
        || event->type() == QEvent::FocusIn) {
        const auto found = m_descriptions.constFind(watched);
        if (found != m_descriptions.constEnd())
            m_description->setText(found.value());
    }
    // Passing the event to the base filter means the control still receives its Enter, MouseMove
    // and FocusIn events.
    return QDialog::eventFilter(watched, event);
}

// Only Escape on the first option closes the dialog; no other key has a meaning of its own.
void OptionsForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (focusWidget() == m_optViewAsHTML)
            close();
        // Escape is accepted even when focus is elsewhere, so QDialog's own Escape handling, which
        // would reject, never sees it.
        event->accept();
        return;
    }
    // Other keys skip QDialog's handler and go straight to QWidget's.
    QWidget::keyPressEvent(event);
}

OptionsControls OptionsForm::controls() const
{
    OptionsControls c;
    for (const auto &[button, field] : m_flagControls)
        c.choices.*field = button->isChecked();
    c.choices.DelayTime = m_txtReportCheckDelay->text().toInt();
    c.choices.PDFDownloadPath = m_txtDownloadPath->text();
    c.delaytimelabel = m_delayTimeLabel->text();
    c.Slider1 = m_slider->value();
    c.startAtLogin = m_chkStartAtLogin->isChecked();
    return c;
}

void OptionsForm::showControls(const OptionsControls &c)
{
    // The blocker lasts to the end of this method and covers the setValue below.
    const QSignalBlocker quietSlider(m_slider);
    // Both buttons of a pair may end cleared, as a fresh load can leave them.
    for (QButtonGroup *pair : m_pairs)
        pair->setExclusive(false);
    for (const auto &[button, field] : m_flagControls)
        button->setChecked(c.choices.*field);
    // Exclusivity returns only after every button is set, so a pair with one checked button
    // behaves as one again.
    for (QButtonGroup *pair : m_pairs)
        pair->setExclusive(true);
    m_delayTimeLabel->setText(c.delaytimelabel);
    // The slider's own value is a position; the step's caption is what it means.
    m_slider->setAccessibleDescription(c.delaytimelabel);
    m_slider->setValue(c.Slider1);
    m_txtReportCheckDelay->setText(QString::number(c.choices.DelayTime));
    m_txtDownloadPath->setText(c.choices.PDFDownloadPath);
    m_chkStartAtLogin->setChecked(c.startAtLogin);
}

void OptionsForm::sliderChanged(int position)
{
    OptionsControls c = controls();
    // The logic gets the whole current state along with the new position and may rewrite any
    // field, such as the label and the hidden delay, before everything is shown again.
    OptionsLogic::sliderChanged(position, c);
    showControls(c);
}

void OptionsForm::saveCommand()
{
    // On a failed save the dialog stays open with the entries as they were.
    if (m_logic.save(controls()))
        hide();
}

void OptionsForm::resetToDefault()
{
    OptionsControls c = controls();
    // The reset starts from the current values, so the logic may keep any field it does not reset.
    m_logic.reset(c);
    showControls(c);
}

void OptionsForm::browse()
{
    // trapErrors returns the lambda's result, so the picker's answer comes back through the trap.
    const QString folder
        = m_trap.trapErrors(QStringLiteral("BrowseForFolder"),
                            [this](ErrorLine &) { return m_picker.pickFolder(browseTitle); });
    // The path text is replaced with whatever the picker returned, without any check.
    m_txtDownloadPath->setText(folder);
}
