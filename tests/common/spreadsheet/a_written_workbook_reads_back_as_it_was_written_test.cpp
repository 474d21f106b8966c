// Workbooks the writer makes, read back with the reader (as the importers'
// tests make their keyword workbooks) and looked at part by part: texts and
// numbers, sheets by position, widths from the longest text, the page set up
// for one landscape A4 page, and the writer's refusals.
#include "SpreadsheetTestSupport.h"

#include "common/spreadsheet/SpreadsheetWorkbook.h"
#include "common/spreadsheet/SpreadsheetWriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace SpreadsheetTest;

SpreadsheetWorkbook ReadBack(const SpreadsheetWriter &writer)
{
    return SpreadsheetWorkbook::ReadXlsx(writer.Bytes(), QStringLiteral("Written.xlsx"));
}

TEST(WrittenWorkbook, ReadsBackItsTextsAndNumbers)
{
    const QStringList texts{QStringLiteral("Drink"),
                            QStringLiteral(" Cola "),
                            QStringLiteral("Crème brûlée €3 \U0001F34B"),
                            QStringLiteral("line one\r\nline two"),
                            QStringLiteral("tab\there"),
                            QStringLiteral("bell\x07 and \x01"),
                            QStringLiteral("_x0041_ looks escaped, _x005F_ too"),
                            QStringLiteral("<&>\"'"),
                            QStringLiteral("$$$"),
                            QStringLiteral("007"),
                            QString(5000, u'x')};
    SpreadsheetWriter writer;
    const int sheet = writer.AddSheet(QStringLiteral("Foods"));
    for (int i = 0; i < texts.size(); ++i)
        writer.SetText(sheet, i + 1, 1, texts[i]);
    const std::vector<std::pair<double, const char *>> numbers{
        {75, "75"}, {0.5, "0.5"}, {-32, "-32"}, {1e20, "1E+20"}, {0.1 + 0.2, "0.3"}, {0, "0"}};
    for (size_t i = 0; i < numbers.size(); ++i)
        writer.SetNumber(sheet, int(i) + 1, 2, numbers[i].first);

    const SpreadsheetWorkbook book = ReadBack(writer);
    ASSERT_EQ(book.SheetCount(), 1);
    EXPECT_EQ(book.SheetName(1), QStringLiteral("Foods"));
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(book.Cell(1, i + 1, 1), texts[i]) << i;
    for (size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(book.Cell(1, int(i) + 1, 2), QString::fromLatin1(numbers[i].second));
    EXPECT_EQ(book.LastRow(1), int(texts.size()));
    EXPECT_EQ(book.LastColumn(1), 2);
}

TEST(WrittenWorkbook, KeepsItsSheetsInTheOrderTheyWereAdded)
{
    SpreadsheetWriter writer;
    EXPECT_EQ(writer.AddSheet(QStringLiteral("Keywords")), 1);
    EXPECT_EQ(writer.AddSheet(), 2);
    EXPECT_EQ(writer.AddSheet(QStringLiteral("Outline")), 3);
    // Cells set in any order, sheet 3 first.
    writer.SetRow(3, 2, {QString(), QString(), QStringLiteral("Diet"), QStringLiteral("Diet cola"), QStringLiteral("#")});
    writer.SetRow(3, 1, {QStringLiteral("Drink"), QStringLiteral("Packaged"), QStringLiteral("Cola"),
                         QStringLiteral("Cola"), QStringLiteral("#")});
    writer.SetText(1, 1, 1, QStringLiteral("first"));
    writer.SetText(2, 5, 30, QStringLiteral("second"));

    const SpreadsheetWorkbook book = ReadBack(writer);
    ASSERT_EQ(book.SheetCount(), 3);
    EXPECT_EQ(book.SheetName(1), QStringLiteral("Keywords"));
    EXPECT_EQ(book.SheetName(2), QStringLiteral("Sheet2"));
    EXPECT_EQ(book.SheetName(3), QStringLiteral("Outline"));
    EXPECT_EQ(book.Cell(1, 1, 1), QStringLiteral("first"));
    EXPECT_EQ(book.Cell(2, 5, 30), QStringLiteral("second"));
    EXPECT_EQ(book.LastRow(2), 5);
    EXPECT_EQ(book.LastColumn(2), 30);
    const QList<QStringList> outline{{"Drink", "Packaged", "Cola", "Cola", "#"}, {"", "", "Diet", "Diet cola", "#"}};
    EXPECT_EQ(book.Block(3, 2, 5), outline);
}

TEST(WrittenWorkbook, AnEmptyTextClearsItsCellAndAWorkbookWithoutSheetsGetsOne)
{
    SpreadsheetWriter writer;
    const int sheet = writer.AddSheet();
    writer.SetText(sheet, 4, 4, QStringLiteral("gone"));
    writer.SetNumber(sheet, 4, 5, 1);
    writer.SetText(sheet, 4, 4, QString());
    writer.SetText(sheet, 4, 5, QString());
    const SpreadsheetWorkbook book = ReadBack(writer);
    EXPECT_EQ(book.LastRow(1), 0);

    const SpreadsheetWorkbook none = ReadBack(SpreadsheetWriter());
    ASSERT_EQ(none.SheetCount(), 1);
    EXPECT_EQ(none.SheetName(1), QStringLiteral("Sheet1"));
}

TEST(WrittenWorkbook, IsSetUpForOneLandscapeA4PageWithColumnsAsWideAsTheirTexts)
{
    SpreadsheetWriter writer;
    const int sheet = writer.AddSheet(QStringLiteral("Foods"));
    writer.SetText(sheet, 1, 1, QStringLiteral("Drink"));
    writer.SetText(sheet, 2, 1, QStringLiteral("Soft drink, cola"));
    writer.SetText(sheet, 1, 3, QStringLiteral("#"));
    writer.SetText(sheet, 1, 4, QStringLiteral("short\nthe longer line"));
    writer.SetNumber(sheet, 3, 4, 1234567.5);
    const auto parts = Unzip(writer.Bytes());
    ASSERT_TRUE(parts.count(QStringLiteral("xl/worksheets/sheet1.xml")));
    const QString xml = QString::fromUtf8(parts.at(QStringLiteral("xl/worksheets/sheet1.xml")));

    EXPECT_TRUE(xml.contains(QStringLiteral("<pageSetUpPr fitToPage=\"1\"/>"))) << xml.toStdString();
    const QRegularExpression pageSetup(QStringLiteral("<pageSetup ([^>]*)/>"));
    const QRegularExpressionMatch setup = pageSetup.match(xml);
    ASSERT_TRUE(setup.hasMatch()) << xml.toStdString();
    EXPECT_TRUE(setup.captured(1).contains(QStringLiteral("paperSize=\"9\"")));
    EXPECT_TRUE(setup.captured(1).contains(QStringLiteral("orientation=\"landscape\"")));
    // One page wide and one tall are the format's defaults: said by leaving
    // them out, or as 1.
    EXPECT_FALSE(setup.captured(1).contains(QRegularExpression(QStringLiteral("fitTo(Width|Height)=\"[02-9]"))));

    // Each column one character wider than its longest line; an empty column
    // keeps the sheet's default.
    QStringList columns;
    const QRegularExpression column(QStringLiteral("<col min=\"(\\d+)\" max=\"(\\d+)\" width=\"([0-9.]+)\""));
    for (auto it = column.globalMatch(xml); it.hasNext();) {
        const auto match = it.next();
        columns << match.captured(1) + QLatin1Char(':') + match.captured(2) + QLatin1Char('=') +
                       QString::number(match.captured(3).toDouble(), 'f', 2);
    }
    // libxlsxwriter writes a width with the pixels of padding a column carries.
    ASSERT_EQ(columns.size(), 3) << columns.join(u' ').toStdString();
    EXPECT_TRUE(columns[0].startsWith(QStringLiteral("1:1=17."))) << columns[0].toStdString();
    EXPECT_TRUE(columns[1].startsWith(QStringLiteral("3:3=2."))) << columns[1].toStdString();
    EXPECT_TRUE(columns[2].startsWith(QStringLiteral("4:4=16."))) << columns[2].toStdString();
}

TEST(WrittenWorkbook, SaveReplacesTheFileUnderItsPathAndAFailedSaveLeavesIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Drink.xlsx"));
    SpreadsheetWriter first;
    first.SetText(first.AddSheet(), 1, 1, QStringLiteral("first"));
    first.Save(path);
    SpreadsheetWriter second;
    second.SetText(second.AddSheet(), 1, 1, QStringLiteral("second"));
    second.Save(path);
    EXPECT_EQ(SpreadsheetWorkbook::Open(path).Cell(1, 1, 1), QStringLiteral("second"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Drink.xlsx")});

    try {
        second.Save(folder.filePath(QStringLiteral("missing/Drink.xlsx")));
        ADD_FAILURE() << "saved";
    } catch (const CxError &error) {
        EXPECT_EQ(error.Number(), CxErr::PathFileAccessError);
        EXPECT_TRUE(error.Description().startsWith(QStringLiteral("The workbook could not be written: ")));
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("missing"))));
}

TEST(WrittenWorkbook, RefusesWhatAWorkbookCannotHold)
{
    auto numberOf = [](auto call) {
        try {
            call();
        } catch (const CxError &error) {
            return error.Number();
        }
        return 0;
    };
    SpreadsheetWriter writer;
    const int sheet = writer.AddSheet(QStringLiteral("Foods"));
    for (const QString &name : {QStringLiteral("foods"), QString(32, u'n'), QStringLiteral("a/b"), QStringLiteral("[x]"),
                                QStringLiteral("what?"), QStringLiteral("'quoted'"), QStringLiteral("a:b"),
                                QStringLiteral("a*b"), QStringLiteral("a\\b")})
        EXPECT_EQ(numberOf([&] { writer.AddSheet(name); }), CxErr::InvalidProcedureCall) << name.toStdString();
    EXPECT_EQ(writer.AddSheet(QString(31, u'n')), 2);
    EXPECT_EQ(numberOf([&] { writer.SetText(3, 1, 1, QStringLiteral("x")); }), CxErr::SubscriptOutOfRange);
    EXPECT_EQ(numberOf([&] { writer.SetText(sheet, 0, 1, QStringLiteral("x")); }), CxErr::SubscriptOutOfRange);
    EXPECT_EQ(numberOf([&] { writer.SetText(sheet, 1, 16385, QStringLiteral("x")); }), CxErr::SubscriptOutOfRange);
    EXPECT_EQ(numberOf([&] { writer.SetNumber(sheet, 1048577, 1, 1); }), CxErr::SubscriptOutOfRange);
    EXPECT_EQ(numberOf([&] { writer.SetText(sheet, 1, 1, QString(SpreadsheetWriter::MaxCellText + 1, u'x')); }),
              CxErr::InvalidProcedureCall);
    EXPECT_EQ(numberOf([&] { writer.SetNumber(sheet, 1, 1, std::numeric_limits<double>::infinity()); }),
              CxErr::InvalidProcedureCall);
    // The sheet's last cell and the longest text are taken.
    writer.SetText(sheet, SpreadsheetWorkbook::MaxRows, SpreadsheetWorkbook::MaxColumns,
                   QString(SpreadsheetWriter::MaxCellText, u'x'));
    const SpreadsheetWorkbook book = ReadBack(writer);
    EXPECT_EQ(book.LastRow(1), SpreadsheetWorkbook::MaxRows);
    EXPECT_EQ(book.LastColumn(1), SpreadsheetWorkbook::MaxColumns);
    EXPECT_EQ(book.Cell(1, SpreadsheetWorkbook::MaxRows, SpreadsheetWorkbook::MaxColumns).size(),
              SpreadsheetWriter::MaxCellText);
}

} // namespace
