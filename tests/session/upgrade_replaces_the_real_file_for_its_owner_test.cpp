// The upgraded database takes the place of the file the user really has: a
// symbolic link stays a link and its target is upgraded, with the backup beside
// the target.
#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"

#include <QDate>

using namespace SessionTest;

namespace {

QString backupName(const QString &base)
{
    return base.toUpper() + QStringLiteral("_") + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) +
           QStringLiteral(".CXBackup");
}

std::string filesIn(const Folder &folder)
{
    return folder.Files().join(QStringLiteral(", ")).toStdString();
}

int versionOf(const QString &path)
{
    return Column(path, QStringLiteral("SELECT DBVersion FROM Properties"), QStringLiteral("DBVersion")).value(0).toInt();
}

} // namespace

TEST(UpgradeThroughALink, TheTargetIsUpgradedAndTheLinkStays)
{
    Folder a;
    Folder b;
    const QString real = a.Path(QStringLiteral("Db.CXB"));
    const QString link = b.Path(QStringLiteral("Db.CXB"));
    MakeDatabase(real, 12);
    const QByteArray before = Digest(real);
    ASSERT_TRUE(QFile::link(real, link));

    Boxes boxes;
    DBClass session;
    session.OpenDB2(link);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(versionOf(real), ProgramSchema::CurrentVersion);
    EXPECT_EQ(Digest(a.Path(backupName(QStringLiteral("Db")))), before);
    EXPECT_EQ(filesIn(a), (backupName(QStringLiteral("Db")) + QStringLiteral(", Db.CXB")).toStdString());
    EXPECT_EQ(filesIn(b), "Db.CXB");
}

TEST(UpgradeThroughALink, ACompactionThroughTheLinkCompactsTheTarget)
{
    Folder a;
    Folder b;
    const QString real = a.Path(QStringLiteral("Db.CXB"));
    const QString link = b.Path(QStringLiteral("Db.CXB"));
    MakeDatabase(real, ProgramSchema::CurrentVersion);
    ASSERT_TRUE(QFile::link(real, link));
    DBClass session;
    session.OpenDB2(link);
    ASSERT_FALSE(session.iserror());
    Boxes boxes;
    session.Compact(false, nullptr);
    ASSERT_TRUE(session.DB()) << boxes.All().toStdString();
    session.CloseDB();

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(filesIn(a), "Db.CXB");
    EXPECT_EQ(filesIn(b), "Db.CXB");
}
