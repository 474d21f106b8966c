// Questions about one data-source food, passed to the reader of its data source:
// the registry splits the food key, answers itself when the data source is not
// installed, and stops calculations (and value look-ups) that nest too deep,
// since a food may take its values from a food of another data source.
#include "datasources/DataSources.h"

#include "common/IdPairs.h"
#include "common/MessageBoxes.h"
#include "common/StartupFlags.h"
#include "datasources/RecipeInfoClass.h"
#include "datasources/cxsdrv.h"
#include "nutrients/composition/Composition.h"

#include <cmath>
#include <limits>

namespace {

// Marks a figure that is not known. FoodNutrients::Write leaves out entries equal to this same
// number by exact comparison, so the two must stay alike.
constexpr float Unknown = -32.0f;
constexpr int16_t CannotFindFood = 1;
constexpr int16_t TooManyNestedRecipes = 30;
constexpr int16_t MapStatusById = 3;
// The flag set and icon of a data-source food in the food-name cache.
constexpr int32_t DataSourceFoodStatus = 0xD01;
constexpr int32_t DataSourceFoodIcon = 4;

// A food id text as a number, as the runtime converts it; false when it is no
// number or does not fit 32 bits.
bool numericFoodId(const QString &text, int32_t &id)
{
    if (text.trimmed().isEmpty())
        return false;
    const Variant v(text);
    if (!v.IsNumeric())
        return false;
    // Halves go to the even neighbour under the default rounding mode: "2.5" gives 2 and "3.5"
    // gives 4. Rounding comes before the range test, so 2147483647.4 still fits.
    const double d = std::nearbyint(v.ToDouble());
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // test must precede the cast, because casting a double outside the 32-bit range is undefined.
    if (!(d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()))
        return false;
    id = static_cast<int32_t>(d);
    return true;
}

// One more calculation in progress for as long as it lives, however it ends.
class DepthStep {
public:
    // Holds a reference to the counter, which must therefore outlive this object.
    explicit DepthStep(int16_t &depth) : depth_(depth) { ++depth_; }
    ~DepthStep() { --depth_; }
    // A copy would lower the counter a second time for a single raise.
    DepthStep(const DepthStep &) = delete;
    DepthStep &operator=(const DepthStep &) = delete;

private:
    int16_t &depth_;
};

} // namespace

void DataSources::SplitFoodKey(const QString &foodKey, QString &dataSourceId, QString &foodId)
{
    // "12:345" gives "12" and "345"; "12:3:4" gives "12" and "3:4", as later colons stay in the
    // food id.
    const qsizetype colon = foodKey.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        dataSourceId = QStringLiteral("-1");
        foodId = QStringLiteral("-1");
        return;
    }
    // This is written before foodKey is read again, so the caller must not pass the same string as
    // key and as output.
    dataSourceId = foodKey.left(colon);
    foodId = foodKey.mid(colon + 1);
}

bool DataSources::IsInList(int32_t id, const QVector<int32_t> *list)
{
    if (!list)
        return false;
    // Ids count from position 1 and element 0 is not compared: {0, 12, 15} lists 12 and 15. A null
    // list holds no id.
    for (qsizetype i = 1; i < list->size(); ++i)
        if (list->at(i) == id)
            return true;
    return false;
}

void DataSources::CalcAmount(Composition &c, const QString &FoodName, const QString &foodid, const QString &Amount,
                             const QString &measure, const QString &MeasureG, const QString &frequency,
                             QString &newfoodname, QString &newiid, QString &newmeasureg, int16_t &mapstatus,
                             int16_t &errorcode, QString &dsname)
{
    // Tested before the counter is raised, so a refused call leaves it unchanged. Depths 0 to 5 go
    // on, which allows six nested calls; the seventh is refused. The new name, id, measure and
    // dsname keep what the caller passed.
    if (depth_ >= MaxCalculationDepth) {
        mapstatus = MapStatusById;
        errorcode = TooManyNestedRecipes;
        c.SetNutrients2Unknown();
        return;
    }
    // Must be a named local: a temporary would be destroyed at the end of this statement and the
    // nested calls would go uncounted.
    DepthStep step(depth_);

    QString dataSourceId, foodIdText;
    SplitFoodKey(foodid, dataSourceId, foodIdText);
    const std::shared_ptr<cxsdrv> reader = Item(dataSourceId);
    if (!reader) {
        mapstatus = MapStatusById;
        errorcode = CannotFindFood;
        c.SetNutrients2Unknown();
        return;
    }
    // The registry hands itself over so that the reader can ask it about foods of other data
    // sources; such calls come back through the depth check above.
    reader->CalcAmount(*this, c, FoodName, foodIdText, Amount, measure, MeasureG, frequency, newfoodname, newiid,
                       newmeasureg, mapstatus, errorcode, true);
    // The reader gives an id without its data source, so "77" from data source "12" becomes
    // "12:77". Only when the id is empty is dsname set; otherwise it keeps the caller's value.
    if (!newiid.isEmpty())
        newiid = dataSourceId + QLatin1Char(':') + newiid;
    else
        dsname = reader->name();
}

