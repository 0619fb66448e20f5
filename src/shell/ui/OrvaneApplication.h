#pragma once

#include <QApplication>

#include <exception>
#include <functional>

// The application object, with a last-chance handler around every event: an exception that no
// routine handled is reported, never allowed to end the program.
class OrvaneApplication : public QApplication
{
    Q_OBJECT

public:
    using UnhandledError = std::function<void(const std::exception &error)>;

    OrvaneApplication(int &argc, char **argv);

    void setUnhandledErrorHandler(UnhandledError handler) { m_unhandled = std::move(handler); }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    UnhandledError m_unhandled;
};
