// The printers a report can go to: the system's own in its order, then "PDF",
// so a machine without printers still prints; the catalogue the program
// installs takes the system's place until it is taken out again.
#include "ReportFakes.h"

#include "common/CxError.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ReportTest::FakePrinterCatalogue;

namespace {

// The pages of a PDF file the program wrote (its page objects, uncompressed).
int PdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    // Reading as Latin-1 gives one character for each byte, so compressed or binary streams can't
    // upset the search. The lookahead keeps the page tree's own "/Type /Pages" out of the count: a
    // two-page file has that node as well, and still counts 2.
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s])"))));
}

} // namespace

TEST(SystemPrinters, ListTheSystemsPrintersInItsOrderThenPdf)
{
    SystemPrinterCatalogue system;
    // The expected list is asked of Qt at run time, so the test holds on any machine; with no
    // printers at all it is just "PDF" and Count() is 1.
    QStringList expected = QPrinterInfo::availablePrinterNames();
    expected << QStringLiteral("PDF");
    EXPECT_EQ(system.PrinterNames(), expected);
    EXPECT_EQ(system.Count(), expected.size());
    EXPECT_EQ(system.DeviceName(system.Count() - 1), QStringLiteral("PDF"));
    // Valid indexes run from 0 to Count() - 1, where "PDF" stands last; the first index past it
    // throws instead of giving an empty name.
    EXPECT_THROW(system.DeviceName(system.Count()), CxError);
    const QString systemDefault = QPrinterInfo::defaultPrinterName();
    EXPECT_EQ(system.DefaultPrinterName(), systemDefault.isEmpty() ? QStringLiteral("PDF") : systemDefault);
}

TEST(SystemPrinters, PdfIsAPdfFileWhoseNameTheCallerGivesAndUnknownNamesHaveNoPrinter)
{
    SystemPrinterCatalogue system;
    const std::unique_ptr<QPrinter> pdf = system.NewPrinter(QStringLiteral("PDF"));
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->outputFormat(), QPrinter::PdfFormat);
    // No file is chosen for the caller, who has to set the output name before printing, as the
    // next test does.
    EXPECT_TRUE(pdf->outputFileName().isEmpty());
    // Names match in their exact case, and a name that isn't listed gives a null pointer, not an
    // exception.
    for (const char *name : {"", "pdf", "No Such Printer 4711"})
        EXPECT_FALSE(system.NewPrinter(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(system.Contains(QStringLiteral("pdf")));
    EXPECT_TRUE(system.Contains(QStringLiteral("PDF")));
}

TEST(SystemPrinters, APdfJobHoldsEveryCopyInTheCollationAskedFor)
{
    QTemporaryDir folder;
    // The copies are written into the file as real pages: 3 copies of 2 pages make 6, collated as
    // 121212, while 2 uncollated copies repeat each page before the next, 1122.
    const struct {
        int copies;
        bool collate;
        int expectedPages;
        const char *order;
    } cases[] = {
        {1, true, 2, "12"},
        {3, true, 6, "121212"},
        {2, false, 4, "1122"},
    };
    for (const auto &c : cases) {
        SystemPrinterCatalogue system;
        const std::unique_ptr<QPrinter> printer = system.NewPrinter(QStringLiteral("PDF"));
        const QString path = folder.filePath(QStringLiteral("job%1%2.pdf").arg(c.copies).arg(c.collate));
        printer->setOutputFileName(path);
        printer->setCopyCount(c.copies);
        printer->setCollateCopies(c.collate);
        QString order;
        // The callback runs once for each page that goes out, copies included, and gets the page's
        // number from 1, so the string it builds is the order of printing.
        ASSERT_TRUE(system.PrintPages(*printer, 2, [&](QPainter &painter, int page) {
            order += QString::number(page);
            painter.fillRect(QRect(100, 100, 100 * page, 50), Qt::black);
        }));
        EXPECT_EQ(order, QString::fromLatin1(c.order)) << c.copies << " " << c.collate;
        EXPECT_EQ(PdfPageCount(path), c.expectedPages) << c.copies << " " << c.collate;
    }
}

TEST(InstalledPrinters, TheInstalledCatalogueStandsInForTheSystemsUntilTakenOut)
{
    EXPECT_NE(dynamic_cast<SystemPrinterCatalogue *>(&InstalledPrinterCatalogue()), nullptr);
    auto fake = std::make_shared<FakePrinterCatalogue>();
    {
        // The guard takes the fake out again when the block ends, which is why the check after the
        // block finds the system's catalogue.
        ReportTest::CatalogueInstalled installed(fake);
        EXPECT_EQ(&InstalledPrinterCatalogue(), fake.get());
        EXPECT_EQ(InstalledPrinterCatalogue().PrinterNames(),
                  (QStringList{QStringLiteral("Office Laser"), QStringLiteral("PDF")}));
    }
    EXPECT_NE(dynamic_cast<SystemPrinterCatalogue *>(&InstalledPrinterCatalogue()), nullptr);
}

TEST(InstalledPrinters, NamesThatCannotBeReadOrAreEmptyAreLeftOut)
{
    FakePrinterCatalogue printers(QStringList{QStringLiteral("Office Laser")});
    // The entries are now Office Laser at 0, the unreadable one at 1, the empty name at 2 and PDF
    // at 3. Count() takes in all four, while PrinterNames() passes over 1 and 2, so a position in
    // the names is not a device index.
    printers.AddUnreadable(482);
    printers.Add(QString());
    printers.Add(QStringLiteral("PDF"));
    EXPECT_EQ(printers.Count(), 4);
    EXPECT_EQ(printers.PrinterNames(), (QStringList{QStringLiteral("Office Laser"), QStringLiteral("PDF")}));
    try {
        printers.DeviceName(1);
        ADD_FAILURE() << "an unreadable name was read";
    } catch (const CxError &error) {
        EXPECT_EQ(error.Number(), 482);
    }
}

TEST(InstalledPrinters, AVanishedPrinterStaysListedButGivesNoPrinterAndARemovedOneIsGone)
{
    FakePrinterCatalogue printers;
    printers.Add(QStringLiteral("Label Writer"));
    printers.Vanish(QStringLiteral("Office Laser"));
    EXPECT_TRUE(printers.Contains(QStringLiteral("Office Laser")));
    EXPECT_FALSE(printers.NewPrinter(QStringLiteral("Office Laser")));
    printers.Remove(QStringLiteral("Label Writer"));
    EXPECT_FALSE(printers.Contains(QStringLiteral("Label Writer")));
    EXPECT_FALSE(printers.NewPrinter(QStringLiteral("Label Writer")));

    // A job keeps the printer, the copies and every page it was sent.
    const std::unique_ptr<QPrinter> pdf = printers.NewPrinter(QStringLiteral("PDF"));
    ASSERT_TRUE(pdf);
    pdf->setCopyCount(3);
    pdf->setDocName(QStringLiteral("Lunch"));
    ASSERT_TRUE(printers.PrintPages(*pdf, 2, [](QPainter &painter, int page) {
        painter.fillRect(QRect(10, 10, 10 * page, 5), Qt::black);
    }));
    // One call makes one job. The fake keeps the 3 copies as a number beside the 2 pages and
    // doesn't multiply them into 6, unlike the system's PDF.
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].printer, QStringLiteral("PDF"));
    EXPECT_EQ(printers.jobs[0].docName, QStringLiteral("Lunch"));
    EXPECT_EQ(printers.jobs[0].copies, 3);
    EXPECT_EQ(printers.jobs[0].pages.size(), 2u);
}
