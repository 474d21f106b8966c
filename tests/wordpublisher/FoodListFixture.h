// A published file and a faked editor for the food list tables: a recipe or a
// food record whose grid rows a test sets, the field values built from it, the
// rows of a table as (name, text) per cell, and a progress window that
// records what it was told.
#pragma once

#include "FieldValueFakes.h"
#include "PublishedFileFixture.h"

#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/FoodListTables.h"
#include "wordpublisher/PublishedMarks.h"

#include "docx/DocxBodyEdits.h"
#include "docx/DocxTables.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace FoodListFixture {

using namespace WordPublisher;
using NamedCell = std::pair<QString, QString>; // the control's tag and text
using ListRows = std::vector<std::vector<NamedCell>>;

struct RecordedListProgress : TableProgress {
    bool shown = false;
    QStringList told; // "show 5 Building table", "text ...", "step", "close"
    bool IsProgressShown() override { return shown; }
    void ShowProgress(int32_t maximum, const QString &text) override
    {
        shown = true;
        told << QStringLiteral("show %1 %2").arg(maximum).arg(text);
    }
    void SetProgressText(const QString &text) override
    {
        if (shown)
            told << QStringLiteral("text ") + text;
    }
    void StepProgress() override { told << QStringLiteral("step"); }
    void CloseProgress() override
    {
        shown = false;
        told << QStringLiteral("close");
    }
    int Steps() const { return int(told.count(QStringLiteral("step"))); }
};

// Each cell's controls of each row of the table, in order.
inline ListRows ListRowsOf(const Docx::DocxPackage &package, int table)
{
    ListRows rows;
    const std::optional<Docx::TableShape> shape = Docx::ReadTable(package, table);
    if (!shape)
        return rows;
    const std::vector<Docx::ContentControl> controls = package.Body().Controls();
    for (const Docx::TableRow &row : shape->rows) {
        rows.emplace_back();
        for (const Docx::ContentControl &c : controls)
            if (c.start.paragraph >= row.firstParagraph && c.start.paragraph <= row.lastParagraph)
                rows.back().emplace_back(c.tag, c.text);
    }
    return rows;
}

// The texts of every row's cells as a reader sees them.
inline std::vector<QStringList> ListTableTexts(const Docx::DocxPackage &package, int table)
{
    std::vector<QStringList> rows;
    const std::optional<Docx::TableShape> shape = Docx::ReadTable(package, table);
    if (!shape)
        return rows;
    const std::vector<Docx::ParagraphText> paragraphs = package.Body().Paragraphs();
    for (const Docx::TableRow &row : shape->rows) {
        rows.emplace_back();
        for (int p : row.cells)
            rows.back() << paragraphs[size_t(p)].text;
    }
    return rows;
}
inline QStringList ListRowTexts(const Docx::DocxPackage &package, int table, int row)
{
    const std::vector<QStringList> rows = ListTableTexts(package, table);
    return size_t(row) < rows.size() ? rows[size_t(row)] : QStringList();
}

// The first table's rows (the heading row 0) rearranged as a word processor
// leaves them after the user cut, copied or moved rows with everything they
// hold: the rows left, by their place before.
inline void RearrangeRows(Docx::DocxPackage &package, const std::vector<int> &order)
{
    const QString main = package.MainPartName();
    const QString xml = QString::fromUtf8(package.PartBytes(main));
    QStringList rows;
    const qsizetype first = xml.indexOf(QStringLiteral("<w:tr"));
    qsizetype at = first;
    while (at >= 0 && xml.mid(at, 5) == QLatin1String("<w:tr")) {
        const qsizetype end = xml.indexOf(QStringLiteral("</w:tr>"), at) + 7;
        rows << xml.mid(at, end - at);
        at = end;
    }
    QString arranged;
    for (const int row : order) {
        ASSERT_LT(row, rows.size());
        arranged += rows.at(row);
    }
    ASSERT_TRUE(Docx::RewriteParts(package, {{main, (xml.left(first) + arranged + xml.mid(at)).toUtf8()}}));
}

// The file as the word processor saves it: each value a bookmark, each
// repeat a REF field, no control keeping its tag; then read as the update
// reads it.
inline void SaveAsTheWordProcessorDoes(Docx::DocxPackage &package)
{
    WritePublishedMarks(package);
    const QString main = package.MainPartName();
    QString xml = QString::fromUtf8(package.PartBytes(main));
    xml.remove(QRegularExpression(QStringLiteral("<w:tag [^>]*/>")));
    ASSERT_TRUE(Docx::RewriteParts(package, {{main, xml.toUtf8()}}));
    ReadPublishedMarks(package);
}

