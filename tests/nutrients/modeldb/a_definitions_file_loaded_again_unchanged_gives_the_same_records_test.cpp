// Loading the definitions again from a file as it was at an earlier load gives
// records equal to a first load's in every field and order, which the new
// collection may change without touching another's; the file is still opened
// (and waited for) at every load, a file written or replaced since is read as
// it now stands, and a check that failed while reading it fails again at every
// load.
#include "ModelDbFixtures.h"

#include "data/access/DAODBEngine.h"
#include "nutrients/model/NutrientChecks.h"
#include "nutrients/modeldb/DefinitionsDatabase.h"

#include "common/MessageBoxes.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace DefinitionsLoadedAgainTest {

using namespace ModelDb;

namespace {

NutrientsRef loadFrom(const QString &path)
{
    NutrientsDB::InstallDefinitionsReader();
    auto nutrients = std::make_shared<Nutrients>();
    bool quickload = true;
    nutrients->Init(path, quickload);
    return nutrients;
}

// Every field of every record in loading order, and the label list.
QString everything(const Nutrients &nutrients)
{
    QString text;
    for (int16_t i = 0; i < nutrients.count(); ++i) {
        const NutrientRef n = nutrients.items(i);
        for (const NutrientField &field : NutrientFields()) {
            text += QString::fromLatin1(field.name) + QLatin1Char('=');
            std::visit(
                [&](auto member) {
                    const auto &value = (*n).*member;
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QString>)
                        text += value;
                    else
                        text += QString::number(double(value), 'g', 17);
                },
                field.member);
            text += QLatin1Char(';');
        }
        text += QLatin1Char('\n');
    }
    for (int32_t id : nutrients.LabelNuts()->Ids())
        text += QString::number(id) + QLatin1Char(',');
    return text;
}

void change(const QString &file, const QString &sql)
{
    auto db = DAODBEngine::OpenDatabase(file, false, false, false, false);
    db->Execute(sql, Variant(int32_t(128)));
    db->CloseDB();
}

class LoadedBefore : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = folder_.WriteDefinitions();
        first_ = everything(*loadFrom(path_));
        ASSERT_FALSE(first_.isEmpty());
    }
    ProgramFolder folder_;
    QString path_;
    QString first_;
};

} // namespace

TEST_F(LoadedBefore, AnUnchangedFileGivesEqualRecordsOfTheirOwn)
{
    NutrientsRef second = loadFrom(path_);
    EXPECT_EQ(everything(*second), first_);
    // The second collection's records are its own: a third load is unchanged
    // by what the second one's user did to them.
    second->Item2(3)->Name = QStringLiteral("Changed in use");
    second->Item2(3)->IsEnabledForDB = true;
    second->LabelNuts()->RemoveAll();
    NutrientsRef third = loadFrom(path_);
    EXPECT_EQ(everything(*third), first_);
    EXPECT_NE(third->Item2(3).get(), second->Item2(3).get());
}

TEST_F(LoadedBefore, AFileWrittenSinceIsReadAsItNowStands)
{
    change(path_, QStringLiteral("UPDATE Nutrients SET Units='mg' WHERE ID=4"));
    EXPECT_EQ(loadFrom(path_)->Item2(4)->Units, QStringLiteral("mg"));
    change(path_, QStringLiteral("UPDATE Nutrients SET Units='g' WHERE ID=4"));
    EXPECT_EQ(everything(*loadFrom(path_)), first_);
}

TEST_F(LoadedBefore, AFileReplacedByAnotherIsReadAsItNowStands)
{
    ProgramFolder other;
    NutrientsDB::SeedOptions reversed;
    reversed.rowOrderColumn = false;
    const QString written = other.WriteDefinitions(reversed);
    change(written, QStringLiteral("UPDATE Nutrients SET Name='Fat, total' WHERE ID=4"));
    ASSERT_TRUE(QFile::remove(path_));
    ASSERT_TRUE(QFile::copy(written, path_));
    EXPECT_EQ(loadFrom(path_)->Item2(4)->Name, QStringLiteral("Fat, total"));
}

// The file is opened at every load: one another program holds, unchanged, is
// waited for as at a first load.
TEST_F(LoadedBefore, AFileHeldByAnotherProgramIsWaitedForAtEveryLoad)
{
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path_).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(other);
    });
    GlobalX::ClearRecordedMessages();
    QElapsedTimer timer;
    timer.start();
    QString loaded;
    qint64 waited = 0;
    try {
        loaded = everything(*loadFrom(path_));
        waited = timer.elapsed();
    } catch (...) {
        release.join();
        throw;
    }
    release.join();
    EXPECT_GE(waited, 700);
    EXPECT_EQ(loaded, first_);
    EXPECT_TRUE(GlobalX::RecordedMessages().empty());
}

TEST_F(LoadedBefore, ACheckThatFailsWhileReadingFailsAtEveryLoad)
{
    change(path_, QStringLiteral("UPDATE Nutrients SET LabelDecimalPlaces=-5 WHERE ID=3"));
    RecordedChecks checks;
    loadFrom(path_);
    loadFrom(path_);
    EXPECT_EQ(checks.Tags().count(QStringLiteral("NUT87821783")), 2) << checks.Tags().join(u' ').toStdString();
}

} // namespace DefinitionsLoadedAgainTest
