/*
 * Builds the engine's start settings from the host: one renderer, software drawing without a
 * graphics device, and no zygote when the sandbox is off, with the user's flags appended last.
 * Example: no graphics, sandbox off and flags " --x " give "--renderer-process-limit=1
 * --disable-gpu --no-zygote --x".
 */
#include "shell/WebEngineStartup.h"

#include <QStringList>

WebEngineStartup webEngineStartup(const WebEngineHost &host)
{
    QStringList flags { QStringLiteral("--renderer-process-limit=1") };
    if (!host.hardwareGraphics)
        flags << QStringLiteral("--disable-gpu");
    if (host.sandboxOff)
        flags << QStringLiteral("--no-zygote");
    if (!host.flagsGiven.trimmed().isEmpty())
        flags << host.flagsGiven.trimmed();

    WebEngineStartup startup;
    startup.chromiumFlags = flags.join(QLatin1Char(' '));
    startup.sceneBackend = host.sceneBackendGiven;
    startup.xcbGlIntegration = host.xcbGlIntegrationGiven;
    startup.loggingRules = QStringLiteral("qt.webenginecontext.info=false\ndefault.info=false");
    if (!host.hardwareGraphics) {
        // The user's values are kept, and defaults fill only empty ones. The warnings are expected
        // only when this code itself chose "none".
        if (startup.sceneBackend.isEmpty())
            startup.sceneBackend = QStringLiteral("software");
        if (startup.xcbGlIntegration.isEmpty()) {
            startup.xcbGlIntegration = QStringLiteral("none");
            startup.expectedWarnings
                << QStringLiteral("QXcbIntegration: Cannot create platform OpenGL context, "
                                  "neither GLX nor EGL are enabled")
                << QStringLiteral("No suitable graphics backend found");
        }
    }
    return startup;
}