// The file saved by the word processor again, which this time drops the
// value of every cell that shows only blanks, with its mark, and the blanks
// at the ends of the cells: a blank row of a food record keeps no mark.
inline void SaveAsTheWordProcessorDoesAgain(Docx::DocxPackage &package)
{
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(package));
    Docx::DocxBody &body = package.Body();
    for (const Docx::ContentControl &c : body.Controls())
        if (IsPublishedName(c.tag) && body.Paragraphs().at(size_t(c.start.paragraph)).text.trimmed().isEmpty()) {
            body.RemoveBookmark(c.tag);
            ASSERT_TRUE(body.RemoveControl(c.id, false));
        }
    for (const Docx::TableCells &table : body.Tables())
        for (const std::vector<int> &row : table.firstParagraphs)
            for (const int paragraph : row) {
                const QString text = body.Paragraphs().at(size_t(paragraph)).text;
                qsizetype keep = text.size();
                while (keep > 0 && text.at(keep - 1) == u' ')
                    --keep;
                if (keep < text.size()) {
                    ASSERT_TRUE(Docx::DeleteText(package, {paragraph, int(keep)}, {paragraph, int(text.size())}));
                }
            }
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(package));
}

// The text with every number of the attribute (w:id) raised by the amount.
inline QString WithIdsRaised(QString text, int by)
{
    static const QRegularExpression id(QStringLiteral("w:id=\"(\\d+)\""));
    QString out;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = id.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at) + QStringLiteral("w:id=\"%1\"").arg(m.captured(1).toInt() + by);
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

// The table (as the body numbers them; the fixture's have none nested) split
// before its row (0 the first) as the word processor's Table > Split Table
// leaves it: a second table of the rows from there on after an empty
// paragraph and, when copyHeading, a copy of the first row over them whose
// marks are renamed "_Copy_1", so it holds no value of the list.
inline void SplitTable(Docx::DocxPackage &package, int table, int beforeRow, bool copyHeading)
{
    const QString main = package.MainPartName();
    const QString xml = QString::fromUtf8(package.PartBytes(main));
    static const QRegularExpression open(QStringLiteral("<w:tbl[ >]")), rowOpen(QStringLiteral("<w:tr[ >]"));
    qsizetype at = -1;
    for (int t = 0; t <= table; ++t)
        at = xml.indexOf(open, at + 1);
    ASSERT_GE(at, 0);
    const qsizetype end = xml.indexOf(QStringLiteral("</w:tbl>"), at) + 8;
    const QString tbl = xml.mid(at, end - at);
    const qsizetype first = tbl.indexOf(rowOpen);
    const QString head = tbl.left(first);
    QStringList rows;
    for (qsizetype row = first; row >= 0 && row < tbl.size() - 8; row = tbl.indexOf(rowOpen, row + 1)) {
        const qsizetype rowEnd = tbl.indexOf(QStringLiteral("</w:tr>"), row) + 7;
        rows << tbl.mid(row, rowEnd - row);
        row = rowEnd - 1;
    }
    ASSERT_LT(beforeRow, rows.size());
    QString heading;
    if (copyHeading) {
        heading = WithIdsRaised(rows.front(), 100000);
        heading.remove(QRegularExpression(QStringLiteral("<w:tag [^>]*/>")));
        heading.replace(QRegularExpression(QStringLiteral("w:name=\"([^\"]+)\"")), QStringLiteral("w:name=\"\\1_Copy_1\""));
    }
    const QString split = head + rows.mid(0, beforeRow).join(QString()) + QStringLiteral("</w:tbl><w:p><w:r/></w:p>") +
                          head + heading + rows.mid(beforeRow).join(QString()) + QStringLiteral("</w:tbl>");
    ASSERT_TRUE(Docx::RewriteParts(package, {{main, (xml.left(at) + split + xml.mid(end)).toUtf8()}}));
}

