// What the publishing run's tests share: a database copied from the shipped
// template, window parts of the test's own (a fixed clock, the status texts
// and hourglass kept, settings keys by name), a build that puts a few foods
// into the writer, a cabinet setup that keeps its calls, and readers of the
// settings record and of the files a run wrote.
#pragma once

#include "../../import/ShippedTemplateCopy.h"
#include "../../../session/SessionTestSupport.h"

#include "calcbinding/CalcLib.h"
#include "common/CxError.h"
#include "common/ProgramFolders.h"
#include "common/StartupFlags.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "datasources/services/DataSourceServices.h"
#include "exchange/publish/Publishing.h"
#include "session/CabinetSetup.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/StandardMeasures.h"

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <memory>
#include <vector>

namespace PublishRunTest {

// The run's window parts: what it showed, in order, and a clock that stands.
class Ports : public Publishing::PublishPorts {
public:
    void SetStatus(const QString &text) override { statuses << text; }
    void SetBusy(bool busy) override { busyChanges.push_back(busy); }
    QDateTime Now() const override { return now; }
    bool CancelRequested() const override { return cancelled; }
    QString ProgramSetting(const QString &key) const override { return settings.value(key); }

    QDateTime now{QDate(2026, 3, 7), QTime(14, 25, 0)};
    bool cancelled = false;
    QMap<QString, QString> settings;
    QStringList statuses;
    std::vector<bool> busyChanges;
};

// What the cabinet setup was asked to build, and an error it may raise.
struct CabinetCalls {
    std::vector<std::pair<QString, QString>> built; // component name, cabinet path
    bool raise = false;
};

class KeptCabinet : public CabinetSetup {
public:
    explicit KeptCabinet(std::shared_ptr<CabinetCalls> calls) : calls_(std::move(calls)) {}
    void AddDatabaseFile(const QString &path) override { (void)path; }
    QString cabfilepath() const override { return {}; }
    void setcabfilepath(const QString &path) override { (void)path; }
    void BuildCabinet() override {}
    void BuildComponentCabinet(const QString &componentName, const QString &path) override
    {
        calls_->built.emplace_back(componentName, path);
        if (calls_->raise)
            throw CxError(CxErr::CannotCreateObject, QStringLiteral("The disk is full."));
    }

private:
    std::shared_ptr<CabinetCalls> calls_;
};

class KeptCabinetServices : public HelpAndInstallation {
public:
    explicit KeptCabinetServices(std::shared_ptr<CabinetCalls> calls) : calls_(std::move(calls)) {}
    std::unique_ptr<CabinetSetup> NewCabinetSetup() override { return std::make_unique<KeptCabinet>(calls_); }

private:
    std::shared_ptr<CabinetCalls> calls_;
};

// One food of the test's build: its id and name.
struct BuiltFood {
    int32_t id;
    QString name;
};

inline std::vector<BuiltFood> ThreeFoods()
{
    return {{101, QStringLiteral("Apple crumble")}, {102, QStringLiteral("Bread roll")},
            {103, QStringLiteral("Carrot soup")}};
}

class Fixture : public ::testing::Test {
public:
    // The shipped template's folders and templates.
    static constexpr int32_t kTemplatesFolder = 1;
    static constexpr int32_t kDeletedItemsFolder = 2;
    static constexpr int32_t kRecipesFolder = 5;
    static constexpr int32_t kFoodsFolder = 6;
    static constexpr int32_t kRecipeTemplate = 11;
    static constexpr int32_t kFoodRecordTemplate = 10;

protected:

