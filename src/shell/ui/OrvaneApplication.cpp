/*
 * Wraps each event dispatch so that an exception which escapes goes to the caller's handler. Any
 * other thrown type arrives as a generic runtime_error. Without a handler, the exception is
 * dropped.
 */
#include "shell/ui/OrvaneApplication.h"

#include <stdexcept>

OrvaneApplication::OrvaneApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool OrvaneApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        if (m_unhandled)
            m_unhandled(error);
    } catch (...) {
        if (m_unhandled)
            m_unhandled(std::runtime_error("Unknown error"));
    }
    // Reached only after a catch: the event counts as not handled.
    return false;
}