// A row of the user's own put above the table's row (0 the first; the row
// count for one below the last) as the word processor's Insert Rows makes
// one, the row's formatting and empty cells, and the words typed in its
// first cell.
inline void InsertUsersRow(Docx::DocxPackage &package, int table, int aboveRow, const QString &words)
{
    const int count = int(Docx::ReadTable(package, table)->rows.size());
    std::vector<Docx::ArrangedRow> rows;
    for (int r = 0; r < count; ++r) {
        if (r == aboveRow)
            rows.push_back({r, true});
        rows.push_back({r, false});
    }
    if (aboveRow == count)
        rows.push_back({count - 1, true});
    QString failure;
    ASSERT_TRUE(Docx::ArrangeTableRows(package, table, 0, rows, [](const QString &) { return false; }, &failure))
        << failure.toStdString();
    const int paragraph = Docx::ReadTable(package, table)->rows.at(size_t(aboveRow)).cells.at(0);
    if (!words.isEmpty())
        package.Body().InsertText({paragraph, 0}, words);
}

// Words typed at the end of a table's cell (rows from 0 the first, cells
// from 0), after what it holds.
inline void TypeAtTheEnd(Docx::DocxPackage &package, int table, int row, int cell, const QString &words)
{
    const int paragraph = Docx::ReadTable(package, table)->rows.at(size_t(row)).cells.at(size_t(cell));
    const QString text = package.Body().Paragraphs().at(size_t(paragraph)).text;
    package.Body().InsertText({paragraph, int(text.size())}, words);
    ASSERT_TRUE(package.Body().Paragraphs().at(size_t(paragraph)).text.endsWith(words));
}

// How often each text stands as a cell's value (its control's text) in the
// file's tables.
inline int TimesListed(const Docx::DocxPackage &package, const QString &text)
{
    int times = 0;
    for (const Docx::ContentControl &c : package.Body().Controls())
        times += c.text.trimmed() == text ? 1 : 0;
    return times;
}

struct PublishedList {
    FieldValueFakes::FakeSource source;
    DocumentVariableMap variables;
    FieldValueTable values;
    RecordedListProgress progress;
    Docx::DocxPackage package;
    bool menuvo = false;

    explicit PublishedList(const QString &body = PublishedFile::Paragraph(PublishedFile::TextRun(QStringLiteral("Ingredients"))))
        : package(PublishedFile::Read(PublishedFile::Package(body)))
    {
        GlobalX::ClearRecordedMessages();
    }
    void Build() { BuildFieldValues(source, variables, values); }
    // The soup's values, and the grid's columns but Time and Freq: a recipe's
    // list shows its foods' Food, Quantity and Note.
    void RecipeOfTheSoup()
    {
        source.nutrients = FieldValueFakes::SoupNutrients();
        source.items.widths[9] = 0;
        source.items.widths[15] = 0;
    }
    // The same as a food record, whose list shows each food's Day and Meal first.
    void FoodRecordOfTheSoup()
    {
        source.kind = 2;
        RecipeOfTheSoup();
    }
    // Adds a food row to the grid: food and quantity, and a day and meal.
    void AddFood(const QString &food, const QString &quantity, const QString &day = {}, const QString &meal = {})
    {
        source.items.rows.append(FieldValueFakes::FoodRow(day, meal, {}, food, quantity));
    }
    bool Insert(Docx::TextPosition &caret)
    {
        Build();
        WorkingDocument document{package, values, menuvo};
        return FoodListTables(document, source.items, progress)
            .InsertFoodListTable(caret, source.doctype() == 2, [this] { Build(); });
    }
    bool InsertAtEnd()
    {
        Docx::TextPosition caret = package.Body().End();
        return Insert(caret);
    }
    FoodListOutcome Update()
    {
        Build();
        WorkingDocument document{package, values, menuvo};
        const FoodListOutcome outcome = FoodListTables(document, source.items, progress).UpdateFoodLists();
        // As the update does next: every value rewritten to the grid's text.
        UpdateBookmarkValues(document);
        return outcome;
    }
    FoodListTables Tables(WorkingDocument &document) { return FoodListTables(document, source.items, progress); }
};

// The soup's recipe of the foods, 10 g of the first, 20 g of the second and so
// on, in a food list table at the end of the file.
inline void InsertRecipeOf(PublishedList &file, const QStringList &foods)
{
    file.RecipeOfTheSoup();
    for (int i = 0; i < foods.size(); ++i)
        file.AddFood(foods.at(i), QString::number(10 * (i + 1)) + QStringLiteral(" g"));
    ASSERT_TRUE(file.InsertAtEnd()) << PublishedFile::ShownMessages().join(u'|').toStdString();
}

} // namespace FoodListFixture
