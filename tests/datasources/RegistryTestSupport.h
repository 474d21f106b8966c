// What the registry and server tests share: a machine of their own (database,
// default, program Data and common Data folders, settings), data-source files
// written into those folders by the writer, and the log lines a step wrote.
#pragma once

#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "datasources/cxsdrv.h"
#include "tests/datasources/DataSourceTestSupport.h"
#include "tests/common/CommonTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace RegistryTest {

// One food of a test data source. Values by nutrient id; ids not given are unknown.
struct Food {
    QString name;
    int32_t id = 0;
    std::vector<std::pair<int32_t, float>> values;
    int16_t calcMethod = 0; // 1 takes its values from mapTo
    QString mapTo;
    bool hidden = false;
};

inline Food Plain(const QString &name, int32_t id, std::vector<std::pair<int32_t, float>> values = {},
                  bool hidden = false)
{
    Food f;
    f.name = name;
    f.id = id;
    f.values = std::move(values);
    f.hidden = hidden;
    return f;
}

inline Food MappedTo(const QString &name, int32_t id, const QString &key)
{
    Food f = Plain(name, id);
    f.calcMethod = 1;
    f.mapTo = key;
    return f;
}

struct Source {
    int32_t id = 0;
    QString name;
    int16_t revision = 0;
    std::vector<Food> foods;
};

// Writes the data source to folder/fileName and answers the path.
inline QString WriteDataSource(const QString &folder, const QString &fileName, const Source &source)
{
    DataSourceTest::Builder builder(source.id, source.name);
    builder.Revision(source.revision);
    for (const Food &food : source.foods) {
        DataSourceTest::Food &added = builder.Add(food.name, food.id).Hidden(food.hidden).Mode(food.calcMethod);
        added.mapTo = food.mapTo;
        // Values are kept per 100 g: element 0 is that weight.
        added.Value(0, 100.0f);
        for (const auto &[id, value] : food.values)
            added.Value(id, value);
    }
    const QString path = builder.WriteTo(folder, fileName);
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    return path;
}

inline Source OneFood(int32_t id, const QString &name, int16_t revision = 1)
{
    return Source{id, name, revision, {Plain(QStringLiteral("Milk"), 1, {{3, 12.5f}})}};
}

// The four folders the registry scans, a settings store, logging on and boxes
// recorded, all thrown away after the test.
class Machine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        QDir rootDir(root_.path());
        for (const char *folder : {"db", "default", "program/Data", "data"})
            ASSERT_TRUE(rootDir.mkpath(QLatin1String(folder)));
        // The program folder goes back to what the run had before: the tests
        // after this one load their nutrients from there.
        previousProgramFolder_ = GlobalX::ProgramFolder();
        GlobalX::SetProgramFolderOverride(root_.path() + QStringLiteral("/program"));
        GlobalX::SetDataRootOverride(root_.path() + QStringLiteral("/data"));
        MainModule::InterviewMode = false;
        DebugMod::LogToFile = true;
        GlobalX::ClearRecordedMessages();
    }
    void TearDown() override
    {
        MainModule::InterviewMode = false;
        DebugMod::LogToFile = false;
        GlobalX::SetProgramFolderOverride(previousProgramFolder_);
        GlobalX::SetDataRootOverride(CommonTest::SandboxEnvironment::Root() + QStringLiteral("/data"));
    }

    QString DatabaseFolder() const { return root_.path() + QStringLiteral("/db"); }
    QString DefaultFolder() const { return root_.path() + QStringLiteral("/default"); }
    QString ProgramDataFolder() const { return root_.path() + QStringLiteral("/program/Data"); }
    static QString CommonDataFolder() { return GlobalX::CommonDataFolder(); }
    QString Root() const { return root_.path(); }

    // The log lines written from now on, without their date and time.
    void StartLog()
    {
        const QString path = DebugMod::LogFilePath();
        logStart_ = path.isEmpty() ? 0 : QFileInfo(path).size();
    }
    QStringList LogLines() const
    {
        QFile log(DebugMod::LogFilePath());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        log.seek(logStart_);
        QStringList lines;
        for (const QByteArray &line : log.readAll().split('\n')) {
            const QString text = QString::fromUtf8(line).remove(QLatin1Char('\r'));
            if (text.isEmpty())
                continue;
            lines << text.section(QLatin1Char('\t'), 2);
        }
        return lines;
    }
    // The texts of the boxes shown, flattened.
    static QStringList BoxTexts()
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : GlobalX::RecordedMessages())
            texts << box.text;
        return texts;
    }

private:
    CommonTest::SettingsSandbox settings_;
    QTemporaryDir root_;
    QString previousProgramFolder_;
    qint64 logStart_ = 0;
};

} // namespace RegistryTest