    void SetUp() override
    {
        // The writer sorts its indexes through cxcalc20, built beside the program.
        CalcLib::SetLibraryFolder(TestSupport::BinaryDir());
        path_ = ImportTest::CopyOfShippedTemplate(folder_, QStringLiteral("Kitchen.CXB"));
        InstallDataSourceServices();
        // The copies of other tests' runs are not this one's.
        QFile::remove(DataFolderCopy());
        QFile::remove(CommonDataCopy());
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
    }
    void TearDown() override
    {
        if (session_.DB())
            session_.CloseDB();
        SetHelpAndInstallation(nullptr);
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
        DebugMod::DeveloperMode = false;
        MainModule::ExtendedFeaturesOn = false;
        QFile::remove(DataFolderCopy());
        QFile::remove(CommonDataCopy());
    }

    // The choices of a publication of every standard folder but the foods.
    Publishing::PublishChoices Choices(const QString &publishId = QStringLiteral("4242"),
                                       const QString &revision = QStringLiteral("1"))
    {
        Publishing::PublishChoices c;
        c.publishId = publishId;
        c.revision = revision;
        c.country = QStringLiteral("61");
        c.folders = {{3, true}, {4, true}, {kRecipesFolder, true}, {kFoodsFolder, false}, {7, true}};
        c.cabinetPath = folder_.Path(QStringLiteral("Kitchen.CXC"));
        return c;
    }

    // A build that puts the foods into the writer, and may fail or be cancelled.
    Publishing::Compiler Build(std::vector<BuiltFood> foods = ThreeFoods())
    {
        return [this, foods](DBClass &, cxsdrv &writer, const Publishing::PublishChoices &, bool &failed,
                             Publishing::PublishPorts &ports) {
            ++builds_;
            writer.Alloc(static_cast<int32_t>(foods.size()));
            int32_t position = 0;
            for (const BuiltFood &f : foods) {
                std::vector<float> values(301, -32.0f);
                values[0] = 100.0f;
                values[1] = 400.0f + float(position);
                writer.Add(position++, f.name, f.id, QString(), QString(), QString(), true, -32.0f, -32.0f, -32.0f,
                           values, QString(), QString(), QStringList{QString()}, QVector<float>{0.0f}, QString(),
                           false, 0, QString(), 0, nullptr, QString());
            }
            failed = failBuild_;
            if (cancelDuringBuild_)
                static_cast<Ports &>(ports).cancelled = true;
        };
    }

    bool Publish(const Publishing::PublishChoices &choices)
    {
        return Publishing::PublishNow2(session_, choices, ports_, Build());
    }

    Variant Property(const QString &column)
    {
        return session_.DB()->LookupValue(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Properties"), {});
    }
    void Sql(const char *statement) { session_.ExecuteSQL(QString::fromLatin1(statement)); }

    QString MainFile() const { return folder_.Path(QStringLiteral("Kitchen.CXS")); }
    QString DatedCopy(int revision) const
    {
        return folder_.Path(QStringLiteral("Kitchen_Rev%1_070326.CXSBackup").arg(revision));
    }
    static QString DataFolderCopy() { return GlobalX::DataFolder() + QStringLiteral("/Kitchen.CXS"); }
    static QString CommonDataCopy() { return GlobalX::CommonDataFolder() + QStringLiteral("/Kitchen.CXS"); }

    // The data source a file holds: id, revision, name and its foods' names.
    struct Written {
        int32_t id = -1;
        int32_t revision = -1;
        QString name;
        QString description;
        QStringList foods;
    };
    static Written Read(const QString &path)
    {
        Written w;
        cxsdrv reader;
        reader.Init(path, false, true);
        w.id = reader.id();
        w.revision = reader.Revision();
        w.name = reader.name();
        w.description = reader.Description();
        for (int16_t i = 0; i < reader.count(); ++i)
            w.foods << reader.FoodNames(i);
        w.foods.sort();
        return w;
    }

    SessionTest::Boxes boxes_;
    SessionTest::Folder folder_;
    QString path_;
    DBClass session_;
    Ports ports_;
    int builds_ = 0;
    bool failBuild_ = false;
    bool cancelDuringBuild_ = false;
};

} // namespace PublishRunTest
