#pragma once

#include <QString>

// Whether a sound server takes connections, asked without Qt's audio, which connects once per
// run and prints its failure when there is no server. On Linux that is the PulseAudio protocol
// (PipeWire serves it too): `pulseServer` is the PULSE_SERVER variable, else the socket in the
// session's `runtimeFolder`. A server named by host is taken as there. Elsewhere the system's
// own audio is always there.
bool soundServerReachable(const QString &pulseServer, const QString &runtimeFolder);
