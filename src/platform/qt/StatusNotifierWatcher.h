#pragma once

// The desktop's StatusNotifier watcher on the session bus, where tray hosts find the icons
// they show.
namespace StatusNotifierWatcher {

bool registered();
// The watcher runs and a host has registered with it. Qt's desktop themes ask the same when
// the first tray icon is made, and give the icon to that host over the bus if so.
bool hostRegistered();

} // namespace StatusNotifierWatcher
