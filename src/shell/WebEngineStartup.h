#pragma once

#include <QString>

// What the program knows of its host before the web engine starts.
struct WebEngineHost
{
    // The renderer sandbox cannot run here, as for the administrator.
    bool sandboxOff = false;
    // A graphics device drives OpenGL; without one, OpenGL is a software rasteriser.
    bool hardwareGraphics = true;
    // What the user set in QTWEBENGINE_CHROMIUM_FLAGS and QT_QUICK_BACKEND.
    QString flagsGiven;
    QString sceneBackendGiven;
};

// How the web engine starts: its command-line flags and the scene graph backend of the view.
struct WebEngineStartup
{
    QString chromiumFlags;
    // Empty: Qt's own choice.
    QString sceneBackend;
};

// The reading pane shows one page at a time, so the engine keeps one renderer. Without a graphics
// device it draws in software rather than through a software OpenGL stack, and where the sandbox
// is off anyway its helpers start without a zygote. The user's own flags come last, so they win.
WebEngineStartup webEngineStartup(const WebEngineHost &host);

// The size of the reading pane's in-memory HTTP cache.
inline constexpr int webEngineCacheBytes = 8 * 1024 * 1024;
