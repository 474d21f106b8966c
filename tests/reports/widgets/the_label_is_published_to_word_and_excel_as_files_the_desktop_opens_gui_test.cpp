// Publishing the label from the viewer: Word gets the label on the clipboard
// and a .docx of the print rendering (its title box as a table, its date line
// as a paragraph), Excel an .xlsx of the same rendering laid from A1, no cell
// beyond D20; each is a new file in the user's temporary folder opened by the
// desktop; a file no program opens stays and is named, also when the
// desktop's handler answers so only when it ends, and a folder that takes no
// file says so.
#include "LabelViewerFixture.h"

#include "WorkbookCells.h"
#include "tests/docx/PackageReader.h"

#include "DesktopHandler.h"

#include "common/ProgramFolders.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

using LabelViewerTest::RecordingDesktop;

// Presses the viewer's Edit and Excel buttons and follows the file each one writes, from the
// temporary folder to the desktop that is asked to open it. Most tests use a RecordingDesktop,
// which keeps the URLs and the bytes handed over and can be told to refuse; one uses
// DesktopHandler and finds the file by comparing folder listings. The files are real and
// publishing leaves them in place, so tests remove the ones they have looked at. The clipboard is
// shared too, and tests that check it afterwards depend on what it held before the click.
class PublishingTheLabel : public LabelViewerTest::LabelViewerFixture {
protected:
    QString OpenedPath(const RecordingDesktop &desktop) const
    {
        // An empty path when nothing was opened keeps front() off an empty list.
        return desktop.opened.isEmpty() ? QString() : desktop.opened.front().toLocalFile();
    }
};

TEST_F(PublishingTheLabel, WordGetsTheLabelOnTheClipboardAndADocxOfThePrintRendering)
{
    RecordingDesktop desktop;
    CXReportsCtl &viewer = ShowViewer();
    Click(viewer, QStringLiteral("Edit"));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    ASSERT_EQ(desktop.opened.size(), 1);
    const QFileInfo file(OpenedPath(desktop));
    EXPECT_EQ(file.suffix(), QStringLiteral("docx"));
    EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("Apple crumble"))) << file.fileName().toStdString();
    // absolutePath() ends without a slash and TempFolder() with one, hence the slash added before
    // comparing.
    EXPECT_EQ(file.absolutePath() + QLatin1Char('/'), Win32API::TempFolder()) << "in the user's own temporary folder";
    EXPECT_TRUE(file.exists()) << "left for the program that opened it";

    // The package is read from the bytes the recorder took at the hand-over, not from the file on
    // disk.
    const std::map<QString, QByteArray> parts = PackageReader::Entries(desktop.contents.front());
    ASSERT_TRUE(parts.count(QStringLiteral("word/document.xml")));
    const QByteArray &xml = parts.at(QStringLiteral("word/document.xml"));
    EXPECT_EQ(PackageReader::XMLError(xml), QString());
    const PackageReader::WordBody body = PackageReader::ReadWordBody(xml);
    ASSERT_GE(body.tables.size(), 1u);
    // One row with one cell: the title box has to be the first table in the body and hold the
    // title alone. The bold flags below have the same shape, so {{true}} is that single cell.
    EXPECT_EQ(body.tables.front(), std::vector<QStringList>{QStringList{LabelTitle()}}) << "the label's title box";
    EXPECT_EQ(body.boldCells.front(), std::vector<std::vector<bool>>{{true}});
    QStringList paragraphs;
    // A paragraph comes as a list of runs, and "Date: " could be split between two of them, so the
    // runs are joined before the text is searched.
    for (const auto &paragraph : body.paragraphs) {
        QString text;
        for (const PackageReader::WordRun &run : paragraph)
            text += run.text;
        paragraphs << text;
    }
    bool dated = false;
    for (const QString &p : paragraphs)
        dated = dated || p.startsWith(QStringLiteral("Date: "));
    EXPECT_TRUE(dated) << paragraphs.join('|').toStdString();
    EXPECT_TRUE(parts.count(QStringLiteral("word/styles.xml")));

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The RTF is searched as plain text, so the title has to stand in it unbroken.
    EXPECT_TRUE(QString::fromUtf8(data->data(QStringLiteral("text/rtf"))).contains(LabelTitle()));
    EXPECT_TRUE(data->hasImage()) << "the copy comes first";

    // A second publish never writes over the first file.
    Click(viewer, QStringLiteral("Edit"));
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_NE(desktop.opened[0], desktop.opened[1]);
    QFile::remove(desktop.opened[0].toLocalFile());
    QFile::remove(desktop.opened[1].toLocalFile());
}

