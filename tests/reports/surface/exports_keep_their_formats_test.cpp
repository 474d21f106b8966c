// The files a rendering is taken out as: a PDF that pdftotext reads page by
// page, HTML and RTF whose markup the report's own texts cannot break, EMF and
// WMF pages with their formats' headers and the page's words, copies printed
// from the kept pages, and a write that fails leaving the old file as it was.
#include "reports/surface/PrintSurface.h"
#include "reports/surface/SurfaceWriters.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace ReportSurface;

namespace {

// A report of a title, a two-page table and a closing paragraph.
void BuildTableReport(PrintSurface &surface, const QString &title)
{
    surface.setDocName(title);
    surface.StartDoc();
    // The footer's parts are separated by bars and %d becomes the page number. The tests tell the
    // pages apart by the resulting "Page 1" and "Page 2".
    surface.setFooter(title + QStringLiteral("|05-Mar-09| Page %d"));
    surface.setFontSize(20);
    surface.setParagraph(title);
    surface.setFontSize(10);
    surface.setTableBorder(7);
    QString body;
    // Seventy rows at 10 points are enough to run onto a second page. Row 70 reads "Food 70", "350
    // g" and a bold "700".
    for (int r = 1; r <= 70; ++r)
        body += QStringLiteral("Food %1|%2 g|{\\b %3};").arg(r).arg(r * 5).arg(r * 10);
    surface.AddTable(QStringLiteral("<~3400|>1200|>1200"), QStringLiteral("Food|Amount|Energy"), body);
    surface.setParagraph(QStringLiteral("End of report"));
    surface.EndDoc();
}

// Gives -f and -l the same number so that a single page is read. The -layout option keeps a table
// row's cells on one line, and the final "-" sends the text to standard output.
QString PdfText(const QString &path, int32_t page)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                QString::number(page), QStringLiteral("-layout"), path, QStringLiteral("-")});
    // If the program does not start or takes longer than 30 seconds, the text read is empty or cut
    // short and the caller's checks on it fail.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int32_t PdfPages(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(30000);
    // The line looks like "Pages:   2"; what follows the six characters of the label is trimmed
    // and read as a number.
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    // Differs from every real page count, so a file pdfinfo cannot read fails the comparison.
    return -1;
}

// Both programs are needed, since one reads the text and the other counts the pages. Tests that
// use them are skipped when either is missing.
bool HavePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// Low byte first, as EMF records store their text: "Nu" becomes 4E 00 75 00. Searching the file's
// raw bytes needs the words in this form.
QByteArray Utf16(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// Braces of the RTF that are not escaped: opened and closed in order.
bool BracesBalance(const QString &rtf)
{
    int32_t depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf.at(i);
        // A backslash takes the next character with it, so \{ and \} do not count, and in \\{ the
        // two backslashes belong together and the brace does count.
        if (c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        // The depth falls only when the character is a closing brace, as && stops before the
        // decrement otherwise. A brace that closes nothing fails at once, so "}{" is refused
        // although its counts match.
        if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}') && --depth < 0)
            return false;
    }
    // Anything above zero is a group left open at the end.
    return depth == 0;
}

