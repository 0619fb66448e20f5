#include "errorreport/ui/ErrorMessage.h"

#include "shell/ErrorRecord.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ErrorMessage::ErrorMessage(const ErrorRecord &record)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ErrorMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Orvane"));

    auto *heading = new QLabel(QStringLiteral("Automated Error Reporting:"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto *values = new QFormLayout;
    const auto addValue = [this, values](const QString &label, const QString &value) {
        auto *text = new QLabel(value, this);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setWordWrap(true);
        values->addRow(label, text);
    };
    addValue(QStringLiteral("Routine:"), record.LastErrorRoutine);
    addValue(QStringLiteral("Line:"), QString::number(record.LastErrorLine));
    addValue(QStringLiteral("Error number:"), QString::number(record.LastErrorNumber));
    addValue(QStringLiteral("Description:"), record.LastErrorDescription);

    auto *carryOn = new QPushButton(QStringLiteral("&Continue"), this);
    carryOn->setObjectName(QStringLiteral("cmdContinue"));
    connect(carryOn, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(carryOn);

    auto *column = new QVBoxLayout(this);
    column->addWidget(heading);
    column->addLayout(values);
    column->addStretch(1);
    column->addLayout(buttons);
    setMinimumWidth(420);
}
