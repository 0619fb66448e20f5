#include "dialogs/ui/OptionsForm.h"

#include "dialogs/DelaySteps.h"
#include "dialogs/OptionsLogic.h"
#include "platform/FolderPicker.h"
#include "shell/ErrorTrap.h"
#include "shell/Twips.h"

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

const QString browseTitle = QStringLiteral("Browse For Folder");

template<typename Control> Control *named(Control *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QVBoxLayout *frame(QGroupBox *box)
{
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(6);
    return layout;
}

// Sets both buttons of an exclusive pair; both may end cleared, as a fresh load can leave them.
void setPair(QButtonGroup *group, QRadioButton *first, bool firstOn, QRadioButton *second,
             bool secondOn)
{
    group->setExclusive(false);
    first->setChecked(firstOn);
    second->setChecked(secondOn);
    group->setExclusive(true);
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
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Orvane Options"));
    buildControls();
    // The designed size, widened where the desktop's font needs more room for a caption.
    setFixedSize(sizeHint().expandedTo(QSize(twips(8625), twips(7230))));
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    move(screen->availableGeometry().center() - rect().center());

    OptionsControls loaded = controls();
    m_logic.load(loaded);
    showControls(loaded);
}

void OptionsForm::buildControls()
{
    auto *picture1 = named(new QLabel(this), "Picture1");
    picture1->setFixedHeight(64);
    picture1->setContentsMargins(12, 0, 12, 0);
    picture1->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
                       " stop:0 #0e2a4d, stop:1 #2b6cb0); }"));
    picture1->setText(QStringLiteral("<div style='font-size:16pt; font-weight:600'>Orvane</div>"
                                     "<div>Preferences</div>"));

    auto *presentation = new QGroupBox(QStringLiteral("Article Presentation"), this);
    m_optViewAsHTML = named(new QRadioButton(QStringLiteral("View articles as HTML"), presentation),
                            "OptViewAsHTML");
    m_optViewAsPDF = named(new QRadioButton(QStringLiteral("View articles as PDF"), presentation),
                           "OptViewAsPDF");
    m_viewGroup = new QButtonGroup(this);
    m_viewGroup->addButton(m_optViewAsHTML);
    m_viewGroup->addButton(m_optViewAsPDF);
    QVBoxLayout *presentationRows = frame(presentation);
    presentationRows->addWidget(m_optViewAsHTML);
    presentationRows->addWidget(m_optViewAsPDF);

    auto *tray = new QGroupBox(QStringLiteral("System Tray"), this);
    m_chkRunInTaskWhenMini
        = named(new QCheckBox(QStringLiteral("Run in System Tray while minimised"), tray),
                "ChkRunInTaskWhenMini");
    frame(tray)->addWidget(m_chkRunInTaskWhenMini);

    auto *reports = new QGroupBox(QStringLiteral("Report Options"), this);
    m_chkDisplayPopUp = named(
        new QCheckBox(QStringLiteral("Display alerts when a new report is available"), reports),
        "ChkDisplayPopUp");
    m_chkPlayNewReportSound
        = named(new QCheckBox(QStringLiteral("Play a sound when new report is available"), reports),
                "ChkPlayNewReportSound");
    auto *checkDelayText
        = named(new QLabel(QStringLiteral("Check new reports every:"), reports), "CheckDelayText");
    m_delayTimeLabel = named(new QLabel(reports), "delaytimelabel");
    m_slider = named(new QSlider(Qt::Horizontal, reports), "Slider1");
    m_slider->setRange(DelaySteps::FirstPosition, DelaySteps::LastPosition);
    m_slider->setPageStep(1);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_txtReportCheckDelay = named(new QLineEdit(reports), "TxtReportCheckDelay");
    m_txtReportCheckDelay->setVisible(false);
    checkDelayText->setBuddy(m_slider);
    auto *delayRow = new QHBoxLayout;
    delayRow->addWidget(checkDelayText);
    delayRow->addWidget(m_delayTimeLabel, 1);
    QVBoxLayout *reportRows = frame(reports);
    reportRows->addWidget(m_chkDisplayPopUp);
    reportRows->addWidget(m_chkPlayNewReportSound);
    reportRows->addLayout(delayRow);
    reportRows->addWidget(m_slider);

    auto *start = new QGroupBox(QStringLiteral("Orvane Start"), this);
    m_optFullScreenMode = named(
        new QRadioButton(QStringLiteral("Maximise Orvane window when Orvane starts"), start),
        "OptFullScreenMode");
    m_optRunInTaskWhenStartUp = named(
        new QRadioButton(QStringLiteral("Minimize Orvane window when Orvane starts"), start),
        "OptRunInTaskWhenStartUp");
    m_startGroup = new QButtonGroup(this);
    m_startGroup->addButton(m_optFullScreenMode);
    m_startGroup->addButton(m_optRunInTaskWhenStartUp);
    QVBoxLayout *startRows = frame(start);
    startRows->addWidget(m_optFullScreenMode);
    startRows->addWidget(m_optRunInTaskWhenStartUp);

    auto *download = new QGroupBox(QStringLiteral("Download Options"), this);
    m_chkDownloadPDF
        = named(new QCheckBox(QStringLiteral("Download PDF files automatically"), download),
                "ChkDownloadPDF");
    auto *downloadPathText = named(new QLabel(QStringLiteral("Download PDF files to:"), download),
                                   "DownloadPDFPathText");
    m_txtDownloadPath = named(new QLineEdit(download), "TxtDownloadPath");
    downloadPathText->setBuddy(m_txtDownloadPath);
    auto *browseCmd = named(new QToolButton(download), "BrowseCMD");
    browseCmd->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // The picture's name, read only by a screen reader, is the title of the window it opens.
    browseCmd->setAccessibleName(browseTitle);
    browseCmd->setAutoRaise(true);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(downloadPathText);
    pathRow->addWidget(m_txtDownloadPath, 1);
    pathRow->addWidget(browseCmd);
    QVBoxLayout *downloadRows = frame(download);
    downloadRows->addWidget(m_chkDownloadPDF);
    downloadRows->addLayout(pathRow);

    auto *helpPicture = named(new QLabel(this), "HelpPicture");
    helpPicture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    helpPicture->setAlignment(Qt::AlignTop);
    m_description = named(new QLabel(QStringLiteral("Description of various preferences "), this),
                          "DescriptionTextBox");
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_description->setMinimumHeight(40);
    auto *helpRow = new QHBoxLayout;
    helpRow->addWidget(helpPicture);
    helpRow->addWidget(m_description, 1);

    // No button is the default: Enter does nothing here.
    auto *cmdReset = named(new QPushButton(QStringLiteral("Reset to Default"), this), "CMDReset");
    auto *saveCommand = named(new QPushButton(QStringLiteral("OK"), this), "SaveCommand");
    auto *cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "CmdCancel");
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : { cmdReset, saveCommand, cmdCancel }) {
        button->setAutoDefault(false);
        button->setMinimumWidth(100);
        buttons->addWidget(button);
    }
    buttons->insertStretch(1, 1);

    auto *columns = new QGridLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(picture1);
    left->addWidget(presentation);
    left->addWidget(tray);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(reports);
    right->addWidget(start);
    right->addStretch(1);
    columns->addLayout(left, 0, 0);
    columns->addLayout(right, 0, 1);
    // The left column takes what its captions need; the longer captions on the right get the rest.
    columns->setColumnStretch(1, 1);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    root->addLayout(columns);
    root->addWidget(download);
    root->addLayout(helpRow, 1);
    root->addLayout(buttons);

    describeOnHover(checkDelayText,
                    "You may specify the delay time in which Orvane would check the Maravel "
                    "server for new market forecasts here.");
    describeOnHover(m_chkDownloadPDF,
                    "If this option is enabled, Orvane will automatically download PDFs to your "
                    "designated download path.");
    describeOnHover(m_chkDisplayPopUp,
                    "If this option is enabled, Orvane will display a neat popup from the taskbar "
                    "to notify you of new reports.");
    describeOnHover(m_optFullScreenMode,
                    "Selecting this would allow the program to automatically maximise to full "
                    "screen mode when it is executed.");
    describeOnHover(browseCmd,
                    "Browse through your hard drive and select your ideal directory to store your "
                    "market forecasts.");
    describeOnHover(m_chkRunInTaskWhenMini,
                    "This option allows Orvane to be minimized into the tasktray. If unchecked, it "
                    "will minimise to taskbar instead.");
    describeOnHover(cmdCancel, "Cancels your current changes and returns to Orvane main.");
    describeOnHover(m_chkPlayNewReportSound,
                    "If this option is enabled, Orvane will play a sound when new reports are "
                    "available.");
    describeOnHover(m_optRunInTaskWhenStartUp,
                    "Selecting this would allow the program to automatically minimise the "
                    "application to the task bar when it is executed.");
    describeOnHover(m_optViewAsHTML,
                    "This option changes the type of article you wish to view. The main browser "
                    "will display your selected article in HTML format.");
    describeOnHover(m_optViewAsPDF,
                    "This option changes the type of article you wish to view. The main browser "
                    "will display your selected article in PDF format.");
    describeOnHover(cmdReset, "Restore Orvane preferences to default settings with this button.");
    describeOnHover(saveCommand, "Saves your current choices and closes this window.");
    describeOnHover(helpPicture, "This is the help box designed to assist all Orvane users.");
    describeOnHover(downloadPathText,
                    "This is the path where your PDF files will appear after you downloaded them.");

    connect(m_slider, &QSlider::valueChanged, this, &OptionsForm::sliderChanged);
    connect(saveCommand, &QPushButton::clicked, this, &OptionsForm::saveCommand);
    connect(cmdReset, &QPushButton::clicked, this, &OptionsForm::resetToDefault);
    connect(cmdCancel, &QPushButton::clicked, this, &OptionsForm::close);
    connect(browseCmd, &QToolButton::clicked, this, &OptionsForm::browse);
}

