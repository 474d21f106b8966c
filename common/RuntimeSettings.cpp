// The runtime's per-user application settings, one INI file per application.
#include "common/RuntimeSettings.h"

namespace GlobalX {

std::unique_ptr<QSettings> RuntimeSettings(const QString &application)
{
    // The name fills QSettings' organisation argument, so "Demo" opens Demo.ini directly in the
    // per-user settings folder.
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, application);
    // Otherwise a missing key would be looked up in the machine-wide file too.
    settings->setFallbacksEnabled(false);
    return settings;
}

QString ReadRuntimeSetting(const QString &application, const QString &section, const QString &key,
                           const QString &defaultValue)
{
    const QVariant value = RuntimeSettings(application)->value(section + QLatin1Char('/') + key);
    // A stored empty text is valid and comes back empty, not as defaultValue.
    return value.isValid() ? value.toString() : defaultValue;
}

void WriteRuntimeSetting(const QString &application, const QString &section, const QString &key,
                         const QString &value)
{
    // The temporary QSettings writes the change out when destroyed at this statement's end; a
    // failure goes unreported.
    RuntimeSettings(application)->setValue(section + QLatin1Char('/') + key, value);
}

} // namespace GlobalX
