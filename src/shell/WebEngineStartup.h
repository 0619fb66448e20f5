#pragma once

#include <QString>
#include <QStringList>

// What the program knows of its host before the web engine starts.
struct WebEngineHost
{
    // The renderer sandbox cannot run here, as for the administrator.
    bool sandboxOff = false;
    // A graphics device drives OpenGL; without one, OpenGL is a software rasteriser.
    bool hardwareGraphics = true;
    // What the user set in QTWEBENGINE_CHROMIUM_FLAGS, QT_QUICK_BACKEND and QT_XCB_GL_INTEGRATION.
    QString flagsGiven;
    QString sceneBackendGiven;
    QString xcbGlIntegrationGiven;
};

// How the web engine starts: its command-line flags, the scene graph backend of the view and
// whether the X11 windows load OpenGL at all.
struct WebEngineStartup
{
    QString chromiumFlags;
    // Empty: Qt's own choice.
    QString sceneBackend;
    QString xcbGlIntegration;
    // Logging rules that keep the engine's report of its start-up settings and its notice that
    // the sandbox is off (as the host requires) off the terminal; the user's QT_LOGGING_RULES win.
    QString loggingRules;
    // Warnings that follow from the choices above at every start and tell the user nothing, such
    // as that the windows have no OpenGL when the program draws in software on purpose.
    QStringList expectedWarnings;
};

// The reading pane shows one page at a time, so the engine keeps one renderer. Without a graphics
// device it draws in software and loads no OpenGL stack at all, and where the sandbox
// is off anyway its helpers start without a zygote. The user's own flags come last, so they win.
WebEngineStartup webEngineStartup(const WebEngineHost &host);

// The size of the reading pane's in-memory HTTP cache.
inline constexpr int webEngineCacheBytes = 8 * 1024 * 1024;