// A file that cannot be opened gives the same empty array as an empty file, so callers compare
// with contents they expect.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(SurfaceExports, PdftotextReadsEachPageOfATwoPageTableReport)
{
    if (!HavePoppler())
        GTEST_SKIP() << "pdftotext is not installed";
    PrintSurface surface;
    BuildTableReport(surface, QStringLiteral("Lunch"));
    // The page numbers asked for below rest on this count, so the test stops here when the layout
    // gives another one.
    ASSERT_EQ(surface.PageCount(), 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lunch.pdf"));
    QString failure;
    ASSERT_TRUE(WritePDFFile(path, surface.Pages(), surface.DocName(), &failure)) << failure.toStdString();

    EXPECT_EQ(PdfPages(path), 2);
    const QString first = PdfText(path, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Lunch"))) << first.toStdString();
    // The blank after the 1 keeps "Food 10" to "Food 19" from matching.
    EXPECT_TRUE(first.contains(QStringLiteral("Food 1 ")));
    EXPECT_TRUE(first.contains(QStringLiteral("Page 1")));
    const QString second = PdfText(path, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("Food 70"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Energy"))) << "the caption row heads page 2";
    EXPECT_TRUE(second.contains(QStringLiteral("End of report")));
    EXPECT_TRUE(second.contains(QStringLiteral("Page 2")));
}

TEST(SurfaceExports, CopiesArePrintedFromTheKeptPagesCollatedOrPageByPage)
{
    if (!HavePoppler())
        GTEST_SKIP() << "pdftotext is not installed";
    PrintSurface surface;
    BuildTableReport(surface, QStringLiteral("Dinner"));
    QTemporaryDir dir;
    // Both orders are printed from the same finished surface, without building the report again.
    for (const bool collate : {true, false}) {
        const QString path = dir.filePath(collate ? QStringLiteral("collated.pdf") : QStringLiteral("by page.pdf"));
        {
            // The writer lives in a block of its own so that the PDF is finished and closed before
            // pdfinfo and pdftotext open it.
            QPdfWriter writer(path);
            surface.setCopies(3);
            surface.setCollate(collate);
            ASSERT_TRUE(surface.PrintDoc(writer));
        }
        // Three copies of two pages.
        ASSERT_EQ(PdfPages(path), 6);
        const QString pageTwo = PdfText(path, 2);
        // Sheet 2 tells the orders apart: collated, the six run 1, 2, 1, 2, 1, 2, while page by
        // page they run 1, 1, 1, 2, 2, 2.
        EXPECT_EQ(pageTwo.contains(QStringLiteral("Page 2")), collate) << "collated copies run 1, 2, 1, 2";
        EXPECT_EQ(pageTwo.contains(QStringLiteral("Page 1")), !collate);
    }
}

TEST(SurfaceExports, AnRtfTitleWithBracesAndABackslashStaysBalanced)
{
    PrintSurface surface;
    surface.StartDoc();
    // Has a matched pair of braces, a lone backslash and a closing brace ahead of an opening one.
    // Unescaped, these would be read as RTF groups and control words.
    const QString title = QStringLiteral("Soup {hot} \\ cold } {");
    surface.setParagraph(title);
    surface.AddTable(QStringLiteral("<2000|>1000"), QStringLiteral("Food|g"),
                     QStringLiteral("{\\b Bread}|30;Jam {strawberry}|15;Caf\u00e9 \\ cr\u00e8me|5"));
    surface.EndDoc();
    const QString rtf = RTFText(surface.Flow());
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_TRUE(BracesBalance(rtf)) << rtf.toStdString();
    // The title's own braces even out in number, so a balance check alone says little about them;
    // this compares the escaped text itself.
    EXPECT_TRUE(rtf.contains(QStringLiteral("Soup \\{hot\\} \\\\ cold \\} \\{"))) << rtf.toStdString();
    // Braces with \b are the surface's bold marking and become an RTF group, whereas those around
    // "strawberry" are part of the name and get escaped.
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\b Bread}")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("Jam \\{strawberry\\}")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("Caf\\u233?")));
    // The caption and three body rows, the last of which has no semicolon after it. A \trowd does
    // not add to the count, since its backslash is followed by a t.
    EXPECT_EQ(rtf.count(QStringLiteral("\\row")), 4);
}

TEST(SurfaceExports, HtmlEscapesTheReportsTextsAndHasOneTableElementPerTable)
{
    PrintSurface surface;
    surface.StartDoc();
    surface.setParagraph(QStringLiteral("Fish & <chips>"));
    surface.AddTable(QStringLiteral("<2000|>1000"), QStringLiteral("Food|a<b"), QStringLiteral("{\\b Salt & vinegar}|1;"));
    surface.setParagraph(QStringLiteral("Between"));
    surface.AddTable(QStringLiteral("<2000"), QString(), QStringLiteral("\u00e9clair"));
    surface.EndDoc();
    // The title is passed in apart from the flow and has to be escaped as well.
    const QString html = HTMLText(surface.Flow(), QStringLiteral("Tea & <toast>"));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Tea &amp; &lt;toast&gt;</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Fish &amp; &lt;chips&gt;")));
    // Makes sure the raw tag is not there in addition to the escaped one.
    EXPECT_FALSE(html.contains(QStringLiteral("<chips>")));
    EXPECT_TRUE(html.contains(QStringLiteral("a&lt;b")));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Salt &amp; vinegar</b>")));
    // The tag is searched without its closing bracket so that attributes do not matter. The
    // paragraph between the two tables keeps them from being one.
    EXPECT_EQ(html.count(QStringLiteral("<table")), 2);
    EXPECT_EQ(html.count(QStringLiteral("</table>")), 2);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.htm"));
    ASSERT_TRUE(WriteHTMLFile(path, surface.Flow(), QString()));
    // Had the letter been written as a single Latin-1 byte, fromUtf8 would turn it into a
    // replacement character and the search would fail.
    EXPECT_TRUE(QString::fromUtf8(FileBytes(path)).contains(QStringLiteral("\u00e9clair"))) << "written as UTF-8";
}

TEST(SurfaceExports, AnExportFileIsWrittenWhenTheDocumentEnds)
{
    QTemporaryDir dir;
    for (const SurfaceExportFormat format : {SurfaceExportFormat::HTML, SurfaceExportFormat::RTF}) {
        const QString path = dir.filePath(format == SurfaceExportFormat::HTML ? QStringLiteral("r.htm") : QStringLiteral("r.rtf"));
        PrintSurface surface;
        // The path and format are set before the document starts, and EndDoc then writes the file
        // without a further call.
        surface.setExportFile(path);
        surface.setExportFormat(format);
        surface.StartDoc();
        surface.setParagraph(QStringLiteral("Recipe"));
        EXPECT_FALSE(QFile::exists(path)) << "written at the end, whole";
        EXPECT_TRUE(surface.EndDoc());
        const QByteArray bytes = FileBytes(path);
        EXPECT_TRUE(bytes.contains("Recipe"));
        // The opening bytes show that the format set was used, and not one guessed from the file's
        // name.
        EXPECT_TRUE(bytes.startsWith(format == SurfaceExportFormat::HTML ? "<!DOCTYPE html>" : "{\\rtf1"));
    }
}

TEST(SurfaceExports, EmfAndWmfCarryTheirHeadersAndThePagesTexts)
{
    PrintSurface surface;
    surface.StartDoc();
    surface.setParagraph(QStringLiteral("Nutrition Information"));
    surface.AddTable(QStringLiteral("<2000|>1000"), QString(), QStringLiteral("Energy|1200 kJ;"));
    surface.EndDoc();
    const KeptPage &page = surface.Pages().front();

    const QByteArray emf = EMFBytes(page);
    // The fields below are read at fixed offsets, so the length is checked first. 108 bytes is the
    // EMF header with both of its extensions.
    ASSERT_GE(emf.size(), 108);
    EXPECT_EQ(qFromLittleEndian<uint32_t>(emf.constData()), 1u) << "EMR_HEADER";
    EXPECT_EQ(qFromLittleEndian<uint32_t>(emf.constData() + 40), 0x464D4520u) << "\" EMF\"";
    EXPECT_EQ(qFromLittleEndian<uint32_t>(emf.constData() + 48), uint32_t(emf.size())) << "nBytes";
    // Walk the records: each size a multiple of four, the last EMR_EOF.
    uint32_t offset = 0, records = 0, last = 0;
    // Each record begins with its type and its size in bytes, and the size leads to the next one.
    // The check that it is at least 8 also keeps a size of zero from looping without end.
    while (offset < uint32_t(emf.size())) {
        last = qFromLittleEndian<uint32_t>(emf.constData() + offset);
        const uint32_t size = qFromLittleEndian<uint32_t>(emf.constData() + offset + 4);
        ASSERT_TRUE(size >= 8 && size % 4 == 0) << "record at " << offset;
        offset += size;
        ++records;
    }
    // The last record has to end exactly where the file does.
    EXPECT_EQ(offset, uint32_t(emf.size()));
    EXPECT_EQ(last, 14u) << "EMR_EOF";
    // The header's record count includes the header itself and the end record, as the walk does.
    EXPECT_EQ(qFromLittleEndian<uint32_t>(emf.constData() + 52), records);
    EXPECT_TRUE(emf.contains(Utf16(QStringLiteral("Nutrition"))));
    EXPECT_TRUE(emf.contains(Utf16(QStringLiteral("1200 kJ"))));
    EXPECT_TRUE(emf.contains(Utf16(QStringLiteral("Arial"))));

    const QByteArray wmf = WMFBytes(page);
    // 22 bytes of placeable header and 18 of the standard metafile header, which the offsets below
    // rely on.
    ASSERT_GE(wmf.size(), 22 + 18);
    EXPECT_EQ(qFromLittleEndian<uint32_t>(wmf.constData()), 0x9AC6CDD7u) << "placeable header";
    uint16_t checksum = 0;
    // The checksum is the exclusive or of the ten 16-bit words before it, bytes 0 to 19, and is
    // stored at byte 20.
    for (int i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<uint16_t>(wmf.constData() + 2 * i);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(wmf.constData() + 20), checksum);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(wmf.constData() + 14), 1440) << "twips an inch";
    EXPECT_EQ(qFromLittleEndian<uint16_t>(wmf.constData() + 22), 1) << "memory metafile";
    // The standard header's own size in 16-bit words: 9 * 2 = 18 bytes.
    EXPECT_EQ(qFromLittleEndian<uint16_t>(wmf.constData() + 24), 9);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(wmf.constData() + 26), 0x0300);
    // WMF counts its size in 16-bit words and leaves the placeable header out, hence the doubling
    // and the 22 bytes taken off.
    EXPECT_EQ(qFromLittleEndian<uint32_t>(wmf.constData() + 28) * 2, uint32_t(wmf.size() - 22)) << "size in words";
    // The records start at byte 40. The function begins at 0xFFFF so that a file without records
    // is not taken for one that ends properly with function 0.
    uint32_t at = 22 + 18, function = 0xFFFF;
    while (at < uint32_t(wmf.size())) {
        const uint32_t words = qFromLittleEndian<uint32_t>(wmf.constData() + at);
        function = qFromLittleEndian<uint16_t>(wmf.constData() + at + 4);
        // A size of four bytes and a function of two make three words the smallest record, and the
        // check also ensures that the walk moves on.
        ASSERT_GE(words, 3u);
        at += words * 2;
    }
    EXPECT_EQ(at, uint32_t(wmf.size()));
    EXPECT_EQ(function, 0u) << "META_EOF";
    // Unlike the EMF, the text is found here as one byte per character.
    EXPECT_TRUE(wmf.contains("Nutrition Information"));
    EXPECT_TRUE(wmf.contains("1200 kJ"));
}

TEST(SurfaceExports, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Reports"));
    ASSERT_TRUE(QDir().mkpath(folder));
    PrintSurface surface;
    BuildTableReport(surface, QStringLiteral("Breakfast"));
    // Puts the five writers behind one signature so that they share the same steps. The lambdas
    // hold the surface by reference, so it has to outlive the table.
    const struct {
        const char *name;
        std::function<bool(const QString &, QString *)> write;
    } writers[] = {
        {"report.htm", [&](const QString &p, QString *f) { return WriteHTMLFile(p, surface.Flow(), QString(), f); }},
        {"report.rtf", [&](const QString &p, QString *f) { return WriteRTFFile(p, surface.Flow(), f); }},
        {"report.pdf", [&](const QString &p, QString *f) { return WritePDFFile(p, surface.Pages(), QString(), f); }},
        {"page.emf", [&](const QString &p, QString *f) { return WriteEMFFile(p, surface.Pages().front(), f); }},
        {"page.wmf", [&](const QString &p, QString *f) { return WriteWMFFile(p, surface.Pages().front(), f); }},
    };
    // All the old files must be there before the folder loses its write permission, because none
    // can be created afterwards.
    for (const auto &w : writers) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(w.name);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file");
        old.close();
    }
    // The folder cannot take the new file beside the old one.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
    for (const auto &w : writers) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(w.name);
        // Codes the outcome as a number: 0 for a write that failed and gave a reason, 3 for one
        // that went through, 4 for a failure without a reason.
        auto attempt = [&]() -> int {
            QString failure;
            if (w.write(path, &failure))
                return 3;
            return failure.isEmpty() ? 4 : 0;
        };
        // The administrator may write any folder: as root the write is tried
        // by an account without rights.
        const int code = ::geteuid() == 0 ? TestSupport::RunWithoutRightsIn(folder, attempt) : attempt();
        EXPECT_EQ(code, 0) << w.name << (code == 3 ? ": written" : code == 4 ? ": no reason given" : "");
        // The permissions stop new files in the folder, not changes to a file already there, so a
        // writer that emptied the old file first would be found out here.
        EXPECT_EQ(FileBytes(path), QByteArray("the old file")) << w.name;
    }
    // Gives the write permission back, without which the temporary folder's clean-up could not
    // delete the files in it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // One file for each of the five writers.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 5) << "no temporary file left";
}

