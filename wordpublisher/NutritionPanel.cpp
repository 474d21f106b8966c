// The panel's title and serves rows are cells spanning the grid columns; its
// values are named values an update refreshes, its headings plain text.
#include "wordpublisher/NutritionPanel.h"

#include "common/CxError.h"

#include <QStringList>

namespace WordPublisher {

namespace {
const QString BuildingPanel = QStringLiteral("Building NIP...");
} // namespace

bool IsShowDailyIntakeColumn(FieldLabelTexts &label)
{
    // A label that does not implement the daily intake interface counts as one without the column,
    // so its panel gets three columns.
    auto *columns = dynamic_cast<PanelDailyIntakeColumn *>(&label);
    return columns && columns->IsShowDailyIntakeColumn();
}

// The panel has four fixed rows (title, servings, serving size, column headings) and then one row
// per nutrient of the label. With 8 nutrients and the daily intake column shown, that is 12 rows
// by 4 columns.
BuiltTable BuildNIPTable(WorkingDocument &document, FieldValueSource &source, const Docx::TextPosition &caret,
                         TableProgress &progress)
{
    if (RefuseTableInTable(document.package.Body(), caret))
        return {};
    const std::unique_ptr<FieldLabelTexts> label = source.NewLabel();
    // A negative count is treated as none: the panel then has its four fixed rows only, and the
    // loop below does not run.
    const int32_t k = std::max<int32_t>(0, label->NutrientCount());
    progress.ShowProgress(k, BuildingPanel);
    const bool dailyIntake = IsShowDailyIntakeColumn(*label);
    const int columns = dailyIntake ? 4 : 3;

    Docx::NewTable shape;
    shape.rows = 4 + k;
    shape.columns = columns;
    // Only the first three rows have spans. With four columns the title covers all 4, and the two
    // serving rows have a label cell of 1 and a value cell of 3. Cell numbers count the cells of a
    // row, not grid columns, which is why the value beside each serving label is cell 1.
    shape.spans = {{columns}, {1, columns - 1}, {1, columns - 1}};
    shape.style = Docx::ListTableStyle();
    // The panel keeps the widths it is given; only analysis tables fit their contents.
    shape.fitToContents = false;

    auto text = [](int row, int cell, const QString &t) { return Docx::CellFill{row, cell, {Docx::CellPiece::Text(t)}}; };
    CellValues values(document);
    std::vector<Docx::CellFill> cells{
        text(0, 0, PanelTitle),
        text(1, 0, QStringLiteral("Servings per package:")),
        {1, 1, values.Cell(QStringLiteral("SERVESPERPACK"))},
        text(2, 0, QStringLiteral("Serving size:")),
        {2, 1, values.Cell(QStringLiteral("SERVINGSIZE"))},
        text(3, 1, QStringLiteral("Average Quantity per Serving")),
    };
    if (dailyIntake)
        cells.push_back(text(3, 2, QStringLiteral("% Daily Intake (Per Serve)")));
    // The per-100 heading is always in the last column: cell 3 with daily intake, cell 2 without.
    // It joins plain text with the pieces of the PER100UNIT value, so an update can change the
    // unit while the words before it stay.
    Docx::CellFill per100 = text(3, columns - 1, PanelPer100Heading);
    for (Docx::CellPiece &piece : values.Field(QStringLiteral("PER100UNIT"), true))
        per100.pieces.push_back(std::move(piece));
    cells.push_back(std::move(per100));
    for (int32_t i = 0; i < k; ++i) {
        const int32_t id = label->NutrientId(i);
        // Nutrient i goes to row 4 + i, so the last one fills row 3 + k, the last of the 4 + k
        // rows asked for above. A change to the number of fixed rows has to be made in both
        // places.
        const int row = 4 + i;
        // The value names are made from the nutrient's id, not its row, so each name stays tied to
        // its nutrient whatever place the label gives it.
        cells.push_back({row, 0, values.Cell(NutrientValueName(Family::PanelName, id))});
        cells.push_back({row, 1, values.Cell(NutrientValueName(Family::PanelPerServe, id))});
        if (dailyIntake)
            cells.push_back({row, 2, values.Cell(NutrientValueName(Family::PanelDailyIntake, id))});
        cells.push_back({row, columns - 1, values.Cell(NutrientValueName(Family::PanelPer100, id))});
        progress.StepProgress();
    }
    // The table is inserted in one call, after every cell has been gathered.
    return InsertFilledTable(document, caret, shape, cells);
}

BuiltTable InsertNIP(WorkingDocument &document, FieldValueSource &source, const Docx::TextPosition &caret,
                     TableProgress &progress)
{
    // The caret is checked before the closer exists, so a refused caret neither opens nor closes
    // the progress window. BuildNIPTable makes the same check for callers that use it directly.
    if (RefuseTableInTable(document.package.Body(), caret))
        return {};
    // The window opens once the builder knows the panel's rows: the progress has no restart.
    struct Closer {
        // BuildNIPTable opens the progress but never closes it; this destructor does, on a normal
        // return as well as when an exception leaves the builder.
        TableProgress &p;
        ~Closer() { p.CloseProgress(); }
    } closer{progress};
    return BuildNIPTable(document, source, caret, progress);
}

namespace {

// Returns the caret after the inserted value. The helpers here all hand back the position for the
// next insertion, and a caller must carry on from it, since the old one lies before the new text.
Docx::TextPosition Value(WorkingDocument &document, const QString &name, const Docx::TextPosition &at, bool space)
{
    return InsertField(document, name, at, space, true).caret;
}

Docx::TextPosition Text(WorkingDocument &document, const QString &text, const Docx::TextPosition &at)
{
    return document.package.Body().InsertText(at, text);
}

// A paragraph mark: the paragraph ends at the caret; where it cannot (the
// caret in a control or a field) a line break stands in for it.
Docx::TextPosition ParagraphMark(WorkingDocument &document, const Docx::TextPosition &at)
{
    // An unchanged position is the sign that the paragraph was not split.
    const Docx::TextPosition next = Docx::SplitParagraph(document.package, at);
    if (next == at)
        return Text(document, QStringLiteral("\n"), at);
    return next;
}

} // namespace

Docx::TextPosition InsertFigure(WorkingDocument &document, FigureCommand command, const Docx::TextPosition &caret)
{
    // Passing the caret as both ends makes an empty selection, so nothing is deleted.
    return InsertFigure(document, command, caret, caret);
}

Docx::TextPosition InsertFigure(WorkingDocument &document, FigureCommand command, const Docx::TextPosition &start,
                                const Docx::TextPosition &end)
{
    Docx::TextPosition at = start;
    // Only the two captioned commands replace a selection. The others insert at its start and
    // leave the selected text in place.
    if (!(start == end) && (command == FigureCommand::ServesWithCaptions || command == FigureCommand::YieldWithCaptions)) {
        QString failure;
        if (!Docx::DeleteText(document.package, start, end, &failure))
            throw CxError(CxErr::InvalidProcedureCall, failure);
        at = start.offset <= end.offset ? start : end;
    }
    switch (command) {
    case FigureCommand::ServesNumber:
        return Value(document, QStringLiteral("SERVENUM"), at, true);
    case FigureCommand::ServeWeight:
        at = Value(document, QStringLiteral("SERVEWT"), at, true);
        return Text(document, QStringLiteral("g"), at);
    case FigureCommand::ServesWithCaptions:
        // The order of the calls is the order of the text: caption, tab and value on one line, a
        // paragraph mark, then the second line in the same way. The "g" is plain text outside the
        // SERVEWT value, so refreshing the value does not touch it. The closing mark leaves the
        // caret on a fresh paragraph.
        at = Text(document, QStringLiteral("Number of Serves:\t"), at);
        at = Value(document, QStringLiteral("SERVENUM"), at, true);
        at = ParagraphMark(document, at);
        at = Text(document, QStringLiteral("Serve Weight:\t"), at);
        at = Value(document, QStringLiteral("SERVEWT"), at, true);
        at = Text(document, QStringLiteral("g"), at);
        return ParagraphMark(document, at);
    case FigureCommand::YieldWeight:
        at = Value(document, QStringLiteral("YIELDW"), at, false);
        return Text(document, QStringLiteral("g"), at);
    case FigureCommand::YieldPercent:
        at = Value(document, QStringLiteral("YIELDP"), at, false);
        return Text(document, QStringLiteral("%"), at);
    case FigureCommand::YieldWithCaptions:
        at = Text(document, QStringLiteral("Yield Weight:\t"), at);
        at = Value(document, QStringLiteral("YIELDW"), at, true);
        at = Text(document, QStringLiteral("g"), at);
        at = ParagraphMark(document, at);
        at = Text(document, QStringLiteral("Yield Percent:\t"), at);
        at = Value(document, QStringLiteral("YIELDP"), at, false);
        at = Text(document, QStringLiteral("%"), at);
        return ParagraphMark(document, at);
    case FigureCommand::PersonDetails:
        return Value(document, QStringLiteral("PDETAIL"), at, true);
    }
    // Reached only by a command value outside the cases above; nothing is inserted then.
    return at;
}

const QStringList &PersonMenuItems()
{
    // An item's position is the index PDetailCmd_Click receives, so "All &Details" must stay
    // first. The ampersand marks the letter used as the menu's access key.
    static const QStringList items = {
        QStringLiteral("All &Details"),
        QStringLiteral("&Age"),
        QStringLiteral("&Weight"),
        QStringLiteral("&Height"),
        QStringLiteral("&Sex"),
        QStringLiteral("Activity &Factor"),
        QStringLiteral("Activity &Name"),
        QStringLiteral("&Pregnancy/Lactating"),
        QStringLiteral("&BMI"),
        QStringLiteral("&Estimated Energy Expenditure (kJ)"),
        QStringLiteral("Estimated Energy Expenditure (k&cals)"),
        QStringLiteral("B&MR (kJ)"),
        QStringLiteral("BM&R (kcals)"),
    };
    return items;
}

Docx::TextPosition PDetailCmd_Click(WorkingDocument &document, int index, const Docx::TextPosition &caret)
{
    // Any index but 0, even one outside the menu, inserts nothing and returns the caret unmoved.
    if (index == 0)
        return InsertFigure(document, FigureCommand::PersonDetails, caret);
    return caret; // the single details have no value of their own
}

} // namespace WordPublisher
