// The designer's rows, visibility, group rules and stored choices. The rows and
// the controls follow the document's pane set and panes, the product variant
// and the database's edition; every choice is one print setting of the
// document's template, the printer one shared per user.
#include "reports/ReportDesignerRules.h"

#include "reports/PrintSettings.h"
#include "reports/PrinterCatalogue.h"
#include "reports/ReportEditor.h"

#include "common/CxError.h"
#include "common/InputFilters.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "document/DocumentClass.h"
#include "session/DatabaseControls.h"
#include "session/StartupHooks.h"

#include <QLocale>

namespace ReportDesignerRules {

namespace {

// SaveChoices writes the row flags under this sub-section and ReadChoices looks for them there, so
// both must use the same text. The other choices have an empty sub-section.
const QString kSections = QStringLiteral("Sections");

bool isQPKEdition(const ReportEditor &editor)
{
    DatabaseControl *db = editor.DB();
    // Without a database control the answer is false, so SectionRowCaptions still offers the NRV
    // rows when the style is not 1.
    return db && MainModule::IsQPKEditionDatabase(db->DBClass());
}

QString flag(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

bool readFlag(const PrintSettings &settings, const QString &subSection, const QString &key, bool defaultValue)
{
    // The default goes in twice: as text for the lookup and as a bool for the conversion of what
    // comes back.
    return PrintSettings::IsTrue(
        settings.GetPrintSetting(subSection, key, flag(defaultValue), PrintSettings::TypeBoolean), defaultValue);
}

} // namespace

// Sub-rows must stand directly below their group row, because ApplySectionGroupRule and
// IsAnySectionChosen know a group only by its neighbours. Here "NRVs" owns the five rows from "-
// EAR" to "- SDTs", and "Ratios" ends the group.
QStringList SectionRowCaptions(const ReportEditor &editor)
{
    const int32_t style = editor.Style();
    const bool foods = editor.IsTabVisible(1);
    QStringList rows{QStringLiteral("Description")};
    // The pane's caption becomes the row's caption and, through SectionKey, its storage key, so a
    // pane with another caption has its flag stored under another key.
    for (int32_t pane : {1, 2, 7})
        if (editor.IsTabVisible(pane))
            rows << editor.TabName(pane);
    rows << QStringLiteral("Analysis Summary");
    if (style != 1 && !isQPKEdition(editor))
        rows << QStringLiteral("NRVs") << QStringLiteral("- EAR") << QStringLiteral("- RDI") << QStringLiteral("- AI")
             << QStringLiteral("- UL") << QStringLiteral("- SDTs") << QStringLiteral("Ratios") << QStringLiteral("Goals");
    if (!MainModule::IsMenuvo() && style == 1 && foods)
        rows << QStringLiteral("Nutrient Information Panel") << QStringLiteral("Ingredient Statement")
             << QStringLiteral("Ingredient List (Percentages)") << QStringLiteral("Allergens");
    if (MainModule::IsCibolux() && style == 2 && foods)
        rows << QStringLiteral("Food List (Percentages)");
    if (foods && style == 2)
        rows << QStringLiteral("Contributions by Day/Meal");
    if (foods)
        rows << QStringLiteral("Contributions by Food");
    return rows;
}

QString SectionKey(const QString &caption)
{
    // Hyphens go before the outer blanks do; the other way round "- EAR" would keep the blank
    // after its hyphen. Hyphens inside a caption go too, so captions that differ only in hyphens
    // would share one stored flag.
    return GlobalX::ReplaceAll(caption, QStringLiteral("-"), QString()).trimmed();
}

bool IsSubSectionRow(const QString &caption)
{
    return caption.startsWith(QStringLiteral("- "));
}

VisibleControls ControlsShown(const ReportEditor &editor)
{
    VisibleControls shown;
    const bool menuvo = MainModule::IsMenuvo();
    const bool recipe = editor.Style() == 1;
    const std::shared_ptr<DocumentClass> document = editor.DocC();
    // PrintFoodItemsTable tests the same variant before it uses the compact layout, so the two
    // conditions must stay in step.
    shown.compactLayout = MainModule::IsCibolux();
    shown.copiesFrame = !menuvo;
    shown.nutrientsFrame = MainModule::IsCibolux();
    // An editor without a document does not show this control.
    shown.includeRDIsGoals = document && document->doctype() == 2;
    shown.nrvFrame = !recipe;
    shown.designGraphs = !recipe && !menuvo;
    return shown;
}

// The row must already hold its new state when this is called. With "NRVs" and "- EAR" on, turning
// "- EAR" off also turns "NRVs" off and returns true; turning "- EAR" on turns "NRVs" off as well
// but returns false.
bool ApplySectionGroupRule(std::vector<SectionRow> &rows, int index)
{
    if (index < 0 || index >= int(rows.size()))
        return false;
    const bool on = rows[size_t(index)].on;
    if (IsSubSectionRow(rows[size_t(index)].caption)) {
        // Steps over sibling sub-rows to the nearest group row and stops there, so groups further
        // up keep their state.
        for (int group = index - 1; group >= 0; --group) {
            if (!IsSubSectionRow(rows[size_t(group)].caption)) {
                rows[size_t(group)].on = false;
                break;
            }
        }
        // The group row's change is the rule's own, so only the row the user
        // turned counts for "Print All Sections".
        return !on;
    }
    // Ends at the next group row or at the end of the list; a group row without sub-rows changes
    // no other row.
    for (size_t sub = size_t(index) + 1; sub < rows.size() && IsSubSectionRow(rows[sub].caption); ++sub)
        rows[sub].on = on;
    return !on;
}

void SetAllRows(std::vector<SectionRow> &rows, bool on)
{
    // Sets the flags directly, because passing the sub-rows through ApplySectionGroupRule would
    // turn their group row off again.
    for (SectionRow &row : rows)
        row.on = on;
}

bool IsAnySectionChosen(const std::vector<SectionRow> &rows)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        // "NRVs" on with its five sub-rows off asks for nothing by itself. The bound is tested
        // first so that the last row does not look past the end.
        const bool hasSubRows = i + 1 < rows.size() && IsSubSectionRow(rows[i + 1].caption);
        if (rows[i].on && (IsSubSectionRow(rows[i].caption) || !hasSubRows))
            return true;
    }
    return false;
}