float DataSources::NutVal2(const QString &foodKey, int32_t NutId)
{
    // A food that takes its values from another may lead back to itself: these
    // look-ups count against the same limit as calculations.
    if (depth_ >= MaxCalculationDepth)
        return Unknown;
    // The counter is shared with CalcAmount: inside four nested calculations, two nested look-ups
    // still fit and a third returns Unknown.
    DepthStep step(depth_);

    QString dataSourceId, foodIdText;
    SplitFoodKey(foodKey, dataSourceId, foodIdText);
    const std::shared_ptr<cxsdrv> reader = Item(dataSourceId);
    int32_t foodId = 0;
    if (!reader || !numericFoodId(foodIdText, foodId))
        return Unknown;
    return reader->NutVal2(*this, foodId, NutId);
}

// Adds nothing to the depth count itself; what comes back through CalcAmount or NutVal2 is counted
// there.
void DataSources::NutVal(const QString &foodKey, int32_t NutId, float &n100, float &nmj, float &n100dw,
                         const QString &NUnits, float &nwtperunit, float &nkjperunit, QString &Qty)
{
    QString dataSourceId, foodIdText;
    SplitFoodKey(foodKey, dataSourceId, foodIdText);
    const std::shared_ptr<cxsdrv> reader = Item(dataSourceId);
    int32_t foodId = 0;
    if (!reader || !numericFoodId(foodIdText, foodId)) {
        n100 = nmj = n100dw = nwtperunit = nkjperunit = Unknown;
        Qty.clear();
        return;
    }
    reader->NutVal3(*this, foodId, NutId, n100, nmj, n100dw, NUnits, nwtperunit, nkjperunit, Qty);
}

void DataSources::GetFoodNames(QStringList &Names, QStringList &foodKeys, QStringList &FolderNames,
                               QStringList &DSNames, QVector<int32_t> &DocStatus, QVector<int32_t> &IconIds,
                               const QVector<int32_t> *list)
{
    // The lists may arrive with entries, and data sources are appended behind them. This is the
    // last used index, -1 for an empty list.
    qsizetype upper = Names.size() - 1;
    bool limitReached = false;
    entries_.ForEach([&](const QString &, const std::shared_ptr<cxsdrv> &reader) {
        if (limitReached)
            return;
        // In an interview every registered data source goes in and the list is ignored; otherwise
        // only listed ones do.
        if (!MainModule::InterviewMode && !IsInList(reader->id(), list))
            return;
        // A data source goes in whole or not at all; its hidden foods count too.
        if (upper + reader->count() >= FoodNameLimit) {
            // With 30000 names present upper is 29999: a reader of 2000 foods still fits (31999),
            // one of 2001 does not. The flag also turns away every later reader, even a small one,
            // since ForEach runs on.
            limitReached = true;
            return;
        }
        reader->GetNames(Names, foodKeys, FolderNames);
        // Taken from the list itself, not from count(), because the reader may add fewer names
        // than it counts.
        const qsizetype newUpper = Names.size() - 1;
        // The parallel lists must reach the same last index before the loop below writes to them
        // by position.
        while (DSNames.size() <= newUpper)
            DSNames.append(QString());
        DocStatus.resize(newUpper + 1);
        IconIds.resize(newUpper + 1);
        const QString name = reader->name();
        for (qsizetype i = upper + 1; i <= newUpper; ++i) {
            DSNames[i] = name;
            DocStatus[i] = DataSourceFoodStatus;
            IconIds[i] = DataSourceFoodIcon;
        }
        upper = newUpper;
    });
    if (limitReached)
        GlobalX::InformationBox(QStringLiteral("Unable to load all foodnames. Maxiumum limit exceeded."));
}

bool DataSources::FoodExists2(const QString &foodKey)
{
    QString dataSourceId, foodIdText;
    SplitFoodKey(foodKey, dataSourceId, foodIdText);
    const std::shared_ptr<cxsdrv> reader = Item(dataSourceId);
    int32_t foodId = 0;
    if (!reader || !numericFoodId(foodIdText, foodId))
        return false;
    return reader->Exists(foodId);
}

QString DataSources::foodid(const QString &FoodName, const QString &dataSourceId)
{
    if (dataSourceId.isEmpty())
        return QString();
    const std::shared_ptr<cxsdrv> reader = Item(dataSourceId);
    return reader ? reader->foodid(FoodName) : QString();
}

