// The cabinet builder: a data source or a database packed under the names the
// installer looks for, read back byte for byte; the cabinet's own extension
// added where the path has another; an existing cabinet replaced and a failed
// build leaving whatever stood there; the build page's steps; and nothing of
// any build left in the temporary folder.
#include "CabinetBuildFixture.h"

#include "common/FilesAndPaths.h"
#include "common/widgets/FormsAndBusy.h"

namespace CabinetBuilderTest {
namespace {

using namespace CabinetBuildTest;

class BuildingACabinet : public CabinetFolders {};

TEST_F(BuildingACabinet, ADataSourceIsPackedUnderItsNameAtThePathWithTheCabinetExtension)
{
    const QString source = WriteDataSource(commonData_, QStringLiteral("Garden Foods"), 4101);
    struct Case {
        const char *path;
        const char *written;
    };
    const Case cases[] = {{"out.txt", "out.txt.CXC"}, {"out", "out.CXC"},        {"pack.CXC", "pack.CXC"},
                          {"lower.cxc", "lower.cxc"}, {"mixed.CxC", "mixed.CxC"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        CabinetBuilder builder;
        builder.BuildComponentCabinet(QStringLiteral("Garden Foods"), Out(QLatin1String(c.path)));
        const QString written = Out(QLatin1String(c.written));
        ASSERT_TRUE(QFileInfo(written).isFile());
        const ReadBack back = ReadCabinet(written);
        EXPECT_EQ(back.listCode, 0) << back.text.toStdString();
        EXPECT_EQ(back.folders, QStringList{"Data\\"});
        ASSERT_EQ(Names(back.files), QStringList{"Data/Garden Foods.CXS"});
        EXPECT_EQ(back.files.at(QStringLiteral("Data/Garden Foods.CXS")), FileBytes(source));
    }
    EXPECT_EQ(QDir(out_.path()).entryList(QDir::Files | QDir::Hidden).size(), static_cast<qsizetype>(std::size(cases)))
        << "the cabinets and nothing beside them";
    EXPECT_TRUE(boxes_.boxes.empty()) << boxes_.Texts().join('\n').toStdString();
}

TEST_F(BuildingACabinet, ADatabaseIsStoredUnderItsBaseNameWithTheDatabaseExtension)
{
    const QString menu = Out(QStringLiteral("Menu.MVB"));
    ASSERT_TRUE(WriteFile(menu, QByteArray("SQLite format 3") + QByteArray(70000, 'm')));
    CabinetBuilder builder;
    builder.AddDatabaseFile(menu);
    builder.setcabfilepath(Out(QStringLiteral("Menu")));
    builder.BuildCabinet();
    const ReadBack back = ReadCabinet(Out(QStringLiteral("Menu.CXC")));
    EXPECT_EQ(back.folders, QStringList{"Databases\\"});
    ASSERT_EQ(Names(back.files), QStringList{"Databases/Menu.CXB"});
    EXPECT_EQ(back.files.at(QStringLiteral("Databases/Menu.CXB")), FileBytes(menu));
}

TEST_F(BuildingACabinet, EveryChosenFileIsPackedFromItsFolderAndTheUnchosenAreLeftOut)
{
    const QString common = WriteDataSource(commonData_, QStringLiteral("Crème brûlée"), 4201);
    const QString own = WriteDataSource(programData_, QStringLiteral("Pantry"), 4202);
    WriteDataSource(programData_, QStringLiteral("Left out"), 4203);
    const QString study = Out(QStringLiteral("Study.CXB"));
    ASSERT_TRUE(WriteFile(study, QByteArray("SQLite format 3") + QByteArray(1000, 's')));
    CabinetBuilder builder;
    builder.SetComponents({{QStringLiteral("Crème brûlée"), commonData_, true, 0},
                           {QStringLiteral("Left out"), programData_, false, 0},
                           {QStringLiteral("Pantry"), programData_, true, 0}});
    builder.SetDatabases({{study, true}, {Out(QStringLiteral("Other.CXB")), false}});
    builder.setcabfilepath(Out(QStringLiteral("all.CXC")));
    builder.BuildCabinet();

    const ReadBack back = ReadCabinet(Out(QStringLiteral("all.CXC")));
    EXPECT_EQ(back.extractCode, 0) << back.text.toStdString();
    EXPECT_EQ(back.folders, (QStringList{"Data\\", "Databases\\"}));
    ASSERT_EQ(Names(back.files), (QStringList{"Data/Crème brûlée.CXS", "Data/Pantry.CXS", "Databases/Study.CXB"}));
    EXPECT_EQ(back.files.at(QStringLiteral("Data/Crème brûlée.CXS")), FileBytes(common));
    EXPECT_EQ(back.files.at(QStringLiteral("Data/Pantry.CXS")), FileBytes(own));
    EXPECT_EQ(back.files.at(QStringLiteral("Databases/Study.CXB")), FileBytes(study));
}

TEST_F(BuildingACabinet, AFileFromWindowsIsFoundWhateverTheCaseOfItsExtension)
{
    const QString source = WriteDataSource(commonData_, QStringLiteral("Imported"), 4301);
    const QString renamed = commonData_ + QStringLiteral("/Imported.cxs");
    ASSERT_TRUE(QFile::rename(source, renamed));
    CabinetBuilder builder;
    builder.BuildComponentCabinet(QStringLiteral("Imported"), Out(QStringLiteral("imported.CXC")));
    const ReadBack back = ReadCabinet(Out(QStringLiteral("imported.CXC")));
    ASSERT_EQ(Names(back.files), QStringList{"Data/Imported.CXS"});
    EXPECT_EQ(back.files.at(QStringLiteral("Data/Imported.CXS")), FileBytes(renamed));
}

TEST_F(BuildingACabinet, AnExistingCabinetIsReplacedWithoutAQuestion)
{
    WriteDataSource(commonData_, QStringLiteral("Garden Foods"), 4101);
    const QString cabinet = Out(QStringLiteral("pack.CXC"));
    ASSERT_TRUE(WriteFile(cabinet, "an older cabinet"));
    QFile(cabinet).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    CabinetBuilder builder;
    builder.BuildComponentCabinet(QStringLiteral("Garden Foods"), cabinet);
    EXPECT_TRUE(boxes_.boxes.empty()) << boxes_.Texts().join('\n').toStdString();
    EXPECT_EQ(Names(ReadCabinet(cabinet).files), QStringList{"Data/Garden Foods.CXS"});
    EXPECT_EQ(QFile(cabinet).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::ReadGroup)
        << "the new cabinet may be read by whom the old one could";
}

TEST_F(BuildingACabinet, NothingChosenBuildsNothingAndSaysSo)
{
    WriteDataSource(commonData_, QStringLiteral("Garden Foods"), 4101);
    RecordingBuildHost host;
    CabinetBuilder builder;
    builder.SetHost(&host);
    builder.SetComponents({{QStringLiteral("Garden Foods"), commonData_, false, 0}});
    builder.SetDatabases({{Out(QStringLiteral("Study.CXB")), false}});
    builder.setcabfilepath(Out(QStringLiteral("pack.CXC")));
    builder.BuildCabinet();

    EXPECT_FALSE(QFileInfo::exists(Out(QStringLiteral("pack.CXC"))));
    EXPECT_TRUE(boxes_.boxes.empty());
    const CabinetBuildPage &page = host.Last();
    EXPECT_EQ(page.status, QStringLiteral("No files were found: cabinet file cannot be built."));
    EXPECT_FALSE(page.progressShown);
    EXPECT_EQ(page.nextCaption, QStringLiteral("&Finish"));
    EXPECT_TRUE(page.nextEnabled);
    EXPECT_TRUE(page.cancelEnabled);
    EXPECT_FALSE(page.previousEnabled);
    EXPECT_FALSE(page.finishEnabled);
}

TEST_F(BuildingACabinet, TheBuildPageFollowsEveryStepAndTheBarEndsFull)
{
    WriteDataSource(commonData_, QStringLiteral("Garden Foods"), 4101);
    const QString study = Out(QStringLiteral("Study.CXB"));
    ASSERT_TRUE(WriteFile(study, "SQLite format 3"));
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "watched" : "hidden");
        boxes_.Clear();
        RecordingBuildHost host;
        host.shown = shown;
        CabinetBuilder builder;
        builder.SetHost(&host);
        builder.AddDatabaseFile(study);
        builder.SetComponents({{QStringLiteral("Garden Foods"), commonData_, true, 0}});
        builder.setcabfilepath(Out(QStringLiteral("pack")));
        builder.BuildCabinet();

        EXPECT_EQ(host.pageShows, 1);
        EXPECT_EQ(host.Statuses(), (QStringList{"Preparing data...", "Copying Garden Foods...", "Copying Study...",
                                                 "Building cabinet file...", ""}));
        for (std::size_t i = 0; i + 1 < host.pages.size(); ++i) {
            const CabinetBuildPage &page = host.pages[i];
            EXPECT_FALSE(page.nextEnabled || page.previousEnabled || page.finishEnabled || page.cancelEnabled)
                << "every button waits while the build runs (step " << i << ")";
        }
        const CabinetBuildPage &last = host.Last();
        EXPECT_EQ(last.progress, CabinetBuildPage::ProgressMax);
        EXPECT_EQ(last.nextCaption, QStringLiteral("&Close"));
        EXPECT_TRUE(last.nextEnabled);
        EXPECT_FALSE(last.cancelEnabled);
        const QStringList told = {QStringLiteral("Cibolux cabinet file pack created in ") + out_.path() + QLatin1Char('.')};
        EXPECT_EQ(boxes_.Texts(), shown ? told : QStringList()) << "only a watched build tells its success";
        EXPECT_EQ(GlobalX::BusyCount(), 0);
    }
}

TEST_F(BuildingACabinet, AChosenFileThatIsMissingIsRaisedByNameAndNothingIsWritten)
{
    const QString cabinet = Out(QStringLiteral("pack.CXC"));
    ASSERT_TRUE(WriteFile(cabinet, "kept"));
    RecordingBuildHost host;
    CabinetBuilder builder;
    builder.SetHost(&host);
    try {
        builder.BuildComponentCabinet(QStringLiteral("Gone"), cabinet);
        ADD_FAILURE() << "a missing data source is raised";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::FileNotFound);
        EXPECT_TRUE(e.Description().endsWith(commonData_ + QStringLiteral("/Gone.CXS"))) << e.Description().toStdString();
    }
    EXPECT_EQ(FileBytes(cabinet), QByteArray("kept"));
    EXPECT_EQ(host.Last().nextCaption, QStringLiteral("&Close")) << "the wizard can still be closed";
    EXPECT_TRUE(host.Last().nextEnabled);
    EXPECT_EQ(GlobalX::BusyCount(), 0);
}

