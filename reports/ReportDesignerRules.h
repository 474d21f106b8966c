// The report designer's rules without its window: the section rows a document
// offers and the controls that show for it, the key a row's flag is stored
// under, what a change to one row does to the rows around it, and the choices
// as the designer reads them and saves them through the print settings.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class PrintSettings;
class PrinterCatalogue;
class ReportEditor;

namespace ReportDesignerRules {

struct SectionRow {
    QString caption;
    bool on = true;
};

// The row captions in the designer's order, by the editor's pane set, its
// visible panes and their captions, the product variant and the database's
// edition.
QStringList SectionRowCaptions(const ReportEditor &editor);
// The caption without its hyphens and outer blanks ("- EAR" gives "EAR").
QString SectionKey(const QString &caption);
// A row like "- EAR" belongs to the group row above it.
bool IsSubSectionRow(const QString &caption);

// Which of the designer's optional controls the editor's document shows.
struct VisibleControls {
    bool compactLayout = true;
    bool copiesFrame = true;
    bool nutrientsFrame = true;
    bool includeRDIsGoals = true;
    bool nrvFrame = true;
    bool designGraphs = true;
};
VisibleControls ControlsShown(const ReportEditor &editor);

// The user turned rows[index] to its new state: a sub-row turns its group row
// off, a group row gives its state to its sub-rows. True when the change turns
// "Print All Sections" off (the row went off).
bool ApplySectionGroupRule(std::vector<SectionRow> &rows, int index);
// "Print All Sections" turned on or off.
void SetAllRows(std::vector<SectionRow> &rows, bool on);
// Whether the rows ask the report for any section: a row on, a group row with
// sub-rows counting through them, as the reports read them.
bool IsAnySectionChosen(const std::vector<SectionRow> &rows);
// "Graphs" or "Tables" clicked: "Tables" comes on whenever "Graphs" is off.
inline bool TablesAfterClick(bool graphs, bool tables) { return tables || !graphs; }
// "Also include NRVs/Goals" applies only to the nutrients of the profile.
inline bool IsIncludeRDIsGoalsEnabled(bool allNutrients) { return !allNutrients; }
// Only digits and backspace may be typed into the copies box.
bool IsCopiesKey(QChar typed);
// The copies text as saved: "1" for blank or a single zero, else unchanged.
QString CopiesToSave(const QString &text);

// The printer list: every readable, non-empty name of the catalogue in its
// order, and the index of the one equal (case-sensitively) to the stored
// device, -1 for none. An unreadable name is left out, said only to a developer.
struct PrinterList {
    QStringList names;
    int selected = -1;
};
PrinterList ListPrinters(const PrinterCatalogue &catalogue, const QString &deviceName);

// Everything the designer shows and saves.
struct Choices {
    QString deviceName;
    std::vector<SectionRow> rows;
    bool collate = false;
    QString copies = QStringLiteral("1");
    bool allNutrients = true;
    bool includeRDIsGoals = true;
    bool compactLayoutForFoods = false;
    bool forceLandscape = true;
    bool nrvGraphs = true;
    bool nrvTables = true;
};
// The stored choices for the rows of these captions; "DeviceName" defaults to
// the system's default printer, and the copies always start at "1".
Choices ReadChoices(const PrintSettings &settings, const QStringList &captions, const QString &defaultDevice);
// Writes every choice, shown or not; the copies as CopiesToSave gives them.
void SaveChoices(const PrintSettings &settings, const Choices &choices);

} // namespace ReportDesignerRules
