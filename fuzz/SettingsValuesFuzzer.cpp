// Reads arbitrary text as the values of the "Options" section, the way the main window's load
// reads them: one value per key of the options table, separated by NUL bytes and taken as UTF-8
// as the settings store gives them. A value that does not convert is a run-time error; a crash,
// undefined behaviour or another exception is a finding.

#include "MemorySettingsStore.h"
#include "shell/OptionsTable.h"
#include "shell/PreferencesStore.h"
#include "shell/RuntimeError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QList<QByteArray> values
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))
              .split('\0');
    MemorySettingsStore settings;
    for (std::size_t i = 0; i < OptionsTable.size() && qsizetype(i) < values.size(); ++i)
        OptionsTable[i].key->write(settings, QString::fromUtf8(values[qsizetype(i)]));
    Preferences preferences;
    try {
        PreferencesStore(settings).read(preferences, QStringLiteral("/home/ada/Reports"));
    } catch (const RuntimeError &) {
    }
    return 0;
}
