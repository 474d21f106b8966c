// The two settings stores of the data-source choice.
#include "pickers/ChoiceSettings.h"

#include "common/SettingsStore.h"
#include "dbcontrol/DBCC.h"

// Passes each section, name, default and value straight on, to the database control held by
// reference or to the per-user settings functions. Nothing is cached, so the DBCC object must
// outlive the store that refers to it.
bool DatabaseBooleanSettings::ReadBoolean(const QString &section, const QString &name, bool defaultValue)
{
    return db_.GetUserSettingBoolean(section, name, defaultValue);
}

void DatabaseBooleanSettings::SaveBoolean(const QString &section, const QString &name, bool value)
{
    db_.SaveUserSettingBoolean(section, name, value);
}

bool UserBooleanSettings::ReadBoolean(const QString &section, const QString &name, bool defaultValue)
{
    return Win32API::ReadSettingBool(section, name, defaultValue);
}

void UserBooleanSettings::SaveBoolean(const QString &section, const QString &name, bool value)
{
    Win32API::WriteSettingBool(section, name, value);
}
