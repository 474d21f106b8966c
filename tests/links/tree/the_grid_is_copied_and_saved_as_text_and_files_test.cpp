// What the tree gives out of its grid, without a window: the whole grid as
// tab-separated text with line feeds, the file kind Save writes by the name's
// extension, and the web page, RTF and PDF of the shown rows, every label
// escaped for its format; and where the tree lies in its window.
#include "links/tree/IngredientTreeLayout.h"
#include "links/tree/IngredientTreeOutput.h"

#include "TestSupport.h"
#include "tests/common/PrintQString.h"

#include "ui/grid/GridModel.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TheGridIsCopiedAndSavedAsTextAndFilesTest {
namespace {

using IngredientTree::SaveFormat;

// A tree as the control writes it: a header row, the top and three nodes, the
// value column right-aligned; the last node folded away under its parent.
void FillTreeGrid(GridModel &grid)
{
    // Six rows by two columns, matching the table below and the loop's bound; a new row must
    // change all three.
    grid.SetCols(2);
    grid.SetRows(6);
    grid.SetFixedRows(1);
    grid.SetOutlineCol(0);
    grid.SetColWidth(0, 3000);
    grid.SetColWidth(1, 1200);
    grid.SetColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    const struct {
        const char *label;
        const char *value;
        int32_t level;
    } rows[] = {
        {"Food/Recipe", "Prot ", 0},
        {"Fish & chips <large> is composed from:", "31.500", 0},
        {"Fish", "24.000", 1},
        {"Chips", "7.500", 1},
        {"Potato", "7.000", 2},
        {"Oil; canola", "0.500", 2},
    };
    for (int32_t r = 0; r < 6; ++r) {
        grid.SetTextMatrix(r, 0, QString::fromUtf8(rows[r].label));
        grid.SetTextMatrix(r, 1, QString::fromUtf8(rows[r].value));
        // Row 0 is the fixed header and gets neither level nor subtotal mark, so its level in the
        // table is unused. The others become outline nodes at levels 0, 1, 1, 2, 2, which puts
        // Potato and the oil under Chips.
        if (r > 0) {
            grid.SetRowOutlineLevel(r, rows[r].level);
            grid.SetIsSubtotal(r, true);
        }
    }
}

// Needs the pdftotext program on the path; the "-" sends its text to standard output. If it cannot
// start or takes over 20 seconds, the marker text comes back, so the label checks fail and print
// the reason.
QString PdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(20000))
        return QStringLiteral("(pdftotext did not finish)");
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A file that cannot be opened gives empty bytes, so a check on how it starts fails instead of
// crashing.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Cells are joined by tabs and rows by line feeds, with none after the last row. The header's
// trailing space is kept. Hiding the value column and the header row changes nothing, unlike in
// the saved files.
TEST(TreeOutput, TheClipboardTextIsEveryCellOfEveryRow)
{
    GridModel grid;
    FillTreeGrid(grid);
    grid.SetColHidden(1, true);
    grid.SetRowHidden(0, true);
    EXPECT_EQ(IngredientTree::GridText(grid),
              QStringLiteral("Food/Recipe\tProt \n"
                             "Fish & chips <large> is composed from:\t31.500\n"
                             "Fish\t24.000\n"
                             "Chips\t7.500\n"
                             "Potato\t7.000\n"
                             "Oil; canola\t0.500"))
        << "hidden rows and columns too";
    // A grid with no rows gives an empty text, not a lone line feed.
    GridModel empty;
    empty.SetRows(0);
    EXPECT_EQ(IngredientTree::GridText(empty), QString());
}

// The whole extension must match, so ".html" is refused though it begins like ".htm". Only the
// last part of the path counts: the folder "a.pdf" does not make "tree.txt" a PDF.
TEST(TreeOutput, TheFileKindFollowsTheExtensionInAnyCase)
{
    const struct {
        const char *path;
        SaveFormat format;
    } cases[] = {
        {"/tmp/tree.htm", SaveFormat::WebPage},  {"/tmp/tree.HTM", SaveFormat::WebPage},
        {"/tmp/tree.pdf", SaveFormat::Pdf},      {"/tmp/tree.Rtf", SaveFormat::RichText},
        {"/tmp/tree.png", SaveFormat::Picture},  {"/tmp/tree.gif", SaveFormat::Refused},
        {"/tmp/tree.html", SaveFormat::Refused}, {"/tmp/tree", SaveFormat::Refused},
        {"/tmp/a.pdf/tree.txt", SaveFormat::Refused},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IngredientTree::SaveFormatOf(QString::fromLatin1(c.path)), c.format) << c.path;
    // The filter is pairs of caption and pattern split by bars, one pair for each format that is
    // not refused.
    EXPECT_EQ(IngredientTree::kSaveFilter,
              QStringLiteral("Web page (*.htm)|*.htm|Adobe Acrobat (*.pdf)|*.pdf|Rich Text Format (*.rtf)|*.rtf|"
                             "Image File (*.png)|*.png"));
}