TEST(SurfaceExports, APagePictureShowsThePageAtTheAskedResolution)
{
    PrintSurface surface;
    surface.StartDoc();
    surface.setParagraph(QStringLiteral("Ink"));
    surface.EndDoc();
    // A reference into the surface's own pages, so the surface has to stay alive and unchanged
    // while it is used.
    const KeptPage &page = surface.Pages().front();
    const QImage image = PageImage(page, 96);
    // Page sizes are in twips, 1440 to the inch, so at 96 dots an inch one pixel is 1440 / 96 = 15
    // twips. A page 12240 twips wide would give 816 pixels.
    EXPECT_EQ(image.width(), qRound(page.width / 15.0));
    // Something dark where the text stands (one inch less a little from the corner).
    bool ink = false;
    // Looks at 40 by 20 pixels from the margins' corner, where the first paragraph begins, so ink
    // elsewhere on the page does not count.
    const QRect around(int(surface.MarginLeft() / 15), int(surface.MarginTop() / 15), 40, 20);
    // Both loops stop at the first dark pixel. QRect's bottom and right lie inside the rectangle,
    // hence the <=.
    for (int y = around.top(); y <= around.bottom() && !ink; ++y)
        for (int x = around.left(); x <= around.right() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
    EXPECT_TRUE(ink);
    const QPicture picture = PagePicture(page);
    // The picture stays in the page's twips and is not scaled to pixels, so its width is the
    // page's own, rounded up.
    EXPECT_EQ(picture.boundingRect().width(), int(std::ceil(page.width)));
}
