// The program-wide data-source server: the registry it owns and replaces on each
// refresh, the brands file opened on first use (at once in an interview), the
// retention-factor profiles made by the calculation's factory, and the questions
// about data-source foods handed on to the registry.
#include "datasources/Server.h"

#include "common/FilesAndPaths.h"
#include "common/IdPairs.h"
#include "common/ProgramFolders.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/TimerClass.h"
#include "datasources/BrandDS.h"
#include "datasources/DataSources.h"
#include "datasources/RecipeInfoClass.h"
#include "datasources/cxsdrv.h"

namespace {

// The function-local static is constructed on the first call, so a factory may be set from another
// source file's static initialisation without depending on order. Until one is set it is an empty
// std::function, which RetentionFactorProfiles tests before calling.
RetentionFactorProfilesFactory &profilesFactory()
{
    static RetentionFactorProfilesFactory factory;
    return factory;
}

std::unique_ptr<Server> &sharedInstance()
{
    static std::unique_ptr<Server> instance;
    return instance;
}

} // namespace

// Affects only profiles made later: a server that already holds some keeps them until its next
// Refresh.
void SetRetentionFactorProfilesFactory(RetentionFactorProfilesFactory factory)
{
    profilesFactory() = std::move(factory);
}

// The registry is made in the initialiser list so that the forwarding methods have an object to
// call even when the body returns early; otherwise Refresh replaces it at once.
Server::Server() : registry_(std::make_shared<DataSources>())
{
    if (DebugMod::ReportingOrClosing)
        return;
    DebugMod::RunWithHandler(-1, QStringLiteral("Server"), QStringLiteral("Class_Initialize"), [this] { Refresh(); });
}

// The explicit order matters: left to themselves the members would go in reverse order of
// declaration, the registry last. A registry obtained through SharedRegistry outlives the server
// while its holder keeps it.
Server::~Server()
{
    // Releasing a reader or the brands file runs no code that can fail.
    registry_.reset();
    brands_.reset();
}

void Server::Refresh()
{
    profiles_.reset();
    DebugMod::LogLine(QStringLiteral("BEGIN DATA SERVER REFRESH"));
    // Releasing first avoids holding two registries at once, unless a caller still shares the old
    // one. References taken from Registry() must not be kept across this call.
    registry_.reset();
    TimerClass stopwatch;
    registry_ = std::make_shared<DataSources>();
    // An interview cannot wait for the brands file when the first brand is asked for.
    if (MainModule::InterviewMode)
        OpenBrandsFile();
    else
        brands_.reset();
    DebugMod::LogLine(QStringLiteral("END DATA SERVER REFRESH ") + stopwatch.ElapsedSeconds() + QStringLiteral("secs"));
}

// Unlike Refresh, this keeps the same registry object and leaves the brands file and profiles
// alone.
void Server::Refresh2(bool &IsChanged)
{
    registry_->Refresh2(IsChanged);
}

std::shared_ptr<CxObject> Server::RetentionFactorProfiles()
{
    // A null result from the factory is not remembered, so the next call asks the factory again.
    if (!profiles_ && profilesFactory())
        profiles_ = profilesFactory()();
    return profiles_;
}

std::shared_ptr<BrandDS> Server::BrandsDS()
{
    if (!brands_)
        OpenBrandsFile();
    return brands_;
}

QString Server::BrandsFilePath()
{
    // Each level may have come from Windows in another letter case.
    QString path = GlobalX::DataRoot();
    for (const QString &level : {QStringLiteral("Ombrix Software"), QStringLiteral("Cibolux"),
                                 QStringLiteral("Database Files"), QStringLiteral("brands.cxp")}) {
        // Each level is searched for in the path found so far. A level that is not found is
        // appended as spelled, so the result always has all four levels and the caller must check
        // that the file exists.
        const QString found = GlobalX::LocateNamedFile(path, level);
        path = found.isEmpty() ? path + QLatin1Char('/') + level : found;
    }
    return path;
}

void Server::OpenBrandsFile()
{
    // Dropped before the existence check, so a file that has disappeared leaves null and not the
    // earlier brands.
    brands_.reset();
    const QString path = BrandsFilePath();
    if (!GlobalX::FileExists(path))
        return;
    auto brands = std::make_shared<BrandDS>();
    // A developer's start stays quick: the word index is built on first search.
    brands->Init(path, false, !DebugMod::DeveloperMode);
    // Stored only after Init returns: if Init throws, the member stays null and the next BrandsDS
    // call tries again.
    brands_ = brands;
}