bool IsCopiesKey(QChar typed)
{
    return typed == QChar(8) || GlobalX::IsDigitKey(int16_t(typed.unicode()));
}

QString CopiesToSave(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The trimmed text serves only the test: " 3 " is saved with its blanks.
    return trimmed.isEmpty() || trimmed == QStringLiteral("0") ? QStringLiteral("1") : text;
}

PrinterList ListPrinters(const PrinterCatalogue &catalogue, const QString &deviceName)
{
    PrinterList list;
    list.names = catalogue.ListedNames();
    // The index counts within the listed names, and among equal names it is that of the first.
    list.selected = int(list.names.indexOf(deviceName));
    return list;
}

Choices ReadChoices(const PrintSettings &settings, const QStringList &captions, const QString &defaultDevice)
{
    Choices choices;
    choices.deviceName =
        settings.GetPrinterSetting(QString(), QStringLiteral("DeviceName"), defaultDevice, PrintSettings::TypeText);
    for (const QString &caption : captions)
        choices.rows.push_back({caption, readFlag(settings, kSections, SectionKey(caption), true)});
    choices.nrvGraphs = readFlag(settings, QString(), QStringLiteral("NRVGraphs"), true);
    // Needs nrvGraphs, so that is read first. With both stored as False the tables come back on,
    // by the same rule a click follows.
    choices.nrvTables = TablesAfterClick(choices.nrvGraphs, readFlag(settings, QString(), QStringLiteral("NRVTables"), true));
    choices.compactLayoutForFoods = readFlag(settings, QString(), QStringLiteral("CompactLayoutForFoods"), false);
    choices.forceLandscape = readFlag(settings, QString(), QStringLiteral("ForceLandscape"), true);
    choices.collate = readFlag(settings, QString(), QStringLiteral("Collate"), false);
    choices.copies = QStringLiteral("1");
    bool ok = false;
    // The C locale keeps the reading independent of the user's number format. Text that is not a
    // whole number leaves ok false and so selects the profile's nutrients.
    const int n = QLocale::c().toInt(
        settings.GetPrintSetting(QString(), QStringLiteral("Nutrients"), QStringLiteral("1"), PrintSettings::TypeInteger)
            .trimmed(),
        &ok);
    // Anything but 1 is the profile's nutrients.
    choices.allNutrients = ok && n == 1;
    choices.includeRDIsGoals = readFlag(settings, QString(), QStringLiteral("IncludeRDIsGoals"), true);
    return choices;
}

void SaveChoices(const PrintSettings &settings, const Choices &choices)
{
    settings.SavePrinterSetting(QString(), QStringLiteral("DeviceName"), choices.deviceName);
    // Only the rows in choices are written, so a section not among them is not touched here.
    for (const SectionRow &row : choices.rows)
        settings.SavePrintSetting(kSections, SectionKey(row.caption), flag(row.on));
    settings.SavePrintSetting(QString(), QStringLiteral("Analyses"), QStringLiteral("True"));
    settings.SavePrintSetting(QString(), QStringLiteral("Collate"), flag(choices.collate));
    settings.SavePrintSetting(QString(), QStringLiteral("Copies"), CopiesToSave(choices.copies));
    // ReadChoices compares the number with 1, so the choice of all nutrients must be written as
    // "1".
    settings.SavePrintSetting(QString(), QStringLiteral("Nutrients"),
                              choices.allNutrients ? QStringLiteral("1") : QStringLiteral("0"));
    settings.SavePrintSetting(QString(), QStringLiteral("IncludeRDIsGoals"), flag(choices.includeRDIsGoals));
    settings.SavePrintSetting(QString(), QStringLiteral("CompactLayoutForFoods"), flag(choices.compactLayoutForFoods));
    settings.SavePrintSetting(QString(), QStringLiteral("ForceLandscape"), flag(choices.forceLandscape));
    settings.SavePrintSetting(QString(), QStringLiteral("NRVGraphs"), flag(choices.nrvGraphs));
    settings.SavePrintSetting(QString(), QStringLiteral("NRVTables"), flag(choices.nrvTables));
}

} // namespace ReportDesignerRules
