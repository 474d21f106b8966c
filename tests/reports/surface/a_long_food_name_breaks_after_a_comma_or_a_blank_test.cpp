// A food name wider than its column or its page breaks after a comma or at a
// blank where one fits, as "Egg,yolk,raw,frozen,sugared," over "pasteurized",
// and inside a word only where no break fits.
#include "reports/surface/PrintSurface.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace a_long_food_name_breaks_after_a_comma_or_a_blank_test {

using namespace ReportSurface;

// The drawn lines of one role, in the column from left (width wide), top to
// bottom, each line's pieces joined.
QStringList LinesOf(const PrintSurface &surface, ItemRole role, double left, double width)
{
    std::map<double, QString> lines;
    for (const KeptPage &page : surface.Pages())
        for (const PageItem &item : page.items)
            if (item.kind == PageItem::Kind::Text && item.role == role && item.origin.x() >= left &&
                item.origin.x() < left + width)
                lines[item.top] += item.text;
    QStringList texts;
    for (const auto &[top, text] : lines)
        texts << text;
    return texts;
}

// The lines put back together: a line that ends with a comma runs on into the
// next, any other break stood at a blank, which the break drops.
QString Joined(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        if (!text.isEmpty() && !text.endsWith(QLatin1Char(',')))
            text += QLatin1Char(' ');
        text += line;
    }
    return text;
}

// Each line is as long as it may be: its next comma part or word would not fit.
void ExpectEachBreakIsTheLastThatFits(const PrintSurface &surface, const QStringList &lines, double room)
{
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString &next = lines.at(i + 1);
        qsizetype end = 0;
        while (end < next.size() && next.at(end) != QLatin1Char(',') && next.at(end) != QLatin1Char(' '))
            ++end;
        const QString more = lines.at(i) + (lines.at(i).endsWith(QLatin1Char(',')) ? QString() : QStringLiteral(" ")) +
                             next.left(end + (end < next.size() && next.at(end) == QLatin1Char(',') ? 1 : 0));
        EXPECT_GT(surface.TextWidth(more), room) << "'" << lines.at(i).toStdString() << "' could hold more";
    }
}

struct Case {
    const char *name;
    double share; // of the name's own width, the room it is given
    int lines;
};

const Case kCases[] = {
    {"Egg,yolk,raw,frozen,sugared,pasteurized", 0.9, 2},
    {"Egg,yolk,raw,frozen,sugared,pasteurized", 0.5, 3},
    {"Milk,lowfat,fluid,1% milkfat,with added nonfat milk solids,vitamin a and vitamin d", 0.55, 2},
    {"Milk,lowfat,fluid,1% milkfat,with added nonfat milk solids,vitamin a and vitamin d", 0.3, 4},
};

TEST(AFoodNameWiderThanItsRoom, BreaksAfterACommaOrAtABlankInATableCell)
{
    for (const Case &c : kCases) {
        const QString name = QString::fromUtf8(c.name);
        PrintSurface surface;
        surface.StartDoc();
        surface.setFontSize(8);
        const double room = surface.TextWidth(name) * c.share;
        const double padding = 1000 - PrintSurface::CellTextWidth(1000);
        const double column = std::ceil(room + padding);
        const double inner = PrintSurface::CellTextWidth(column);
        surface.AddTable(QStringLiteral("<%1|>900").arg(column), QString(), name + QStringLiteral("|1.00"));
        surface.EndDoc();
        const QStringList lines = LinesOf(surface, ItemRole::Cell, surface.MarginLeft(), column);
        EXPECT_EQ(lines.size(), c.lines) << c.name << " in " << c.share << ": " << lines.join(u'/').toStdString();
        EXPECT_EQ(Joined(lines), name) << lines.join(u'/').toStdString();
        for (const QString &line : lines)
            EXPECT_LE(surface.TextWidth(line), inner) << line.toStdString();
        ExpectEachBreakIsTheLastThatFits(surface, lines, inner);
    }
}

TEST(AFoodNameWiderThanItsRoom, BreaksAfterACommaInAParagraph)
{
    PrintSurface surface;
    surface.StartDoc();
    surface.setFontSize(36);
    const QString name = QStringLiteral("Egg,yolk,raw,frozen,sugared,pasteurized");
    const double room = surface.PageWidth() - surface.MarginLeft() - surface.MarginRight();
    ASSERT_GT(surface.TextWidth(name), room) << "the name is wider than the page";
    surface.setParagraph(name);
    surface.EndDoc();
    const QStringList lines = LinesOf(surface, ItemRole::Body, 0, surface.PageWidth());
    ASSERT_GE(lines.size(), 2) << lines.join(u'/').toStdString();
    EXPECT_EQ(Joined(lines), name) << lines.join(u'/').toStdString();
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines.at(i).endsWith(QLatin1Char(','))) << lines.at(i).toStdString();
    ExpectEachBreakIsTheLastThatFits(surface, lines, room);
}

// A comma part wider than the whole room is still cut inside it, after the
// break before it.
TEST(AFoodNameWiderThanItsRoom, APartWiderThanTheRoomIsCutInsideIt)
{
    PrintSurface surface;
    surface.StartDoc();
    const QString name = QStringLiteral("Vitamin,pteroylmonoglutamicacid");
    surface.AddTable(QStringLiteral("<1500|>900"), QString(), name + QStringLiteral("|1.0"));
    surface.EndDoc();
    const QStringList lines = LinesOf(surface, ItemRole::Cell, surface.MarginLeft(), 1500);
    ASSERT_GE(lines.size(), 3) << lines.join(u'/').toStdString();
    EXPECT_EQ(lines.first(), QStringLiteral("Vitamin,"));
    EXPECT_EQ(lines.join(QString()), name);
    for (const QString &line : lines)
        EXPECT_LE(surface.TextWidth(line), PrintSurface::CellTextWidth(1500)) << line.toStdString();
}

} // namespace a_long_food_name_breaks_after_a_comma_or_a_blank_test