QString DataSources::foodid2(const QString &FoodName, int32_t dataSourceId)
{
    const std::shared_ptr<cxsdrv> reader = Item(dataSourceId);
    if (!reader)
        return QString();
    const QString id = reader->foodid(FoodName);
    // Gives a full food key such as "12:77", where foodid returns the bare "77". An unknown name
    // gives an empty text, never "12:".
    return id.isEmpty() ? QString() : QString::number(dataSourceId) + QLatin1Char(':') + id;
}

int32_t DataSources::dsid(const QString &name) const
{
    // Also serves as the "not found yet" mark, so the first match in registry order wins.
    int32_t found = -1;
    entries_.ForEach([&](const QString &, const std::shared_ptr<cxsdrv> &reader) {
        if (found == -1 && reader->name().compare(name, Qt::CaseInsensitive) == 0)
            found = reader->id();
    });
    return found;
}

QString DataSources::dsname(int32_t id) const
{
    const std::shared_ptr<cxsdrv> reader = Item(id);
    return reader ? reader->name() : QString();
}

int16_t DataSources::DSRevision(int32_t id) const
{
    const std::shared_ptr<cxsdrv> reader = Item(id);
    // 0 stands for a data source that is not installed.
    return reader ? reader->Revision() : int16_t(0);
}

QString DataSources::ItemName(int16_t position) const
{
    return items(position)->name();
}

void DataSources::GetMeasInfo(const QString &foodKey, QStringList &MeasNames, QVector<float> &MeasWeights,
                              bool &isserve, bool &isvolume, bool &IsLiquid, QString &DefMeas, float &VolumeML,
                              float &VolumeG, float &EdiblePortion)
{
    QString dataSourceId, foodIdText;
    SplitFoodKey(foodKey, dataSourceId, foodIdText);
    const std::shared_ptr<cxsdrv> reader = Item(dataSourceId);
    if (!reader) {
        // One empty entry, not an empty list, so position 0 exists.
        MeasNames = QStringList{QString()};
        isserve = isvolume = IsLiquid = false;
        DefMeas.clear();
        VolumeML = VolumeG = EdiblePortion = Unknown;
        return;
    }
    reader->GetMeasInfo(foodIdText, MeasNames, MeasWeights, isserve, isvolume, IsLiquid, DefMeas, VolumeML, VolumeG,
                        EdiblePortion);
}

void DataSources::GetAdvancedInfo(const QString &foodKey, QString &sourceid, QString &userid1, QString &userid2,
                                  QString &mapto)
{
    QString dataSourceId, foodIdText;
    SplitFoodKey(foodKey, dataSourceId, foodIdText);
    // Without a reader the outputs stay as passed, so callers must set them beforehand.
    if (const std::shared_ptr<cxsdrv> reader = Item(dataSourceId))
        reader->GetAdvancedInfo(foodIdText, sourceid, userid1, userid2, mapto);
}

int32_t DataSources::GetQuestions(const QString &foodKey)
{
    QString dataSourceId, foodIdText;
    SplitFoodKey(foodKey, dataSourceId, foodIdText);
    const std::shared_ptr<cxsdrv> reader = Item(dataSourceId);
    return reader ? reader->GetQuestions(foodIdText) : 0;
}

std::shared_ptr<RecipeInfoClass> DataSources::GetRecipeInfo(const QString &foodKey)
{
    QString dataSourceId, foodIdText;
    SplitFoodKey(foodKey, dataSourceId, foodIdText);
    const std::shared_ptr<cxsdrv> reader = Item(dataSourceId);
    // Callers must expect null when the data source is not installed.
    return reader ? reader->GetRecipeInfo(foodIdText) : nullptr;
}

void DataSources::GetIListInfo(const QString &foodKey, QString &DeclarationName, bool &IsAdditive,
                               QString &AdditiveCode, QString &IngredientStatement)
{
    QString dataSourceId, foodIdText;
    SplitFoodKey(foodKey, dataSourceId, foodIdText);
    if (const std::shared_ptr<cxsdrv> reader = Item(dataSourceId))
        reader->GetIListInfo(foodIdText, DeclarationName, IsAdditive, AdditiveCode, IngredientStatement);
}

QString DataSources::FoodName(int32_t dataSourceId, int32_t foodId)
{
    const std::shared_ptr<cxsdrv> reader = Item(dataSourceId);
    // The message is returned in place of a name, so an empty result does not signal a missing
    // data source.
    if (!reader)
        return QStringLiteral("unknown:datasource is missing <") + GlobalX::JoinPair(dataSourceId, foodId) +
               QLatin1Char('>');
    return reader->FoodName(foodId);
}

QString DataSources::FoodName1(const QString &foodKey)
{
    // Splits with the IdPairs helpers, not SplitFoodKey, so its "-1" rule for keys without a colon
    // does not apply here.
    return FoodName(GlobalX::PairFirst(foodKey), GlobalX::PairSecond(foodKey));
}
