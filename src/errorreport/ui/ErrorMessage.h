#pragma once

#include <QWidget>

struct ErrorRecord;
class QLabel;

// The error report window. It shows the error recorded when it opened; errors that follow while
// it is open only bring it forward.
class ErrorMessage : public QWidget
{
    Q_OBJECT

public:
    explicit ErrorMessage(const ErrorRecord &record);
};
