// A copy being written under its part name (a backup, say) is marked in use
// until it is whole, so that the clearing of what killed work left, run by
// another session meanwhile, never deletes it and the copy ends whole.
#include "SessionTestSupport.h"

#include "session/DatabaseFiles.h"

#include <QFile>
#include <QFileInfo>

using namespace SessionTest;

namespace {

struct DuringTheCopy {
    QString part;
    QString database;
    bool markedInUse = false;
    bool partKept = false;
};
DuringTheCopy *during = nullptr;

void lookAtThePart(DatabaseFiles::Moment)
{
    if (!during)
        return;
    during->markedInUse = DatabaseFiles::IsInUse(during->part);
    DatabaseFiles::DeleteLeftoverWorkingCopy(during->database);
    during->partKept = QFileInfo::exists(during->part);
}

} // namespace

TEST(CopiesBeingWritten, ABackupsPartIsInUseUntilItIsWholeAndOutlivesTheClearing)
{
    Folder folder;
    const QString database = folder.Path(QStringLiteral("Db.CXB"));
    {
        QFile file(database);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Larger than one block of the copy, so the copy is seen part way.
        file.write(QByteArray(300 * 1024, 'd'));
    }
    const QString backup = folder.Path(BackupName(QStringLiteral("Db")));
    DuringTheCopy seen{DatabaseFiles::PartName(backup), database};
    during = &seen;
    DatabaseFiles::TestHook = lookAtThePart;
    EXPECT_NO_THROW(DatabaseFiles::CopyToNewFile(database, backup, true));
    DatabaseFiles::TestHook = nullptr;
    during = nullptr;

    EXPECT_TRUE(seen.markedInUse) << "the part is marked while it is written";
    EXPECT_TRUE(seen.partKept) << "the clearing leaves a part in use alone";
    EXPECT_EQ(Digest(backup), Digest(database));
    EXPECT_FALSE(DatabaseFiles::IsInUse(backup)) << "the finished copy is no longer marked";
    EXPECT_EQ(folder.Listing(), (BackupName(QStringLiteral("Db")) + QStringLiteral(", Db.CXB")).toStdString());
}
