// What the retention-factor profile tests share: a program folder of their own
// with a copy of the definitions database the build writes, rows added to its
// retention tables by code, the log lines a load wrote, and another process that
// holds the file.
#pragma once

#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/TimerClass.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "document/calc/RetentionFactorProfiles.h"
#include "tests/common/CommonTestSupport.h"
#include "tests/data/access/LockingProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

namespace ProfilesTest {

// Gives each test a temporary program folder holding its own writable copy of the definitions
// database, and points the program at it for the length of the test. Tests describe extra profiles
// and factors as plain rows, where an empty optional becomes Null in the table, and add them
// before the code under test loads the file. For the log, StartLog marks the present end of the
// file and LogLines later returns what was written after that mark. The folder override, the
// logging switch and the stopwatch are shared by the whole process, so a derived fixture must call
// this TearDown to put them back.
struct ProfileRow {
    int32_t code;
    std::optional<QString> desc, foodPart, processPart;
};

struct FactorRow {
    int32_t code;
    int32_t nutrientId;
    std::optional<float> factor;
};

class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Nutrients.MDB"), Path()));
        // QFile::copy carries the source's permissions over, so a copy of a read-only file could
        // not take the added rows without this.
        QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
        GlobalX::SetProgramFolderOverride(folder_.path());
        GlobalX::ClearRecordedMessages();
        DebugMod::LogToFile = true;
    }
    void TearDown() override
    {
        // A manual clock may capture the fixture, so it must be gone before the fixture is
        // destroyed.
        AppStopwatch.SetManualClock({});
        DebugMod::LogToFile = false;
        GlobalX::SetProgramFolderOverride(QString());
    }

    QString Path() const { return folder_.filePath(QStringLiteral("Nutrients.MDB")); }

    void AddRows(const std::vector<ProfileRow> &profiles, const std::vector<FactorRow> &factors)
    {
        // The connection is closed again at the end, so that it does not hold the file when a test
        // loads or locks it.
        auto db = DAODBEngine::OpenDatabase(Path(), false, false, false, false);
        auto text = [](const std::optional<QString> &t) { return t ? Variant(*t) : Variant::Null(); };
        for (const ProfileRow &p : profiles)
            db->Execute(QStringLiteral("INSERT INTO RetentionFactorProfiles (Retn_Code, [desc], FoodPart, "
                                       "ProcessPart) VALUES (?, ?, ?, ?)"),
                        Variant(int32_t(128)), {Variant(p.code), text(p.desc), text(p.foodPart), text(p.processPart)});
        for (const FactorRow &f : factors)
            db->Execute(QStringLiteral("INSERT INTO RetentionFactors (Retn_Code, nutrientid, Retn_Factor) "
                                       "VALUES (?, ?, ?)"),
                        Variant(int32_t(128)),
                        {Variant(f.code), Variant(f.nutrientId), f.factor ? Variant(*f.factor) : Variant::Null()});
        db->CloseDB();
    }

    // The shipped file keys factors by profile and nutrient; a file from
    // elsewhere may not.
    void DropFactorKey()
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(Path()).constData(), &db), SQLITE_OK);
        // The index name contains a dollar sign and is therefore quoted. The result is checked
        // only after the close, because a failing ASSERT returns at once and would leave the
        // connection open.
        const int rc = sqlite3_exec(db, "DROP INDEX \"RetentionFactors$PrimaryKey\"", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK);
    }

    // A log that does not exist yet has size 0, so everything written later counts as new.
    void StartLog() { logStart_ = QFileInfo(DebugMod::LogFilePath()).size(); }
    QStringList LogLines() const
    {
        QFile log(DebugMod::LogFilePath());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        log.seek(logStart_);
        QStringList lines;
        // Blank lines are dropped, and so are the first two tab-separated fields of each line: "a,
        // b, c, d" with tabs between gives "c, d". A line with fewer than two tabs stays in the
        // list as an empty text.
        for (const QByteArray &line : log.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                lines << QString::fromUtf8(line).remove(QLatin1Char('\r')).section(QLatin1Char('\t'), 2);
        return lines;
    }

private:
    QTemporaryDir folder_;
    qint64 logStart_ = 0;
};

} // namespace ProfilesTest
