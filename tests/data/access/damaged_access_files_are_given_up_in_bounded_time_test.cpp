// A damaged Access file that makes the reading library loop is given up with the
// engine's "cannot open" error before the checking child can take the machine's
// memory. (The genuine files that must still open are read by the tests of real
// Access files.)
#include "TestSupport.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/resource.h>

namespace {

QString fixture(const char *file)
{
    return TestSupport::FixturesDir() + QStringLiteral("/access/") + QString::fromUtf8(file);
}

// A copy of the Access 2000 file with its page 32 zeroed: mdbtools reads it
// round and round, asking for more memory each time.
QString loopingCopy(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("looping.mdb"));
    QFile source(fixture("test2V2000.mdb"));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = source.readAll();
    constexpr qsizetype kPage = 4096;
    if (bytes.size() < 33 * kPage)
        return {};
    bytes.replace(32 * kPage, kPage, QByteArray(kPage, '\0'));
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size())
        return {};
    return path;
}

struct Outcome {
    CxError error{0, QStringLiteral("opened")};
    qint64 milliseconds = 0;
    long childPeakMegabytes = 0; // the largest resident size of a child ended so far
};

Outcome open(const QString &path)
{
    Outcome o;
    QElapsedTimer clock;
    clock.start();
    try {
        DAODBEngine::OpenDatabase(path)->CloseDB();
    } catch (const CxError &e) {
        o.error = e;
    }
    o.milliseconds = clock.elapsed();
    rusage children{};
    if (::getrusage(RUSAGE_CHILDREN, &children) == 0)
        o.childPeakMegabytes = children.ru_maxrss / 1024;
    return o;
}

TEST(DamagedAccessFileCheck, ALoopingFileIsRefusedBeforeItTakesTheMachinesMemory)
{
    QTemporaryDir dir;
    const QString path = loopingCopy(dir);
    ASSERT_FALSE(path.isEmpty());
    const Outcome o = open(path);
    EXPECT_EQ(o.error.Number(), DaoErr::Corrupt) << o.error.Description().toStdString();
    EXPECT_EQ(o.error.Source(), QStringLiteral("DAO"));
    EXPECT_TRUE(o.error.Description().contains(path)) << o.error.Description().toStdString();
    // Unchecked, the child grows for the whole 30-s alarm, to gigabytes on an
    // idle machine; the check allows it a few hundred megabytes. How long that
    // takes depends on the machine's load, so the time is shown, not judged.
    EXPECT_LT(o.childPeakMegabytes, 512) << "the checking child was stopped before it took the machine's memory";
    std::cout << "[ measured ] looping file refused after " << o.milliseconds << " ms, the checking child peaked at "
              << o.childPeakMegabytes << " MB\n";
}

} // namespace