// One grid goes through three formats in two states: folded with everything else shown for the web
// page and the RTF, then unfolded with header and value column hidden for the PDF.
TEST(TreeOutput, TheFilesHoldTheShownRowsWithTheirLabelsEscaped)
{
    QTemporaryDir folder;
    GridModel grid;
    FillTreeGrid(grid);
    // Row 3 is at level 1, so folding it hides the level 2 rows after it, 4 and 5.
    grid.SetIsCollapsed(3, GridCodes::OutlineCollapsed); // Chips folded: Potato and the oil are not shown

    const QString web = folder.filePath(QStringLiteral("tree.htm"));
    // An assertion, because the checks after it read the file this call writes.
    ASSERT_TRUE(IngredientTree::WriteGridFile(grid, web, SaveFormat::WebPage, QStringLiteral("Fish & chips")));
    const QString html = QString::fromUtf8(FileBytes(web));
    EXPECT_TRUE(html.contains(QStringLiteral("Fish &amp; chips &lt;large&gt; is composed from:"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Prot"))) << "the header row is shown";
    EXPECT_TRUE(html.contains(QStringLiteral("24.000")));
    EXPECT_TRUE(html.contains(QStringLiteral("Chips")));
    EXPECT_FALSE(html.contains(QStringLiteral("Potato"))) << "folded rows are not shown";
    EXPECT_FALSE(html.contains(QStringLiteral("<large>"))) << "no label reaches the page unescaped";

    const QString rich = folder.filePath(QStringLiteral("tree.rtf"));
    ASSERT_TRUE(IngredientTree::WriteGridFile(grid, rich, SaveFormat::RichText, QString()));
    const QByteArray rtf = FileBytes(rich);
    EXPECT_TRUE(rtf.startsWith("{\\rtf")) << rtf.left(40).toStdString();
    // Ampersand and angle brackets are ordinary characters in RTF, where backslash and braces are
    // the special ones, so this label appears unchanged.
    EXPECT_TRUE(rtf.contains("Fish & chips <large> is composed from:"));
    EXPECT_TRUE(rtf.contains("Chips"));

    // Unfolding brings back Potato and the oil, which the PDF checks look for.
    grid.SetIsCollapsed(3, GridCodes::OutlineExpanded);
    grid.SetRowHidden(0, true);
    grid.SetColHidden(1, true);
    const QString pdf = folder.filePath(QStringLiteral("tree.pdf"));
    ASSERT_TRUE(IngredientTree::WriteGridFile(grid, pdf, SaveFormat::Pdf, QStringLiteral("Fish & chips")));
    EXPECT_TRUE(FileBytes(pdf).startsWith("%PDF"));
    // A label wider than its column wraps on the page.
    const QString text = PdfText(pdf).simplified();
    // The text was simplified first: line breaks and runs of spaces became single spaces, so a
    // label wrapped over two lines is still found.
    for (const char *label : {"Fish & chips <large> is composed from:", "Fish", "Potato", "Oil; canola"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("24.000"))) << "the hidden value column";
    EXPECT_FALSE(text.contains(QStringLiteral("Prot"))) << "the hidden header row";

    // A refused format returns false, fills the optional message and leaves no file behind.
    QString failure;
    EXPECT_FALSE(IngredientTree::WriteGridFile(grid, folder.filePath(QStringLiteral("tree.gif")), SaveFormat::Refused,
                                               QString(), &failure));
    EXPECT_EQ(failure, IngredientTree::kRefusedFileKindMessage);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("tree.gif"))));
}

// Lengths are in twips, with tx and ty the twips per pixel. At 15 the left edge is 2 * 15 = 30,
// the width 4500 - 4 * 15 = 4440 and the height 6000 - 2 * 15 = 5970. The third case would give 45
// - 60 and 15 - 30, and both stop at 0.
TEST(TreeLayout, TheTreeLiesTwoPixelsInFromTheSidesAndTheBottom)
{
    const struct {
        int32_t width;
        int32_t height;
        int32_t tx;
        int32_t ty;
        IngredientTree::TreeBox box;
    } cases[] = {
        {4500, 6000, 15, 15, {30, 0, 4440, 5970}},
        {4500, 6000, 12, 10, {24, 0, 4452, 5980}},
        {45, 15, 15, 15, {30, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        const IngredientTree::TreeBox box = IngredientTree::TreePlace(0, 0, c.width, c.height, c.tx, c.ty);
        EXPECT_EQ(box.left, c.box.left);
        EXPECT_EQ(box.top, c.box.top);
        EXPECT_EQ(box.width, c.box.width);
        EXPECT_EQ(box.height, c.box.height);
    }
    // The left edge is 60 + 30 = 90, while the top stays at the given 90 with no inset. The height
    // also loses that top offset, which gives 5880.
    const IngredientTree::TreeBox inset = IngredientTree::TreePlace(60, 90, 4500, 6000, 15, 15);
    EXPECT_EQ(inset.left, 90);
    EXPECT_EQ(inset.top, 90);
    EXPECT_EQ(inset.height, 6000 - 30 - 90);

    // 5000 - 1200 - 400 = 3400; the second case would come to -600 and is held at 0.
    EXPECT_EQ(IngredientTree::FirstColumnWidth(5000, 1200), 3400) << "400 twips left free";
    EXPECT_EQ(IngredientTree::FirstColumnWidth(1000, 1200), 0) << "never below 0";
}

} // namespace
} // namespace TheGridIsCopiedAndSavedAsTextAndFilesTest
