// The nutrition information panel of a recipe's label as a table of a
// published file (a title row, the serves rows, the column headings, then one
// row a nutrient of the label's panel), and the serves, yield and person
// values with their captions and units placed at the caret.
#pragma once

#include "wordpublisher/FieldValueSource.h"
#include "wordpublisher/PublishedTables.h"

#include <QString>

namespace WordPublisher {

// Whether a label shows the panel's daily-intake column; a label of the value
// source that answers it is asked, any other shows none.
class PanelDailyIntakeColumn {
public:
    virtual ~PanelDailyIntakeColumn() = default;
    virtual bool IsShowDailyIntakeColumn() = 0;
};
bool IsShowDailyIntakeColumn(FieldLabelTexts &label);

inline const QString PanelTitle = QStringLiteral("NUTRITION INFORMATION");
inline const QString PanelPer100Heading = QStringLiteral("Average Quantity Per 100");

// The panel after the caret's paragraph, from a label made for this build: 3
// columns, or 4 with the daily-intake column, and 4 + k rows. No table, after
// the box that says so, when the caret is in a table.
BuiltTable BuildNIPTable(WorkingDocument &document, FieldValueSource &source, const Docx::TextPosition &caret,
                         TableProgress &progress);
// The command: "Building NIP..." in the progress window while it builds.
BuiltTable InsertNIP(WorkingDocument &document, FieldValueSource &source, const Docx::TextPosition &caret,
                     TableProgress &progress);

// The serves, yield and person commands; each returns the caret after what it placed.
enum class FigureCommand {
    ServesNumber,      // "Number of Serves"
    ServeWeight,       // "Serve Weight"
    ServesWithCaptions,
    YieldWeight,       // "Yield &Weight"
    YieldPercent,      // "Yield &Percent"
    YieldWithCaptions,
    PersonDetails,     // "All &Details"
};
Docx::TextPosition InsertFigure(WorkingDocument &document, FigureCommand command, const Docx::TextPosition &caret);
// The same over a selection of one paragraph, from start to end: the two
// "With Captions" commands put their lines in place of the selected text, the
// others place at its start and keep it.
Docx::TextPosition InsertFigure(WorkingDocument &document, FigureCommand command, const Docx::TextPosition &start,
                                const Docx::TextPosition &end);

// The person menu's items from 0; only item 0 places a value.
const QStringList &PersonMenuItems();
// Item 0 places "PDETAIL"; the others place nothing and return the caret.
Docx::TextPosition PDetailCmd_Click(WorkingDocument &document, int index, const Docx::TextPosition &caret);

} // namespace WordPublisher
