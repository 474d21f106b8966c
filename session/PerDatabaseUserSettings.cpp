// Settings a user keeps per database (column widths, pane states, last choices)
// in a section of the per-user settings store that belongs to the open
// database's path, and the anonymising of a database's documents before it is
// handed on.
#include "session/DBClass.h"

#include "common/SettingsStore.h"
#include "common/TextConversions.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyTableDef.h"

namespace {

const QString kBlankedText = QStringLiteral("xxx xxxx xxxx xxxx xxxx");

} // namespace

QString DBClass::UserSettingsSection(const QString &section) const
{
    return UserSettingsSectionOf(mDatabasePath, section);
}

QString DBClass::UserSettingsSectionOf(const QString &databasePath, const QString &section)
{
    // The path as the session was opened with it: another spelling of one file,
    // even in letter case only, keeps settings of its own.
    QString path = databasePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('|'));
    path.replace(QLatin1Char('/'), QLatin1Char('|'));
    QString text = QStringLiteral("databases\\") + path;
    if (!section.startsWith(QLatin1Char('\\')))
        text += QLatin1Char('\\');
    return text + section;
}

void DBClass::SaveUserSetting(const QString &section, const QString &key, const Variant &value)
{
    Win32API::WriteSetting(UserSettingsSection(section), key, value);
}

void DBClass::SaveUserSettingBoolean(const QString &section, const QString &key, bool value)
{
    Win32API::WriteSettingBool(UserSettingsSection(section), key, value);
}

bool DBClass::GetUserSettingBoolean(const QString &section, const QString &key, bool defaultValue)
{
    return Win32API::ReadSettingBool(UserSettingsSection(section), key, defaultValue);
}

int32_t DBClass::GetUserSettingLong(const QString &section, const QString &key, int32_t defaultValue)
{
    return Win32API::ReadSettingLong(UserSettingsSection(section), key, defaultValue);
}

QString DBClass::GetUserSetting(const QString &section, const QString &key, const Variant &defaultValue, int valueType,
                                bool tryPreviousVersion)
{
    (void)tryPreviousVersion; // no earlier version of this program kept settings here
    return Win32API::ReadSetting(UserSettingsSection(section), key, defaultValue, valueType);
}

void DBClass::Obfuscate()
{
    auto rs = OpenRecordset(QStringLiteral("SELECT ID, Name, BasedOnTemplateID FROM Documents WHERE FolderID<>") +
                                QString::number(TemplatesFolderID()) + QLatin1Char(';'),
                            RecordsetType::Dynaset);
    const int32_t nameSize = rs->Fields()->Item(Variant(QStringLiteral("Name")))->Size();
    for (int32_t n = 1; !rs->EOF_(); ++n, rs->MoveNext()) {
        const Variant templateId = rs->FValue(QStringLiteral("BasedOnTemplateID"));
        const QString number = QString::number(n);
        // A document without a template keeps only its number.
        QString base = templateId.IsNull() || templateId.IsEmpty() ? QString() : DocName(templateId.ToInt32());
        QString name = number;
        if (!base.isEmpty()) {
            if (nameSize > 0 && base.size() + 1 + number.size() > nameSize)
                base.truncate(std::max<qsizetype>(0, nameSize - 1 - number.size()));
            name = base + QLatin1Char(' ') + number;
        }
        EditRecord(*rs);
        rs->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(name));
        UpdateRecord(*rs);
    }
    rs->CloseRS();
    auto documents = mDB->TableDefs()->Item(Variant(QStringLiteral("Documents")))->Fields();
    for (const char *column : {"Description", "Notes", "SourceID", "SourceID2"}) {
        const QString name = QString::fromLatin1(column);
        // The user ids hold 20 characters: the text is cut to fit, or the
        // statement would fail after the names had already been replaced.
        auto field = documents->Item(Variant(name));
        const int32_t size = field->FType() == DaoType::Text ? field->Size() : 0;
        const QString text = size > 0 ? kBlankedText.left(size) : kBlankedText;
        ExecuteSQL(QStringLiteral("UPDATE Documents SET ") + name + QLatin1Char('=') +
                   GlobalDBFunctions::SQLQuote(text) + QStringLiteral(" WHERE ") + name +
                   QStringLiteral(" IS NOT NULL;"));
    }
}
