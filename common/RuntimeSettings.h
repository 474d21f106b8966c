// The runtime's per-user application settings: one INI file per application
// name beside the program's own settings store, so they follow its folder in
// tests. Windows that keep their own state there read and write through these.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace GlobalX {

std::unique_ptr<QSettings> RuntimeSettings(const QString &application);
// The value under section/key, else defaultValue.
QString ReadRuntimeSetting(const QString &application, const QString &section, const QString &key,
                           const QString &defaultValue);
void WriteRuntimeSetting(const QString &application, const QString &section, const QString &key,
                         const QString &value);

} // namespace GlobalX
