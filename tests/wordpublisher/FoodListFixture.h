// A published file and a faked editor for the food list tables: a recipe or a
// food record whose grid rows a test sets, the field values built from it, the
// rows of a table as (name, text) per cell, and a progress window that
// records what it was told.
#pragma once

#include "FieldValueFakes.h"
#include "PublishedFileFixture.h"

#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/FoodListTables.h"

#include "docx/DocxTables.h"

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
    void Update()
    {
        Build();
        WorkingDocument document{package, values, menuvo};
        FoodListTables(document, source.items, progress).UpdateFoodLists();
        // As the update does next: every value rewritten to the grid's text.
        UpdateBookmarkValues(document);
    }
    FoodListTables Tables(WorkingDocument &document) { return FoodListTables(document, source.items, progress); }
};

} // namespace FoodListFixture
