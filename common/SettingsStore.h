// The per-user settings store and the program's only "registry" access, kept in
// INI files through QSettings: organisation "Ombrix Software", application = the
// product title, then the major version "6" and the section path with "\" turned
// into "/". Machine-wide values come from the system-scope file of the same layout.
// Values are always written as text and read back with a type code and a default.
#pragma once

#include "common/Variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QSettings;

namespace Win32API {

enum class RegRoot { CurrentUser, LocalMachine };

// Type codes of a read (the runtime's VarType numbers).
namespace SettingType {
constexpr int Integer = 2;
constexpr int Long = 3;
constexpr int Single = 4;
constexpr int Date = 7;
constexpr int Text = 8;
constexpr int Boolean = 11;
} // namespace SettingType

// Value kinds of WriteRegValue.
constexpr int RegText = 1;
constexpr int RegNumber = 4;

// A key is named in registry form, "SOFTWARE\<organisation>\<application>\<rest>";
// it maps to the INI file of that organisation and application and the group
// <rest> with "\" turned into "/". Any other key path cannot be opened.
struct RegKey {
    RegRoot root = RegRoot::CurrentUser;
    QString path;
};

// Text (or a long for a stored number); the default when the key or value is
// missing or of another kind.
Variant GetRegValue(RegRoot root, const QString &keyPath, const QString &valueName, const Variant &defaultText);
// Writes the value as text; success is false when the store cannot be written.
void SetRegValue(RegRoot root, const QString &keyPath, const QString &valueName, const Variant &value,
                 bool &success);
// Status 0 and the value, or non-zero for a missing value or another kind.
long QueryRegValue(const RegKey &key, const QString &valueName, Variant &value);
long WriteRegValue(const RegKey &key, const QString &valueName, int kind, const Variant &value);

// "SOFTWARE\Ombrix Software\<product title>\6[\<section path>]".
QString SettingsKey(const QString &sectionPath);
QString ReadSetting(const QString &sectionPath, const QString &valueName, const Variant &defaultValue,
                    int typeCode);
void WriteSetting(const QString &sectionPath, const QString &valueName, const Variant &value);
// Several text values of one section, read from one opening of the store; a
// missing value reads as "".
QStringList ReadSettingTexts(const QString &sectionPath, const QStringList &valueNames);
bool ReadSettingBool(const QString &sectionPath, const QString &valueName, bool defaultValue);
int32_t ReadSettingLong(const QString &sectionPath, const QString &valueName, int32_t defaultValue);
void WriteSettingBool(const QString &sectionPath, const QString &valueName, bool value);
QString ReadMachineSetting(const QString &sectionPath, const QString &valueName, const QString &defaultValue);

// The keys shared with the installed version 3 of the product.
QString LegacySettingsKey(const QString &sectionPath);
Variant ReadLegacySetting(const QString &sectionPath, const QString &valueName, const Variant &defaultValue,
                          int typeCode);
void WriteLegacySetting(const QString &sectionPath, const QString &valueName, const QString &text);
QString ReadVersion3InstallValue(const QString &valueName, const QString &defaultValue);

// "SOFTWARE\Ombrix Software\<product title>": the product key without a version.
QString ProductKey();
// The section of per-database user settings: "databases\", the database path
// with every "/" and "\" made "|", "\" and the section.
QString DatabaseSettingsSection(const QString &databasePath, const QString &section);

// Where the per-user and machine-wide files live (QSettings' INI folders). Tests
// point both at a temporary folder; an empty text keeps that scope's folder.
void SetSettingsFolders(const QString &userFolder, const QString &machineFolder);
// The INI file that holds a scope's values for an organisation and application.
QString SettingsFilePath(RegRoot root, const QString &organisation, const QString &application);
// That file as a whole, read while no other copy of the program replaces it, for
// code that reads its keys through QSettings itself.
std::unique_ptr<QSettings> OpenSettingsFile(RegRoot root, const QString &organisation, const QString &application);

} // namespace Win32API

namespace GlobalX {
// Named general settings, all in the section "General".
QString GetDatabasePath();
void SetDatabasePath(const QString &path);
QString GetInterviewDatabasePath();
void SetInterviewDatabasePath(const QString &path);
bool GetDoNotShowStartWindow();
void SetDoNotShowStartWindow(bool value);
QString GetDefaultFolderPath();
void SetDefaultFolderPath(const QString &path);
} // namespace GlobalX
