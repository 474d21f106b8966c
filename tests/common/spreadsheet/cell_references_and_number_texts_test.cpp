// Column letters, cell references and the text a number cell reads as.
#include "SpreadsheetTestSupport.h"

#include "common/spreadsheet/SpreadsheetCells.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(ColumnLetters, NameColumnsBothWays)
{
    const std::vector<std::pair<const char *, int>> cases{
        {"A", 1}, {"Z", 26}, {"AA", 27}, {"AB", 28}, {"AK", 37}, {"AP", 42}, {"AQ", 43}, {"AZ", 52},
        {"BA", 53}, {"ZZ", 702}, {"AAA", 703}, {"XFD", 16384}};
    for (const auto &[letters, column] : cases) {
        EXPECT_EQ(Spreadsheet::ColumnNumber(QString::fromLatin1(letters)), column) << letters;
        EXPECT_EQ(Spreadsheet::ColumnLetters(column), QString::fromLatin1(letters)) << column;
    }
    EXPECT_EQ(Spreadsheet::ColumnNumber(u"ab"), 28);
    for (const char *bad : {"", "XFE", "AAAA", "A1", "-", "É"})
        EXPECT_EQ(Spreadsheet::ColumnNumber(QString::fromUtf8(bad)), 0) << bad;
    EXPECT_EQ(Spreadsheet::ColumnLetters(0), QString());
    EXPECT_EQ(Spreadsheet::ColumnLetters(16385), QString());
}

TEST(CellReferences, GiveRowAndColumn)
{
    struct Case {
        const char *reference;
        bool read;
        int row;
        int column;
    };
    const Case cases[] = {
        {"A1", true, 1, 1},       {"AB12", true, 12, 28},  {"ak2000", true, 2000, 37},
        {"XFD1048576", true, 1048576, 16384},             {"A0", false},           {"A01", false},
        {"XFE1", false},          {"A1048577", false},     {"1A", false},           {"A", false},
        {"12", false},            {"$A$1", false},         {"A1:B2", false},        {"", false},
        {"A 1", false},           {"A-1", false},
    };
    for (const Case &c : cases) {
        int row = -7;
        int column = -7;
        EXPECT_EQ(Spreadsheet::ParseCellReference(QString::fromLatin1(c.reference), &row, &column), c.read)
            << c.reference;
        EXPECT_EQ(row, c.read ? c.row : -7) << c.reference;
        EXPECT_EQ(column, c.read ? c.column : -7) << c.reference;
    }
}

TEST(NumberTexts, AreTheShortestTheSheetShows)
{
    const std::vector<std::pair<double, const char *>> cases{
        {75, "75"},
        {0.5, "0.5"},
        {-32, "-32"},
        {1e20, "1E+20"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {3.14159, "3.14159"},
        {45292, "45292"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {1234567890123456, "1.23456789012346E+15"},
        {9999999999999999, "1E+16"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1e100, "1E+100"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {5e-324, "5E-324"},
        {100, "100"},
        {1.25, "1.25"},
        {12.5e3, "12500"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(Spreadsheet::NumberText(value), QString::fromLatin1(text)) << text;
    EXPECT_EQ(Spreadsheet::NumberText(std::numeric_limits<double>::infinity()), QString());
    EXPECT_EQ(Spreadsheet::NumberText(std::nan("")), QString());
}

} // namespace
