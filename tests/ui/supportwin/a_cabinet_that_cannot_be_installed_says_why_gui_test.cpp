// A cabinet that cannot be installed says why in one critical message and
// installs nothing: no path, no file, a file that is no cabinet, an entry that
// would land outside the extraction folder, a cabinet cut short or damaged in
// its data, a set without its next cabinet, or no calculation library. A
// refusal by the library keeps its code and names the cabinet and what in it
// failed. Nothing is left in the temporary folder or anywhere else.
#include "CabinetInstallerFixture.h"

namespace a_cabinet_that_cannot_be_installed_says_why {
namespace {

using namespace CabinetInstallerTest;

// Gives the two tests their own name over the CabinetMachine fixture and adds no state. Both tests
// hand a path to ExtractAndInstall, then read what the fixture recorded: the boxes shown, the save
// dialogs asked for and the file tree. The first runs a table of refusals against one snapshot of
// the tree; the second looks at how a single message is divided.
class CabinetRefused : public CabinetMachine {};

TEST_F(CabinetRefused, EachFailureHasItsOwnMessageAndLeavesNothingBehind)
{
    // A sound data source. It stands beside the bad entry in the climbing and rooted cabinets, so
    // the unchanged tree also shows that one unsafe name keeps the good entry out.
    const std::string alpha = DataSource(2001, QStringLiteral("Alpha"), 1);
    const QString missing = Path(QStringLiteral("cabinets/Gone.cxc"));
    const QString text = Path(QStringLiteral("cabinets/Notes.cxc"));
    ASSERT_TRUE(Write(text, "These are notes, not a cabinet."));
    const QString climbing = Cabinet(QStringLiteral("Climbing.cxc"), {{"Data\\a.CXS", alpha, 0}, {"..\\x.CXS", alpha, 0}});
    const QString rooted = Cabinet(QStringLiteral("Rooted.cxc"), {{"Data\\a.CXS", alpha, 0}, {"\\x.CXS", alpha, 0}});
    const QString sound = Cabinet(QStringLiteral("Sound.cxc"), {{"Data\\a.CXS", alpha, 0}});
    // Stays empty, so a library folder pointed here holds no calculation library.
    QTemporaryDir noLibrary;
    const std::string big = CabinetMaker::DamageableBytes();
    // Builds a fresh cabinet around the same large entry and then damages it in place, so the
    // damaged cabinets differ only in name and kind of damage. An empty string from DamageCabinet
    // means the damage was done. The check is an EXPECT because a fatal ASSERT cannot be used in a
    // lambda that returns a value.
    auto damaged = [&](const char *name, CabinetMaker::Damage damage) {
        const QString path = Cabinet(QLatin1String(name), {{"Data\\Big.CXS", big, 0}});
        EXPECT_EQ(CabinetMaker::DamageCabinet(QFile::encodeName(path).toStdString(), damage), "") << name;
        return path;
    };
    const QString cut = damaged("Cut.cxc", CabinetMaker::Damage::CutShort);
    // Measured after the cut, so this is the number of bytes the message must say the file still
    // holds.
    const QString cutSize = QString::number(QFileInfo(cut).size());
    // The undamaged twin of Cut.cxc, made from the same entry. Its size is the full length the cut
    // cabinet should have had, the second number in "it holds ... of its ... bytes".
    const QString whole = Cabinet(QStringLiteral("Whole.cxc"), {{"Data\\Big.CXS", big, 0}});
    const QString wholeSize = QString::number(QFileInfo(whole).size());
    const QString checksum = damaged("Checksum.cxc", CabinetMaker::Damage::ChecksumChanged);
    const QString compressed = damaged("Compressed.cxc", CabinetMaker::Damage::CompressedDataChanged);
    const QString unknown = damaged("Unknown.cxc", CabinetMaker::Damage::UnknownCompression);
    CabinetMaker::WriteSet(QFile::encodeName(Path(QStringLiteral("cabinets"))).toStdString(),
                           {"Data\\a.CXS", alpha, 0}, {"Data\\b.CXS", alpha, 0}, {"Data\\c.CXS", alpha, 0},
                           "First.cxc", "Second.cxc");
    // First.cxc stays behind and still names Second.cxc as its continuation, which makes the set
    // incomplete.
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("cabinets/Second.cxc"))));
    const QString first = Path(QStringLiteral("cabinets/First.cxc"));
    // The middle of the expected text, as it reads once FlatText has been applied. The leading
    // space stands where the raw message has the blank line after the code.
    auto refused = [](const QString &path) {
        return QStringLiteral(" The cabinet ") + path + QStringLiteral(" cannot be installed. ");
    };

    // One refusal: the path handed in, the flattened message and the box title. libraryFolder
    // defaults to the real library, so a row names a folder only when the library itself is to be
    // missing.
    struct Case {
        QString path;
        QString text;
        QString title;
        QString libraryFolder = QStringLiteral(CX_CALCLIB_DIR);
    };
    const QString component = QStringLiteral("Install Cibolux Component");
    // Rows without a code fail on the path or the library. The others carry -9998 for a file that
    // is no cabinet, -9997 for an unsafe entry name, or a positive code for a failure met while
    // decoding. The last row uses a sound cabinet, so the missing library is its only reason to
    // fail, and its title is "Cibolux" instead of the component title.
    const Case cases[] = {
        {QString(), QStringLiteral("No cabinet file was specified."), component},
        {QStringLiteral("   "), QStringLiteral("No cabinet file was specified."), component},
        {missing, QStringLiteral("Cannot install components. File ") + missing + QStringLiteral(" not found."),
         component},
        {text,
         QStringLiteral("Error installing components (-9998) FDIIsCabinet() failed: '") + text +
             QStringLiteral("' is not a cabinet."),
         component},
        {climbing,
         QStringLiteral("Error installing components (-9997)") + refused(climbing) +
             QStringLiteral("Unsafe file name '..\\x.CXS' in cabinet."),
         component},
        {rooted,
         QStringLiteral("Error installing components (-9997)") + refused(rooted) +
             QStringLiteral("Unsafe file name '\\x.CXS' in cabinet."),
         component},
        {cut,
         QStringLiteral("Error installing components (4)") + refused(cut) +
             QStringLiteral("Corrupt cabinet: 'Cut.cxc' is cut short: it holds ") + cutSize + QStringLiteral(" of its ") +
             wholeSize + QStringLiteral(" bytes."),
         component},
        {checksum,
         QStringLiteral("Error installing components (4)") + refused(checksum) +
             QStringLiteral("Corrupt cabinet: a checksum does not match in the data of 'Data\\Big.CXS'."),
         component},
        {compressed,
         QStringLiteral("Error installing components (7)") + refused(compressed) +
             QStringLiteral("Failure decompressing data: the compressed data of 'Data\\Big.CXS' is damaged."),
         component},
        {unknown,
         QStringLiteral("Error installing components (6)") + refused(unknown) +
             QStringLiteral("Unknown compression type: 'Data\\Big.CXS' is compressed by a method the decoder does not "
                            "know (type 15)."),
         component},
        {first,
         QStringLiteral("Error installing components (1)") + refused(first) +
             QStringLiteral("Cabinet not found: the next cabinet of the set, 'Second.cxc', is not beside 'First.cxc'."),
         component},
        {sound, QStringLiteral("Unable to install component: File not found: cxcalc20"), QStringLiteral("Cibolux"),
         noLibrary.path()},
    };
    // Taken once, after the cabinets are written, because they lie in the same tree. Every row is
    // compared with this one list, so a file left by an early row also fails the rows after it.
    const QStringList everythingBefore = Tree(Path(QString()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The checks below expect exactly one box and read it at index 0, so boxes from the
        // previous row must be gone.
        Forget();
        // The folder is shared state that outlasts a call, so each row sets it anew and does not
        // depend on the row before.
        CalcLib::SetLibraryFolder(c.libraryFolder);
        // A value no refusal would produce. Finding it empty afterwards proves that the call
        // cleared it and did not merely leave it alone.
        QString databasePath = QStringLiteral("<unset>");
        EXPECT_FALSE(CXCFileInstaller::ExtractAndInstall(c.path, databasePath));
        EXPECT_EQ(databasePath, QString());
        ASSERT_EQ(boxes.size(), 1u) << BoxTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(FlatText(boxes[0].text), c.text);
        // Rows without a code are passed over. For the cut cabinet the part before the first blank
        // line must be "Error installing components (4)"; if the cause ran on in the same
        // paragraph, that part would not end with the bracket.
        if (c.text.startsWith(QStringLiteral("Error installing components ("))) {
            // The code stays the message; what names the cabinet and the cause is its detail.
            const QString code = FlatText(boxes[0].text.section(QStringLiteral("\r\n\r\n"), 0, 0));
            EXPECT_TRUE(code.startsWith(QStringLiteral("Error installing components (")) &&
                        code.endsWith(QLatin1Char(')')))
                << code.toStdString();
        }
        EXPECT_EQ(boxes[0].title, c.title);
        EXPECT_EQ(boxes[0].style, GlobalX::Msg::OKOnly | GlobalX::Msg::Critical);
        EXPECT_TRUE(saveRequests.empty());
        EXPECT_EQ(Tree(Path(QString())), everythingBefore) << "nothing written, nothing left";
    }
    // The last row leaves the folder pointing at noLibrary, which is deleted when this test ends.
    // Later tests in the same process need the real one.
    CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
}

// Checks the raw text, where the blank line between message and details is still visible; the
// table above compares the flattened form, which hides it.
TEST_F(CabinetRefused, TheDetailsOfAMissingFileNameIt)
{
    const QString missing = Path(QStringLiteral("cabinets/Gone.cxc"));
    QString databasePath;
    EXPECT_FALSE(CXCFileInstaller::ExtractAndInstall(missing, databasePath));
    ASSERT_EQ(boxes.size(), 1u);
    const QStringList parts = boxes[0].text.split(QStringLiteral("\r\n\r\n"));
    // Fatal, because parts[1] is read below.
    ASSERT_EQ(parts.size(), 2) << "the text, then its details";
    EXPECT_EQ(FlatText(parts[0]), QStringLiteral("Cannot install components."));
    EXPECT_EQ(FlatText(parts[1]), QStringLiteral("File ") + missing + QStringLiteral(" not found."));
}

} // namespace
} // namespace a_cabinet_that_cannot_be_installed_says_why
