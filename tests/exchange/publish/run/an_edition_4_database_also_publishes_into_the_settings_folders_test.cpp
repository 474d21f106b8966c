// A database of edition 4 also publishes into the folders the program's
// settings name: the text-form copy into one, a further copy with its dated
// copy into the other. A missing text folder is told once; a missing copy
// folder is passed over; neither stops the other files.
#include "PublishRunFixture.h"

#include <QDir>

namespace PublishRunTest {
namespace {

// Each case sets the database's edition, creates none, one or both of two target folders, names
// both in the settings and publishes revision 6. The files found there afterwards and the number
// of boxes show which targets the run served, while the main file and the common data copy must
// appear in every case. A second test publishes from edition 4 with neither folder named.
struct FolderCase {
    int32_t edition;
    bool textFolderExists;
    bool copyFolderExists;
    bool textCopy;
    bool copy;
    int missingFolderBoxes;
};

class PublishRunSettingsFolders : public Fixture, public ::testing::WithParamInterface<FolderCase> {
protected:
    // These name paths inside the fixture's folder without creating them; a case that wants a
    // folder to exist makes it before the run.
    QString TextFolder() const { return folder_.Path(QStringLiteral("text")); }
    QString CopyFolder() const { return folder_.Path(QStringLiteral("copies")); }
};

TEST_P(PublishRunSettingsFolders, WritesIntoTheFoldersThatExist)
{
    const FolderCase c = GetParam();
    if (c.edition != 0)
        session_.setDatabaseApplicationEdition(c.edition);
    if (c.textFolderExists)
        QDir().mkpath(TextFolder());
    if (c.copyFolderExists)
        QDir().mkpath(CopyFolder());
    // Both settings are filled in even where the folder is missing, so a file that is not written
    // is explained by the edition or the folder, not by an absent setting.
    ports_.settings[QStringLiteral("PublishCXSTFolder")] = TextFolder();
    ports_.settings[QStringLiteral("PublishCXSFolder")] = CopyFolder();

    ASSERT_TRUE(Publish(Choices(QStringLiteral("4242"), QStringLiteral("6"))));

    EXPECT_EQ(boxes_.Count(QStringLiteral("Cannot publish to ") + TextFolder() +
                           QStringLiteral(" Folder does not exist.")),
              c.missingFolderBoxes)
        << boxes_.All().toStdString();
    // The total has to match the count of that one message, so a missing copy folder, which is
    // passed over, cannot show a box unnoticed.
    EXPECT_EQ(boxes_.shown.size(), size_t(c.missingFolderBoxes));
    EXPECT_TRUE(QFile::exists(MainFile()));
    EXPECT_TRUE(QFile::exists(CommonDataCopy()));
    EXPECT_EQ(QFile::exists(TextFolder() + QStringLiteral("/Kitchen.CXST")), c.textCopy);
    EXPECT_EQ(QFile::exists(CopyFolder() + QStringLiteral("/Kitchen.CXS")), c.copy);
    EXPECT_EQ(QFile::exists(CopyFolder() + QStringLiteral("/Kitchen_6_070326.CXSBackup")), c.copy);
    // Reading the copy back shows that the text form opens as a data source too, and its revision
    // ties it to this run.
    if (c.textCopy) {
        EXPECT_EQ(Read(TextFolder() + QStringLiteral("/Kitchen.CXST")).revision, 6);
    }
}

// The rows of edition 4 go through the four pairs of folders; with both missing there is still one
// box, for the text folder. Editions 2 and 3 expect no files and no box, since a missing folder
// does not matter to a database that does not publish there.
INSTANTIATE_TEST_SUITE_P(ByEditionAndFolders, PublishRunSettingsFolders,
                         ::testing::Values(FolderCase{4, true, true, true, true, 0},
                                           FolderCase{4, false, true, false, true, 1},
                                           FolderCase{4, true, false, true, false, 0},
                                           FolderCase{4, false, false, false, false, 1},
                                           FolderCase{2, true, true, false, false, 0},
                                           FolderCase{3, false, false, false, false, 0}));


class PublishRunSettingsUnset : public Fixture {};

TEST_F(PublishRunSettingsUnset, AnEdition4DatabaseWithoutTheKeysWritesItsOwnFilesAlone)
{
    // The edition alone does not lead to a message: where no folder is named, none can be missing.
    session_.setDatabaseApplicationEdition(4);
    ASSERT_TRUE(Publish(Choices()));
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
    EXPECT_TRUE(QFile::exists(MainFile()));
    EXPECT_TRUE(QFile::exists(CommonDataCopy()));
}

} // namespace
} // namespace PublishRunTest