TEST_F(PublishingTheLabel, ExcelGetsAnXlsxLaidOutAsASpreadsheetReadsTheLabel)
{
    RecordingDesktop desktop;
    CXReportsCtl &viewer = ShowViewer();
    // A known text is put on the clipboard first, so that the check at the end can tell whether
    // the Excel button touched it.
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's own"));
    Click(viewer, QStringLiteral("Excel"));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    ASSERT_EQ(desktop.opened.size(), 1);
    const QFileInfo file(OpenedPath(desktop));
    EXPECT_EQ(file.suffix(), QStringLiteral("xlsx"));
    EXPECT_EQ(file.absolutePath() + QLatin1Char('/'), Win32API::TempFolder());
    const std::map<QString, QString> cells = WorkbookCells::SheetCells(desktop.contents.front());
    ASSERT_TRUE(cells.count(QStringLiteral("A1")));
    EXPECT_EQ(cells.at(QStringLiteral("A1")), LabelTitle()) << "the title in A1";
    bool dated = false;
    for (const auto &[ref, text] : cells)
        dated = dated || (ref.startsWith(u'A') && text.startsWith(QStringLiteral("Date: ")));
    EXPECT_TRUE(dated) << "the date line in column A";
    for (const auto &[ref, text] : cells) {
        // Splits a reference into letters and digits: "B5" gives "B" and "5". A cell that
        // SheetCells read without a reference is stored under an empty key, which does not match
        // and stops the test here.
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^([A-Z]+)(\\d+)$")).match(ref);
        ASSERT_TRUE(m.hasMatch()) << ref.toStdString();
        EXPECT_LE(m.captured(1), QStringLiteral("D")) << ref.toStdString() << " only A1:D20";
        // The row is compared as a number because as text "3" would sort after "20".
        EXPECT_LE(m.captured(2).toInt(), 20) << ref.toStdString();
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own")) << "Excel needs no copy";
    QFile::remove(file.absoluteFilePath());
}

TEST_F(PublishingTheLabel, AFileNoProgramOpensStaysAndTheMessageNamesIt)
{
    const struct {
        const char *key;
        const char *suffix;
    } cases[] = {{"Edit", "docx"}, {"Excel", "xlsx"}};
    // Each round has its own recorder and starts with no messages, so the single message and icon
    // expected below belong to this button alone.
    for (const auto &c : cases) {
        RecordingDesktop desktop;
        // The refusal comes after the URL is recorded, which is why one opened file is still
        // expected.
        desktop.opens = false;
        CXReportsCtl &viewer = ShowViewer();
        QGuiApplication::clipboard()->clear();
        ClearMessages();
        Click(viewer, QString::fromLatin1(c.key));
        ASSERT_EQ(desktop.opened.size(), 1) << c.key;
        const QString path = OpenedPath(desktop);
        EXPECT_EQ(QFileInfo(path).suffix(), QLatin1String(c.suffix)) << c.key;
        // For the Word button the whole message reads "Saved as <path>; no program is set to open
        // .docx files."
        EXPECT_EQ(Messages(), QStringList{QStringLiteral("Saved as ") + path +
                                          QStringLiteral("; no program is set to open .") + QLatin1String(c.suffix) +
                                          QStringLiteral(" files.")})
            << c.key;
        // An information box, not a critical one: the file was saved and only the opening failed.
        EXPECT_EQ(Icons(), std::vector<int>{GlobalX::Msg::Information}) << c.key;
        EXPECT_TRUE(QFile::exists(path)) << c.key << ": the file is kept for the user";
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << c.key;
        EXPECT_EQ(kept.readAll(), desktop.contents.front()) << c.key << ": as it was written";
        kept.close();
        QFile::remove(path);
    }
    // The refused Word file still leaves the label on the clipboard.
    RecordingDesktop desktop;
    // The Excel round above cleared the clipboard last and puts nothing there itself, so what is
    // found below comes from this click.
    desktop.opens = false;
    CXReportsCtl &viewer = ShowViewer();
    Click(viewer, QStringLiteral("Edit"));
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(QString::fromUtf8(data->data(QStringLiteral("text/rtf"))).contains(LabelTitle()));
    EXPECT_TRUE(data->hasImage());
}

// The desktop's own handler: one that fails (3, "no method available", where no
// program is set for the kind) is answered as no handler at all, one that
// opens the file needs no word.
TEST_F(PublishingTheLabel, AHandlerThatFailsGetsTheSameWordAsNoHandlerAndOneThatOpensNone)
{
    const struct {
        const char *key;
        const char *suffix;
    } buttons[] = {{"Edit", "docx"}, {"Excel", "xlsx"}};
    // Three desktops in turn: a handler that ends with 3, one that ends with 0, and, for the empty
    // optional, no handler at all.
    for (const std::optional<int> status : {std::optional<int>(3), std::optional<int>(0), std::optional<int>()}) {
        for (const auto &b : buttons) {
            TestSupport::DesktopHandler handler(status);
            const std::string what = handler.Name().toStdString() + ", " + b.key;
            CXReportsCtl &viewer = ShowViewer();
            ClearMessages();
            // No recorder reports the path here, so the new file is found as the difference
            // between this listing and the one after the click. Another file appearing in the
            // folder meanwhile would break the count of one below.
            const QStringList before = QDir(Win32API::TempFolder()).entryList(QDir::Files);
            Click(viewer, QString::fromLatin1(b.key));
            // A handler's status is known only when it ends, which may be after the click returns,
            // so the messages and the handed paths are read after this wait.
            ASSERT_TRUE(TestSupport::DesktopHandler::WaitForHandOvers()) << what;
            QStringList written = QDir(Win32API::TempFolder()).entryList(QDir::Files);
            for (const QString &name : before)
                written.removeAll(name);
            ASSERT_EQ(written.size(), 1) << what;
            const QString path = Win32API::TempFolder() + written.front();
            EXPECT_EQ(QFileInfo(path).suffix(), QLatin1String(b.suffix)) << what;
            // With no handler installed nothing can be handed over, yet the file is still written
            // and named in the message.
            EXPECT_EQ(handler.Handed(), status ? QStringList{path} : QStringList{}) << what;
            const QStringList said{QStringLiteral("Saved as ") + path + QStringLiteral("; no program is set to open .") +
                                   QLatin1String(b.suffix) + QStringLiteral(" files.")};
            // An empty optional does not equal 0, so the case without a handler expects the
            // message just as status 3 does; only status 0 stays silent.
            EXPECT_EQ(Messages(), status == 0 ? QStringList{} : said) << what;
            EXPECT_TRUE(QFile::exists(path)) << what << ": the file is kept for the user";
            QFile::remove(path);
        }
    }
}

TEST_F(PublishingTheLabel, AFolderThatTakesNoFileSaysTheDataCouldNotBeCopied)
{
    RecordingDesktop desktop;
    CXReportsCtl &viewer = ShowViewer();
    // The temporary location is a file, so no folder of the user's can be made there.
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    const QByteArray previous = qgetenv("TMPDIR");
    // The variable is changed after the viewer is shown, so only the publishing meets the unusable
    // folder.
    qputenv("TMPDIR", QFile::encodeName(notAFolder.fileName()));
    for (const char *key : {"Edit", "Excel"}) {
        ClearMessages();
        Click(viewer, QString::fromLatin1(key));
        // Both buttons report the failure in the same words, and the messages are cleared in each
        // round so that the second cannot pass on the first one's box.
        EXPECT_EQ(Messages(), QStringList{QStringLiteral("Unable to copy data: Path not found (76)")}) << key;
        EXPECT_EQ(Icons(), std::vector<int>{GlobalX::Msg::Critical}) << key;
    }
    // The environment belongs to the whole process, so it is put back for the tests that follow.
    // qgetenv gives an empty array for a variable that is not set, and such a variable is removed
    // again rather than set to nothing.
    if (previous.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);
    // With no file written, the desktop must not have been asked to open anything.
    EXPECT_TRUE(desktop.opened.isEmpty());
}

} // namespace
