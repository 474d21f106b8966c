// The registry of installed data sources: one open reader per data-source id,
// found in the database's folder, the default folder and the two Data folders,
// the highest revision of each id winning. Every question about a data-source
// food goes through it: it splits the food key, finds the reader and passes the
// question on, answers for a data source that is not installed, and stops
// calculations that nest more than six deep.
#pragma once

#include "common/KeyedCollection.h"
#include "common/Variant.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <memory>

class Composition;
class cxsdrv;
class RecipeInfoClass;

class DataSources : public CxObject {
public:
    // Calculations may nest this deep; the next one is refused with error code 30.
    static constexpr int16_t MaxCalculationDepth = 6;
    static constexpr int32_t FoodNameLimit = 32000;

    DataSources();
    ~DataSources() override;

    // ---- Discovery and loading
    int16_t count() const;
    // The reader registered under the id's decimal text; null when none.
    std::shared_ptr<cxsdrv> Item(const QString &key) const;
    std::shared_ptr<cxsdrv> Item(int32_t id) const;
    // Positions 1 to count; any other raises Subscript out of range (9).
    std::shared_ptr<cxsdrv> items(int32_t position) const;
    bool Exists(const QString &key) const;
    // Empties the registry and loads it from the database folder ("" for none),
    // the default folder and, outside an interview, the Data folders. A file
    // the reader refuses is skipped; one box after the scan names every such
    // file with the reader's text.
    void Refresh(const QString &DBFolder);
    // Re-reads every reader whose file changed; IsChanged true when one did.
    void Refresh2(bool &IsChanged);

    // ---- Food lookups and calculation
    void GetFoodNames(QStringList &Names, QStringList &foodKeys, QStringList &FolderNames, QStringList &DSNames,
                      QVector<int32_t> &DocStatus, QVector<int32_t> &IconIds, const QVector<int32_t> *list);
    bool FoodExists2(const QString &foodKey);
    void CalcAmount(Composition &c, const QString &FoodName, const QString &foodid, const QString &Amount,
                    const QString &measure, const QString &MeasureG, const QString &frequency, QString &newfoodname,
                    QString &newiid, QString &newmeasureg, int16_t &mapstatus, int16_t &errorcode, QString &dsname);
    QString foodid(const QString &FoodName, const QString &dataSourceId);
    QString foodid2(const QString &FoodName, int32_t dataSourceId);
    int32_t dsid(const QString &name) const;
    QString dsname(int32_t id) const;
    int16_t DSRevision(int32_t id) const;
    void GetMeasInfo(const QString &foodKey, QStringList &MeasNames, QVector<float> &MeasWeights, bool &isserve,
                     bool &isvolume, bool &IsLiquid, QString &DefMeas, float &VolumeML, float &VolumeG,
                     float &EdiblePortion);
    void GetAdvancedInfo(const QString &foodKey, QString &sourceid, QString &userid1, QString &userid2,
                         QString &mapto);
    int32_t GetQuestions(const QString &foodKey);
    std::shared_ptr<RecipeInfoClass> GetRecipeInfo(const QString &foodKey);
    void GetIListInfo(const QString &foodKey, QString &DeclarationName, bool &IsAdditive, QString &AdditiveCode,
                      QString &IngredientStatement);
    QString FoodName1(const QString &foodKey);
    QString FoodName(int32_t dataSourceId, int32_t foodId);
    QString ItemName(int16_t position) const;
    void NutVal(const QString &foodKey, int32_t NutId, float &n100, float &nmj, float &n100dw, const QString &NUnits,
                float &nwtperunit, float &nkjperunit, QString &Qty);
    float NutVal2(const QString &foodKey, int32_t NutId);

    // The calculations in progress (for tests: 0 after every call).
    int16_t CalculationDepth() const { return depth_; }

    // Splits at the first ":"; without one both parts are "-1".
    static void SplitFoodKey(const QString &foodKey, QString &dataSourceId, QString &foodId);

private:
    void RemoveDataSource(int32_t id);
    void LoadFolder(const QString &folder, QStringList &refused);
    static bool IsInList(int32_t id, const QVector<int32_t> *list);

    KeyedCollection<std::shared_ptr<cxsdrv>> entries_{false};
    int16_t depth_ = 0;
};