TEST_F(BuildingACabinet, ACabinetThatCannotBePutInPlaceIsToldAndWhatStoodThereStays)
{
    WriteDataSource(commonData_, QStringLiteral("Garden Foods"), 4101);
    // A folder by the cabinet's name, not empty: not even the administrator
    // can rename a file over it.
    const QString occupied = Out(QStringLiteral("taken.CXC"));
    ASSERT_TRUE(WriteFile(occupied + QStringLiteral("/inside.txt"), "kept"));
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {{Out(QStringLiteral("missing/pack.CXC")), QStringLiteral("Path not found")},
                          {occupied, QStringLiteral("Path/File access error")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        boxes_.Clear();
        RecordingBuildHost host;
        host.shown = true;
        CabinetBuilder builder;
        builder.SetHost(&host);
        builder.BuildComponentCabinet(QStringLiteral("Garden Foods"), c.path);
        ASSERT_EQ(boxes_.boxes.size(), 1u) << "the reason, and no success";
        EXPECT_EQ(boxes_.Texts()[0], c.reason);
        EXPECT_EQ(boxes_.boxes[0].Icon(), GlobalX::Msg::Critical);
        EXPECT_EQ(host.Last().nextCaption, QStringLiteral("&Close"));
    }
    EXPECT_EQ(FileBytes(occupied + QStringLiteral("/inside.txt")), QByteArray("kept"));
    EXPECT_FALSE(QFileInfo::exists(Out(QStringLiteral("missing"))));
    EXPECT_EQ(QDir(out_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"taken.CXC"})
        << "no unfinished cabinet beside the target";
}

TEST_F(BuildingACabinet, ARecipeFolderEntryIsRefusedAndTheDataSourcesBesideItPacked)
{
    WriteDataSource(commonData_, QStringLiteral("Garden Foods"), 4101);
    CabinetBuilder builder;
    builder.SetComponents({{QStringLiteral("Recipes"), commonData_, true, 1},
                           {QStringLiteral("Garden Foods"), commonData_, true, 0}});
    builder.setcabfilepath(Out(QStringLiteral("pack.CXC")));
    CommonTest::ExpectReports reports;
    builder.BuildCabinet();
    EXPECT_TRUE(reports.Has(QStringLiteral("A-X93441"))) << reports.Signatures().join(' ').toStdString();
    EXPECT_EQ(Names(ReadCabinet(Out(QStringLiteral("pack.CXC"))).files), QStringList{"Data/Garden Foods.CXS"});
}

TEST_F(BuildingACabinet, AFreshBuilderTakesOneDatabaseOnly)
{
    CabinetBuilder builder;
    CommonTest::ExpectReports reports;
    builder.AddDatabaseFile(Out(QStringLiteral("One.CXB")));
    EXPECT_TRUE(reports.Signatures().isEmpty());
    builder.AddDatabaseFile(Out(QStringLiteral("Two.CXB")));
    EXPECT_TRUE(reports.Has(QStringLiteral("A-CSW981"))) << reports.Signatures().join(' ').toStdString();
}

} // namespace
} // namespace CabinetBuilderTest
