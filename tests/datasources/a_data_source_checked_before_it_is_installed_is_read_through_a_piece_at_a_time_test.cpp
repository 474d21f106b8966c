// The check a data source passes before it is installed reads the file through
// a piece at a time: it opens what a load opens (the same foods, id and
// revision), refuses what a load refuses with the same words, and also refuses
// a file whose indexes do not list each food once (a real header, then zeros)
// or which holds more than the records its header declares, and a record
// larger than any data source holds, without holding the file. Files larger
// than one piece, in their indexes and in their records, read as they are.
#include "DataSourceTestSupport.h"
#include "TestSupport.h"
#include "tests/common/CommonTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace a_data_source_checked_before_it_is_installed {
namespace {

using DataSourceTest::Builder;

class TheCheck : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder_.filePath(name);
        EXPECT_TRUE(DataSourceTest::WriteFile(path, bytes));
        return path;
    }
    // The description of the check's refusal; "" when it opened.
    static QString Refusal(const QString &path)
    {
        cxsdrv checked;
        try {
            checked.InitChecked(path);
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), cxsdrv::ReadErrorNumber) << e.Description().toStdString();
            EXPECT_FALSE(checked.IsLoaded());
            EXPECT_EQ(checked.count(), 0);
            return e.Description();
        }
        return QString();
    }
    // The refusal of a load of every record; "" when it loaded.
    static QString LoadRefusal(const QString &path)
    {
        cxsdrv loaded;
        try {
            loaded.Init(path, false, true);
        } catch (const CxError &e) {
            return e.Description();
        }
        return QString();
    }

    // A data source of that many foods, each with a measure, named at some length.
    static QByteArray Foods(int count, int measures = 1)
    {
        Builder builder(3001, QStringLiteral("Garden"));
        for (int i = 1; i <= count; ++i) {
            DataSourceTest::Food &food =
                builder.Add(QStringLiteral("Food number %1 of the garden, with a name of some length").arg(i), i)
                    .Value(0, 100.0f + float(i))
                    .Value(3, 2.5f);
            for (int m = 0; m < measures; ++m)
                food.Measure(QStringLiteral("measure %1 of a food, cut and weighed").arg(m), 10.0f + float(m));
        }
        return builder.Bytes();
    }

    QTemporaryDir folder_;
};

TEST_F(TheCheck, OpensWhatALoadOpensWithTheSameFoods)
{
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"one food", Foods(1)},
        {"indexes and names larger than a piece", Foods(20000)},
        {"records larger than a piece", Foods(300, 40)},
        {"a record larger than a piece", Foods(2, 30000)},
        {"the older layout", [] {
             Builder b(3002, QStringLiteral("Old"));
             b.Version(5);
             b.Add(QStringLiteral("Milk"), 1).Value(0, 100.0f).Measure(QStringLiteral("cup"), 250.0f);
             return b.Bytes();
         }()},
        {"a version before 4, which opens empty", [] {
             Builder b(3003, QStringLiteral("Older"));
             b.Version(3);
             return b.Bytes();
         }()},
        {"no foods", Builder(3004, QStringLiteral("None")).Bytes()},
    };
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Write(QStringLiteral("Garden.CXS"), c.bytes);
        cxsdrv checked;
        ASSERT_NO_THROW(checked.InitChecked(path));
        const auto loaded = DataSourceTest::Open(path);
        EXPECT_EQ(checked.id(), loaded->id());
        EXPECT_EQ(checked.Revision(), loaded->Revision());
        EXPECT_EQ(checked.IsLoaded(), loaded->IsLoaded());
        ASSERT_EQ(checked.count(), loaded->count());
        for (int16_t p = 0; p < checked.count(); ++p) {
            EXPECT_EQ(checked.FoodNames(p), loaded->FoodNames(p));
            EXPECT_EQ(checked.FoodIDs(p), loaded->FoodIDs(p));
        }
        // Its records are read when first used, as after a load of the indexes.
        if (checked.count() > 0) {
            int16_t position = -1;
            ASSERT_TRUE(checked.LookupID(1, position));
            checked.PreLoad();
            loaded->PreLoad();
            if (checked.IsOldRecordLayout())
                EXPECT_EQ(checked.OldRecord(position), loaded->OldRecord(position));
            else
                EXPECT_EQ(checked.Record(position), loaded->Record(position));
        }
    }
}

TEST_F(TheCheck, RefusesWhatALoadRefusesWithTheSameWords)
{
    const QByteArray sound = Foods(40);
    const qsizetype indexes = DataSourceTest::MetadataEnd(sound);
    QList<std::pair<QString, QByteArray>> damaged = {
        {QStringLiteral("empty"), QByteArray()},
        {QStringLiteral("shorter than a header"), sound.left(cxsdrv::MinimumFileSize - 1)},
        {QStringLiteral("another signature"), QByteArray("Another_DS_B") + sound.mid(12)},
    };
    // Cut at places through the indexes, the names and every record.
    for (qsizetype cut = indexes; cut < sound.size(); cut += 97)
        damaged.push_back({QStringLiteral("cut at %1").arg(cut), sound.left(cut)});
    // A food count the file cannot hold.
    QByteArray many = sound;
    many[14] = char(0xff);
    many[15] = char(0x7f);
    damaged.push_back({QStringLiteral("a count of 32767"), many});
    for (const auto &[what, bytes] : damaged) {
        SCOPED_TRACE(what.toStdString());
        const QString path = Write(QStringLiteral("Garden.CXS"), bytes);
        const QString refused = LoadRefusal(path);
        ASSERT_FALSE(refused.isEmpty()) << "a load refuses it";
        EXPECT_EQ(Refusal(path), refused);
    }
}

TEST_F(TheCheck, RefusesRecordsThatAreNotWhatTheHeaderDeclares)
{
    const QByteArray sound = Foods(40);
    const qsizetype indexes = DataSourceTest::MetadataEnd(sound);
    QByteArray zeros = sound.left(indexes);
    zeros.append(8 * 1024 * 1024, '\0');
    const struct {
        const char *what;
        QByteArray bytes;
        const char *why;
    } cases[] = {
        {"a real header, then zeros", zeros, "Cannot read Garden: file's indexes do not list each of its foods once."},
        {"zeros after its records", sound + QByteArray(8 * 1024 * 1024, '\0'),
         "Cannot read Garden: file holds more than the foods its header declares."},
        {"one byte after its records", sound + QByteArray(1, 'x'),
         "Cannot read Garden: file holds more than the foods its header declares."},
        {"a record larger than any data source holds", Foods(1, 120000), "Cannot read Garden: file has an invalid size."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Write(QStringLiteral("Garden.CXS"), c.bytes);
        EXPECT_EQ(Refusal(path), QLatin1String(c.why));
    }
}

} // namespace
} // namespace a_data_source_checked_before_it_is_installed
