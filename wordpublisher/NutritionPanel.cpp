// The panel's title and serves rows are cells spanning the grid columns; its
// values are named values an update refreshes, its headings plain text.
#include "wordpublisher/NutritionPanel.h"

#include "common/CxError.h"

#include <QStringList>

namespace WordPublisher {

bool IsShowDailyIntakeColumn(FieldLabelTexts &label)
{
    auto *columns = dynamic_cast<PanelDailyIntakeColumn *>(&label);
    return columns && columns->IsShowDailyIntakeColumn();
}

BuiltTable BuildNIPTable(WorkingDocument &document, FieldValueSource &source, const Docx::TextPosition &caret,
                         TableProgress &progress)
{
    if (RefuseTableInTable(document.package.Body(), caret))
        return {};
    const std::unique_ptr<FieldLabelTexts> label = source.NewLabel();
    const int32_t k = std::max<int32_t>(0, label->NutrientCount());
    progress.Restart(k);
    const bool dailyIntake = IsShowDailyIntakeColumn(*label);
    const int columns = dailyIntake ? 4 : 3;

    auto text = [](const QString &t) { return Docx::NewCell{{Docx::CellPiece::Text(t)}, 1}; };
    CellValues values(document);
    Docx::NewTable table;
    table.columns = columns;
    table.rows.push_back({{{Docx::CellPiece::Text(PanelTitle)}, columns}});
    table.rows.push_back({text(QStringLiteral("Servings per package:")),
                          {values.Cell(QStringLiteral("SERVESPERPACK")), columns - 1}});
    table.rows.push_back(
        {text(QStringLiteral("Serving size:")), {values.Cell(QStringLiteral("SERVINGSIZE")), columns - 1}});
    std::vector<Docx::NewCell> headings{text(QString()), text(QStringLiteral("Average Quantity per Serving"))};
    if (dailyIntake)
        headings.push_back(text(QStringLiteral("% Daily Intake (Per Serve)")));
    Docx::NewCell per100{{Docx::CellPiece::Text(PanelPer100Heading)}, 1};
    for (Docx::CellPiece &piece : values.Field(QStringLiteral("PER100UNIT"), true))
        per100.pieces.push_back(std::move(piece));
    headings.push_back(std::move(per100));
    table.rows.push_back(std::move(headings));
    for (int32_t i = 0; i < k; ++i) {
        const int32_t id = label->NutrientId(i);
        std::vector<Docx::NewCell> row{{values.Cell(NutrientValueName(Family::PanelName, id)), 1},
                                       {values.Cell(NutrientValueName(Family::PanelPerServe, id)), 1}};
        if (dailyIntake)
            row.push_back({values.Cell(NutrientValueName(Family::PanelDailyIntake, id)), 1});
        row.push_back({values.Cell(NutrientValueName(Family::PanelPer100, id)), 1});
        table.rows.push_back(std::move(row));
        progress.Step(i);
    }
    // The panel keeps the widths it is given; only analysis tables fit their contents.
    QString failure;
    const Docx::InsertedTable inserted = Docx::InsertTableAfter(document.package, caret, table, &failure);
    if (inserted.table < 0)
        throw CxError(CxErr::InvalidProcedureCall, failure);
    if (document.menuvo)
        DeleteAllBookmarks(document.package);
    return {inserted.table, inserted.caret};
}

BuiltTable InsertNIP(WorkingDocument &document, FieldValueSource &source, const Docx::TextPosition &caret,
                     TableProgress &progress)
{
    if (RefuseTableInTable(document.package.Body(), caret))
        return {};
    progress.Show(1, QStringLiteral("Building NIP..."));
    struct Closer {
        TableProgress &p;
        ~Closer() { p.Close(); }
    } closer{progress};
    return BuildNIPTable(document, source, caret, progress);
}

namespace {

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
    const Docx::TextPosition next = Docx::SplitParagraph(document.package, at);
    if (next == at)
        return Text(document, QStringLiteral("\n"), at);
    return next;
}

} // namespace

Docx::TextPosition InsertFigure(WorkingDocument &document, FigureCommand command, const Docx::TextPosition &caret)
{
    return InsertFigure(document, command, caret, caret);
}

Docx::TextPosition InsertFigure(WorkingDocument &document, FigureCommand command, const Docx::TextPosition &start,
                                const Docx::TextPosition &end)
{
    Docx::TextPosition at = start;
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
    return at;
}

const QStringList &PersonMenuItems()
{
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
    if (index == 0)
        return InsertFigure(document, FigureCommand::PersonDetails, caret);
    return caret; // the single details have no value of their own
}

} // namespace WordPublisher