// The description is also the control's description for a screen reader, and it shows when the
// keyboard reaches the control as when the mouse does.
void OptionsForm::describeOnHover(QWidget *control, const char *text)
{
    m_descriptions.insert(control, QString::fromLatin1(text));
    control->setAccessibleDescription(QString::fromLatin1(text));
    control->installEventFilter(this);
}

bool OptionsForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove
        || event->type() == QEvent::FocusIn) {
        const auto found = m_descriptions.constFind(watched);
        if (found != m_descriptions.constEnd())
            m_description->setText(found.value());
    }
    return QDialog::eventFilter(watched, event);
}

// Only Escape on the first option closes the dialog; no other key has a meaning of its own.
void OptionsForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (focusWidget() == m_optViewAsHTML)
            close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

OptionsControls OptionsForm::controls() const
{
    OptionsControls c;
    c.ChkRunInTaskWhenMini = m_chkRunInTaskWhenMini->isChecked();
    c.ChkPlayNewReportSound = m_chkPlayNewReportSound->isChecked();
    c.ChkDisplayPopUp = m_chkDisplayPopUp->isChecked();
    c.ChkDownloadPDF = m_chkDownloadPDF->isChecked();
    c.OptRunInTaskWhenStartUp = m_optRunInTaskWhenStartUp->isChecked();
    c.OptFullScreenMode = m_optFullScreenMode->isChecked();
    c.OptViewAsHTML = m_optViewAsHTML->isChecked();
    c.OptViewAsPDF = m_optViewAsPDF->isChecked();
    c.delaytimelabel = m_delayTimeLabel->text();
    c.Slider1 = m_slider->value();
    c.TxtReportCheckDelay = m_txtReportCheckDelay->text();
    c.TxtDownloadPath = m_txtDownloadPath->text();
    return c;
}

