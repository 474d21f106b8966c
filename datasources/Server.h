// The one program-wide service over the installed data sources: it owns the
// registry, the brands file and the retention-factor profiles, and answers the
// rest of the program's questions about data-source foods through the registry.
// The loader makes the one instance (SharedServer) at start-up; a database open
// that finds none makes it then.
#pragma once

#include "common/Variant.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>

class BrandDS;
class Composition;
class DataSources;
class RecipeInfoClass;

// Makes the retention-factor profiles, loaded; the document calculation fills it
// in at start-up. Until then there are no profiles (null).
using RetentionFactorProfilesFactory = std::function<std::shared_ptr<CxObject>()>;
void SetRetentionFactorProfilesFactory(RetentionFactorProfilesFactory factory);

class Server : public CxObject {
public:
    Server();
    ~Server() override;

    // A new, empty registry; the profiles dropped; the brands file opened now
    // in an interview, else dropped until next asked for.
    void Refresh();
    void Refresh2(bool &IsChanged);
    DataSources &Registry() { return *registry_; }
    std::shared_ptr<DataSources> SharedRegistry() const { return registry_; }
    // Made and loaded on first call after creation or Refresh; null without a factory.
    std::shared_ptr<CxObject> RetentionFactorProfiles();
    // Null when "brands.cxp" does not exist (looked for again on each call).
    std::shared_ptr<BrandDS> BrandsDS();
    // The brands file's path: "Ombrix Software/Cibolux/Database Files/brands.cxp"
    // under the per-user data root, the file name found in any letter case.
    static QString BrandsFilePath();
    // The key of the one food of that name among the listed data sources
    // (element 0 a placeholder); empty when none or more than one has it.
    QString FindFoodID(const QString &FoodName, const QVector<int32_t> &list);

    void GetFoodNames(QStringList &Names, QStringList &foodKeys, QStringList &FolderNames, QStringList &DSNames,
                      QVector<int32_t> &DocStatus, QVector<int32_t> &IconIds, const QVector<int32_t> *list);
    void CalcAmount(Composition &c, const QString &FoodName, const QString &foodid, const QString &Amount,
                    const QString &measure, const QString &MeasureG, const QString &frequency, QString &newfoodname,
                    QString &newiid, QString &newmeasureg, int16_t &mapstatus, int16_t &errorcode);
    QString foodid(const QString &FoodName, const QString &dataSourceId);
    QString foodid2(const QString &FoodName, int32_t dataSourceId);
    int32_t dsid(const QString &name);
    int16_t DSRevision(int32_t id);
    QString dsname(int32_t id);
    void GetMeasInfo(const QString &foodKey, QStringList &MeasNames, QVector<float> &MeasWeights, bool &isserve,
                     bool &isvolume, bool &IsLiquid, QString &DefMeas, float &VolumeML, float &VolumeG,
                     float &EdiblePortion);
    int32_t GetQuestions(const QString &foodKey);
    std::shared_ptr<RecipeInfoClass> GetRecipeInfo(const QString &foodKey);
    void GetAdvancedInfo(const QString &foodKey, QString &sourceid, QString &userid1, QString &userid2,
                         QString &mapto);
    QString FoodName(int32_t dataSourceId, int32_t foodId);
    QString FoodName1(const QString &foodKey);
    bool FoodExists(const QString &foodKey);
    // The first 6 characters of the data source's abbreviation; empty when it
    // is not installed.
    QString DSAbbreviation(int32_t id);

private:
    void OpenBrandsFile();

    std::shared_ptr<DataSources> registry_;
    std::shared_ptr<BrandDS> brands_;
    std::shared_ptr<CxObject> profiles_;
};

// The one instance, made on first call unless an error report or a forced
// close is under way (then null).
Server *SharedServer();
// Ends the instance (the program's end, and tests).
void ReleaseSharedServer();
