// The print settings' sections and reads. A read takes the "Printing" value
// first and then reads the RegKey section with it as the default, so a prefixed
// value wins and the unprefixed one is the fallback; a write goes to one section.
#include "reports/PrintSettings.h"

#include "reports/ReportEditor.h"

#include "common/CxError.h"
#include "common/SettingsStore.h"
#include "common/TextConversions.h"
#include "common/Variant.h"
#include "common/diagnostics/WER.h"
#include "document/DocumentClass.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"

namespace {

// Reads and writes print settings as text in two stores. Per-database values go through the
// DBClass session of the bound editor, under a section that includes the document's template id;
// printer values go through Win32API and need no editor. The short readers further down name a key
// and a default and turn the returned text into a bool or a number. Section names are built anew
// from the editor, its document and regKey_ at each call, so another editor or prefix takes effect
// at the next one.
const QString kPrinting = QStringLiteral("Printing");

// An empty subsection adds no trailing backslash: "Printing\12" with "Sections" gives
// "Printing\12\Sections", and with "" it stays "Printing\12".
QString withSubSection(QString section, const QString &subSection)
{
    if (!subSection.isEmpty())
        section += QLatin1Char('\\') + subSection;
    return section;
}

// The session behind the bound editor's database control, after the asserts
// every per-database read and write makes; null when one failed.
DBClass *sessionOf(const ReportEditor *editor)
{
    WER::ReportAssert(editor != nullptr, QStringLiteral("CXP9384983"));
    if (!editor)
        return nullptr;
    DatabaseControl *db = editor->DB();
    WER::ReportAssert(db != nullptr, QStringLiteral("CXP9384984"));
    // A control that returns no session passes both asserts, so null can also arrive here without
    // a report and the callers have to test for it.
    return db ? db->DBClass() : nullptr;
}

} // namespace

QString PrintSettings::templateId() const
{
    const std::shared_ptr<DocumentClass> document = editor_->DocC();
    // Without a document there is no template id to build a section from, so the error goes
    // through GetPrintSetting and SavePrintSetting to their caller, even where a default was
    // given.
    if (!document)
        throw CxError(CxErr::ObjectNotSet);
    return QString::number(document->BasedOnTemplateID());
}

QString PrintSettings::baseSection(const QString &templateId, const QString &subSection) const
{
    return withSubSection(kPrinting + QLatin1Char('\\') + templateId, subSection);
}

QString PrintSettings::overrideSection(const QString &templateId, const QString &subSection) const
{
    return withSubSection(regKey_ + QLatin1Char('\\') + templateId, subSection);
}

QString PrintSettings::GetPrintSetting(const QString &subSection, const QString &key, const QString &defaultValue,
                                       int16_t typeCode) const
{
    DBClass *session = sessionOf(editor_);
    if (!session)
        return defaultValue;
    const QString id = templateId();
    QString value = session->GetUserSetting(baseSection(id, subSection), key, Variant(defaultValue), typeCode, false);
    // With default "1", "2" under "Printing\12" and "3" under "LABEL\12", the first read gives "2"
    // and this one "3"; without the LABEL value it hands back the "2".
    if (!regKey_.isEmpty())
        value = session->GetUserSetting(overrideSection(id, subSection), key, Variant(value), typeCode, false);
    return value;
}

void PrintSettings::SavePrintSetting(const QString &subSection, const QString &key, const QString &value) const
{
    DBClass *session = sessionOf(editor_);
    if (!session)
        return;
    const QString id = templateId();
    session->SaveUserSetting(regKey_.isEmpty() ? baseSection(id, subSection) : overrideSection(id, subSection), key,
                             Variant(value));
}

QString PrintSettings::GetPrinterSetting(const QString &subSection, const QString &key, const QString &defaultValue,
                                         int16_t typeCode) const
{
    QString value = Win32API::ReadSetting(withSubSection(kPrinting, subSection), key, Variant(defaultValue), typeCode);
    if (!regKey_.isEmpty())
        value = Win32API::ReadSetting(withSubSection(regKey_, subSection), key, Variant(value), typeCode);
    return value;
}

void PrintSettings::SavePrinterSetting(const QString &subSection, const QString &key, const QString &value) const
{
    Win32API::WriteSetting(withSubSection(regKey_.isEmpty() ? kPrinting : regKey_, subSection), key, Variant(value));
}

bool PrintSettings::IsTrue(const QString &text, bool defaultValue)
{
    // Only a CxError from the conversion becomes the default; anything else passes on.
    try {
        return Variant(text).ToBool();
    } catch (const CxError &) {
        return defaultValue;
    }
}

bool PrintSettings::IsSectionSelected(const QString &caption) const
{
    // Inner hyphens go too: "- Pre-pack" becomes "Prepack", so a flag must be stored under that
    // reduced name to be found.
    const QString key = GlobalX::ReplaceAll(caption, QStringLiteral("-"), QString()).trimmed();
    // The default is given twice: as text for a missing value and as a bool for text that does not
    // convert.
    return IsTrue(GetPrintSetting(QStringLiteral("Sections"), key, QStringLiteral("True"), TypeBoolean), true);
}

bool PrintSettings::ShowNRVTables() const
{
    return IsTrue(GetPrintSetting(QString(), QStringLiteral("NRVTables"), QStringLiteral("True"), TypeBoolean), true);
}

bool PrintSettings::ShowNRVGraphs() const
{
    return IsTrue(GetPrintSetting(QString(), QStringLiteral("NRVGraphs"), QStringLiteral("True"), TypeBoolean), true);
}

int16_t PrintSettings::Copies() const
{
    const QString text = GetPrintSetting(QString(), QStringLiteral("Copies"), QStringLiteral("1"), TypeInteger);
    // A stored 0 or negative number converts and is returned as it stands; ReportCore::PrintDoc
    // prints only when the result is above 0.
    try {
        return Variant(text).ToInt16();
    } catch (const CxError &) {
        return 1;
    }
}

bool PrintSettings::Collate() const
{
    return IsTrue(GetPrintSetting(QString(), QStringLiteral("Collate"), QStringLiteral("True"), TypeBoolean), true);
}

QString PrintSettings::DeviceName() const
{
    return GetPrinterSetting(QString(), QStringLiteral("DeviceName"), QString(), TypeText);
}

void PrintSettings::SaveDeviceName(const QString &name) const
{
    SavePrinterSetting(QString(), QStringLiteral("DeviceName"), name);
}
