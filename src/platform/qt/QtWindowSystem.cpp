#include "platform/qt/QtWindowSystem.h"

#include <QGuiApplication>

// The Wayland plugins are "wayland", "wayland-egl" and the like.
QtWindowSystem::QtWindowSystem()
    : m_wayland(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
{
}
