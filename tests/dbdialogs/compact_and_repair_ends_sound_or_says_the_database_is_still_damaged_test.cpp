// Compact & Repair over a database with one index page copied over another
// (pages found by what they hold): the compacted file takes the database's
// place only once it passes the whole integrity check, every row kept; where
// the damage cannot be mended the user is told the database is still damaged
// and the file stays byte for byte as it was.
#include "DamagedFiles.h"
#include "RecordingProgress.h"
#include "SessionTestSupport.h"

#include "dbdialogs/DatabaseCompaction.h"
#include "session/ProgramSchema.h"

namespace compact_and_repair_ends_sound_or_says_still_damaged_test {
namespace {

using namespace SessionTest;
using namespace DamagedFiles;

// The leaves of every index the program declares (not those SQLite keeps for
// a table's own keys), in page order.
QList<int> indexLeaves(const QString &path)
{
    QList<int> leaves;
    const Raw raw(path);
    for (const QString &index :
         raw.Rows("SELECT name FROM sqlite_schema WHERE type='index' AND sql IS NOT NULL ORDER BY name"))
        leaves << raw.Pages(index, "leaf");
    std::sort(leaves.begin(), leaves.end());
    return leaves;
}

TEST(CompactAndRepair, OverIndexDamageEndsWithASoundFileOrSaysItIsStillDamaged)
{
    Folder folder;
    const QString pristine = folder.Path(QStringLiteral("Pristine.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 60;
    content.foodsPerDocument = 10;
    MakeDatabase(pristine, ProgramSchema::CurrentVersion, content);
    const QStringList rows = Raw(pristine).AllRows();
    const QList<int> leaves = indexLeaves(pristine);
    ASSERT_GE(leaves.size(), 12);

    int sound = 0;
    const int n = int(leaves.size());
    for (int k = 0; k < 6; ++k) {
        const int from = leaves[k * n / 6];
        const int over = leaves[(k * n / 6 + n / 2) % n];
        SCOPED_TRACE(QStringLiteral("page %1 over page %2").arg(from).arg(over).toStdString());
        const QString path = folder.Path(QStringLiteral("Study%1.CXB").arg(k));
        ASSERT_TRUE(QFile::copy(pristine, path));
        copyPage(path, from, over);
        ASSERT_NE(integrity(path), QStringLiteral("ok"));
        ASSERT_EQ(Raw(path).AllRows(), rows) << "only an index is damaged";
        const QByteArray damaged = Digest(path);

        DBClass session;
        RecordingProgress bar;
        Boxes boxes;
        if (DatabaseCompaction::CompactIntoTemporaryFile(session, path, bar)) {
            ++sound;
            EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
            EXPECT_EQ(integrity(path), QStringLiteral("ok"));
            EXPECT_EQ(Raw(path).AllRows(), rows);
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
            const QString text = Boxes::Flat(boxes.shown[0].text);
            EXPECT_TRUE(text.startsWith(QStringLiteral("Unable to compact database. The database is still damaged: ")))
                << text.toStdString();
            EXPECT_TRUE(text.endsWith(QStringLiteral(" The database has not been changed."))) << text.toStdString();
            EXPECT_EQ(Digest(path), damaged);
        }
    }
    // Damage in an index alone leaves every row readable: it is mended.
    EXPECT_EQ(sound, 6);
    EXPECT_EQ(folder.Files().size(), 7) << folder.Listing();
}

} // namespace
} // namespace compact_and_repair_ends_sound_or_says_still_damaged_test
