// A command that places nothing (the caret refused) leaves the caret where it was.
#include "wordpublisher/AnalysisCommands.h"

#include "wordpublisher/AnalysisTables.h"
#include "wordpublisher/NutritionPanel.h"

namespace WordPublisher {

namespace {

QString Plain(QString caption)
{
    caption.remove(QLatin1Char('&'));
    return caption;
}

void MoveAfter(const BuiltTable &built, Docx::TextPosition &caret)
{
    if (built.table >= 0)
        caret = built.caret;
}

} // namespace

bool RunAnalysisCommand(const QString &menu, const QString &item, WorkingDocument &document,
                        FieldValueSource &source, Docx::TextPosition &caret, TableProgress &progress)
{
    // The "&" is taken out before anything is compared, so "Full &Name" and "Full Name" would be
    // the same item to the lookups below.
    const QString plain = Plain(item);
    // The field button's code counts only with an empty menu name; "NIP" under a named menu falls
    // through to the lookups.
    if (menu.isEmpty() && plain == QLatin1String("NIP")) {
        MoveAfter(InsertNIP(document, source, caret, progress), caret);
        return true;
    }
    if (menu == QLatin1String("Analyses")) {
        for (const AnalysisMenuItem &entry : AnalysisMenuItems()) {
            if (entry.text == plain) {
                // The result is true whether or not a table was placed; only the caret tells the
                // two apart, as MoveAfter leaves it alone for a negative table index.
                MoveAfter(InsertAnalysisTable(document, source, caret, entry.kind, entry.columns, progress), caret);
                return true;
            }
        }
        // An unlisted item of this menu ends here and is not tried against the figures or the
        // person menu.
        return false;
    }
    struct Figure {
        const char *menu;
        const char *item;
        FigureCommand command;
    };
    static constexpr Figure figures[] = {
        {"ServesMenu", "Number of Serves", FigureCommand::ServesNumber},
        {"ServesMenu", "Serve Weight", FigureCommand::ServeWeight},
        {"ServesMenu", "With Captions", FigureCommand::ServesWithCaptions},
        {"YieldMenu", "Yield Weight", FigureCommand::YieldWeight},
        {"YieldMenu", "Yield Percent", FigureCommand::YieldPercent},
        {"YieldMenu", "With Captions", FigureCommand::YieldWithCaptions},
    };
    for (const Figure &f : figures) {
        if (menu == QLatin1String(f.menu) && plain == QLatin1String(f.item)) {
            // Unlike the table builders, this returns a caret in every case, and it is taken over
            // as it comes.
            caret = InsertFigure(document, f.command, caret);
            return true;
        }
    }
    if (menu == QLatin1String("PersonMenu")) {
        // The position in the list is itself the command number handed to PDetailCmd_Click, so
        // reordering PersonMenuItems changes which detail a caption places.
        for (int i = 0; i < PersonMenuItems().size(); ++i) {
            if (Plain(PersonMenuItems().at(i)) == plain) {
                caret = PDetailCmd_Click(document, i, caret);
                return true;
            }
        }
    }
    return false;
}

} // namespace WordPublisher
