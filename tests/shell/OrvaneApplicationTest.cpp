/*
 * Checks that OrvaneApplication catches exceptions thrown from an event handler during sendEvent
 * and hands them to the installed handler instead of ending the program, with sendEvent returning
 * false. It covers both the program's RuntimeError and a standard exception.
 */
#include "shell/RuntimeError.h"
#include "shell/ui/OrvaneApplication.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class Throwing : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw RuntimeError(52);
        if (event->type() == QEvent::Type(QEvent::User + 1))
            throw std::logic_error("broken invariant");
        return QObject::event(event);
    }
};

TEST(OrvaneApplication, AnExceptionFromAnEventHandlerIsReportedNotFatal)
{
    auto *app = qobject_cast<OrvaneApplication *>(QCoreApplication::instance());
    // Requires the test program to run with an OrvaneApplication as its application object.
    ASSERT_NE(app, nullptr);
    QStringList reported;
    app->setUnhandledErrorHandler(
        [&](const std::exception &error) { reported << QString::fromLatin1(error.what()); });

    Throwing receiver;
    QEvent first(QEvent::User);
    QEvent second(QEvent::Type(QEvent::User + 1));
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &first));
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &second));
    // Clears the handler so that later failures do not call a lambda holding a reference to this
    // local list.
    app->setUnhandledErrorHandler(nullptr);

    // A RuntimeError reports its description as what().
    EXPECT_EQ(reported, QStringList({QStringLiteral("Bad file name or number"),
                                     QStringLiteral("broken invariant")}));
}

} // namespace