QString Server::FindFoodID(const QString &FoodName, const QVector<int32_t> &list)
{
    QString key;
    // With the list {0, 7, 9} only 7 and 9 are asked; a list of one element or none gives an empty
    // key.
    for (qsizetype i = 1; i < list.size(); ++i) {
        const int32_t dataSourceId = list.at(i);
        const QString foodIdText = foodid(FoodName, QString::number(dataSourceId));
        if (foodIdText.isEmpty())
            continue;
        // The same name in two data sources names no one food.
        if (!key.isEmpty())
            return QString();
        // If only source 9 has the name, as food "12", the key joins 9 and 12. A source listed
        // twice counts as two matches and gives an empty key.
        key = GlobalX::JoinPair(dataSourceId, foodIdText.toInt());
    }
    return key;
}

void Server::GetFoodNames(QStringList &Names, QStringList &foodKeys, QStringList &FolderNames, QStringList &DSNames,
                          QVector<int32_t> &DocStatus, QVector<int32_t> &IconIds, const QVector<int32_t> *list)
{
    registry_->GetFoodNames(Names, foodKeys, FolderNames, DSNames, DocStatus, IconIds, list);
}

void Server::CalcAmount(Composition &c, const QString &FoodName, const QString &foodid, const QString &Amount,
                        const QString &measure, const QString &MeasureG, const QString &frequency,
                        QString &newfoodname, QString &newiid, QString &newmeasureg, int16_t &mapstatus,
                        int16_t &errorcode)
{
    // The registry also reports a data-source name; this interface has no parameter for it, so it
    // is dropped here.
    QString dsname;
    registry_->CalcAmount(c, FoodName, foodid, Amount, measure, MeasureG, frequency, newfoodname, newiid, newmeasureg,
                          mapstatus, errorcode, dsname);
}

// Takes the data source id as text, which is why FindFoodID converts its number first; foodid2
// takes the number itself.
QString Server::foodid(const QString &FoodName, const QString &dataSourceId)
{
    return registry_->foodid(FoodName, dataSourceId);
}

QString Server::foodid2(const QString &FoodName, int32_t dataSourceId)
{
    return registry_->foodid2(FoodName, dataSourceId);
}

int32_t Server::dsid(const QString &name)
{
    return registry_->dsid(name);
}

int16_t Server::DSRevision(int32_t id)
{
    return registry_->DSRevision(id);
}

QString Server::dsname(int32_t id)
{
    return registry_->dsname(id);
}

void Server::GetMeasInfo(const QString &foodKey, QStringList &MeasNames, QVector<float> &MeasWeights, bool &isserve,
                         bool &isvolume, bool &IsLiquid, QString &DefMeas, float &VolumeML, float &VolumeG,
                         float &EdiblePortion)
{
    registry_->GetMeasInfo(foodKey, MeasNames, MeasWeights, isserve, isvolume, IsLiquid, DefMeas, VolumeML, VolumeG,
                           EdiblePortion);
}

int32_t Server::GetQuestions(const QString &foodKey)
{
    return registry_->GetQuestions(foodKey);
}

std::shared_ptr<RecipeInfoClass> Server::GetRecipeInfo(const QString &foodKey)
{
    return registry_->GetRecipeInfo(foodKey);
}

void Server::GetAdvancedInfo(const QString &foodKey, QString &sourceid, QString &userid1, QString &userid2,
                             QString &mapto)
{
    registry_->GetAdvancedInfo(foodKey, sourceid, userid1, userid2, mapto);
}

QString Server::FoodName(int32_t dataSourceId, int32_t foodId)
{
    return registry_->FoodName(dataSourceId, foodId);
}

QString Server::FoodName1(const QString &foodKey)
{
    return registry_->FoodName1(foodKey);
}

bool Server::FoodExists(const QString &foodKey)
{
    return registry_->FoodExists2(foodKey);
}

QString Server::DSAbbreviation(int32_t id)
{
    const std::shared_ptr<cxsdrv> reader = registry_->Item(id);
    // An abbreviation shorter than six characters comes back whole.
    return reader ? reader->Abbrev().left(6) : QString();
}

Server *SharedServer()
{
    std::unique_ptr<Server> &instance = sharedInstance();
    // The flag only prevents making a new instance; an existing one is still returned during a
    // report or close.
    if (!instance && !DebugMod::ReportingOrClosing)
        instance = std::make_unique<Server>();
    return instance.get();
}

// Pointers obtained from SharedServer are invalid after this. A later SharedServer call makes a
// new instance, subject to the same flag.
void ReleaseSharedServer()
{
    sharedInstance().reset();
}
