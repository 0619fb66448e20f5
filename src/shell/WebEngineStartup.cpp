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
    if (!host.hardwareGraphics) {
        if (startup.sceneBackend.isEmpty())
            startup.sceneBackend = QStringLiteral("software");
        if (startup.xcbGlIntegration.isEmpty())
            startup.xcbGlIntegration = QStringLiteral("none");
    }
    return startup;
}