void OptionsForm::showControls(const OptionsControls &c)
{
    const QSignalBlocker quietSlider(m_slider);
    m_chkRunInTaskWhenMini->setChecked(c.ChkRunInTaskWhenMini);
    m_chkPlayNewReportSound->setChecked(c.ChkPlayNewReportSound);
    m_chkDisplayPopUp->setChecked(c.ChkDisplayPopUp);
    m_chkDownloadPDF->setChecked(c.ChkDownloadPDF);
    setPair(m_startGroup, m_optRunInTaskWhenStartUp, c.OptRunInTaskWhenStartUp, m_optFullScreenMode,
            c.OptFullScreenMode);
    setPair(m_viewGroup, m_optViewAsHTML, c.OptViewAsHTML, m_optViewAsPDF, c.OptViewAsPDF);
    m_delayTimeLabel->setText(c.delaytimelabel);
    // The slider's own value is a position; the step's caption is what it means.
    m_slider->setAccessibleDescription(c.delaytimelabel);
    m_slider->setValue(c.Slider1);
    m_txtReportCheckDelay->setText(c.TxtReportCheckDelay);
    m_txtDownloadPath->setText(c.TxtDownloadPath);
}

void OptionsForm::sliderChanged(int position)
{
    OptionsControls c = controls();
    OptionsLogic::sliderChanged(position, c);
    showControls(c);
}

void OptionsForm::saveCommand()
{
    if (m_logic.save(controls()))
        hide();
}

void OptionsForm::resetToDefault()
{
    OptionsControls c = controls();
    m_logic.reset(c);
    showControls(c);
}

void OptionsForm::browse()
{
    const QString folder
        = m_trap.trapErrors(QStringLiteral("BrowseForFolder"), [this](ErrorLine &) {
              return m_picker.pickFolder(browseTitle);
          });
    m_txtDownloadPath->setText(folder);
}
