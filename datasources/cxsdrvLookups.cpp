// The questions asked about single foods of a data source: whether a name or an
// id exists, a name's id and an id's name, the fixed measures and the measure,
// ingredient and advanced information of a food, its question code; every food
// listed for the food-name cache; and the file read again when it changed.
#include "datasources/cxsdrv.h"

#include "nutrients/composition/NutValArray.h"
#include "nutrients/model/Nutrients.h"

#include <QFileInfo>

namespace {

using namespace CalcFunctions;

// A number held as text (a measure name, a default measure); unknown when it is none.
float NumberOfText(const QString &text)
{
    // Text that is no number, such as a household measure name, gives unknown here without an
    // exception being raised.
    const Variant value(text);
    if (!value.IsNumeric())
        return NV::Unknown;
    // ToSingle can still throw for text that passed the numeric test, and that case becomes
    // unknown too instead of reaching the caller.
    try {
        return value.ToSingle();
    } catch (const CxError &) {
        return NV::Unknown;
    }
}

} // namespace

// Turns food id text into a position, or -1 when no food has that id. FoodIdFromText drops
// everything from the first dash, so "12-3" finds food 12. Callers pass the -1 straight on to
// currentRecord, whose null result then covers both an unknown id and a food without a current
// record.
int16_t cxsdrv::findByText(const QString &foodid)
{
    PreLoad();
    int16_t position = 0;
    return LookupID(FoodIdFromText(foodid), position) ? position : int16_t(-1);
}

bool cxsdrv::FoodExists(const QString &FoodName)
{
    int16_t position = 0;
    return LookupName(FoodName, position);
}

// The id comes back bare, without the data source prefix that GetNames adds. A name that isn't
// found gives a null string.
QString cxsdrv::foodid(const QString &FoodName)
{
    int16_t position = 0;
    return LookupName(FoodName, position) ? QString::number(FoodIDs(position)) : QString();
}

QString cxsdrv::FoodName(int32_t foodid)
{
    int16_t position = 0;
    return LookupID(foodid, position) ? FoodNames(position) : QString();
}

// Existence is judged by the name, so an id whose food has an empty name counts as absent.
bool cxsdrv::Exists(int32_t foodid) { return !FoodName(foodid).isEmpty(); }

// Appends this source's visible foods to three parallel lists that may already hold foods of other
// sources. The length of FoodNames sets the starting point for all three, so they must come in
// equally long.
void cxsdrv::GetNames(QStringList &FoodNames, QStringList &FoodIDs, QStringList &FolderNames)
{
    // The lists are indexed by 16-bit numbers further on; the registry stops
    // short of this limit before it asks.
    const qsizetype upper = FoodNames.size() - 1;
    // Checked before any resize, so the lists are untouched when this throws. With upper at 31899,
    // 100 foods still fit (31999) and 101 do not.
    if (upper + count_ >= 32000)
        throw CxError(CxErr::Overflow);
    const qsizetype size = upper + count_ + 1;
    FoodNames.resize(size);
    FoodIDs.resize(size);
    FolderNames.resize(size);
    // next is the last slot in use. For empty lists it starts at -1, so the first food goes into
    // slot 0.
    qsizetype next = upper;
    const QString prefix = QString::number(id()) + QLatin1Char(':');
    // Foods are added in the order of nameIndex_, not by position. The second bound covers an
    // index shorter than count_.
    for (int16_t k = 0; k < count_ && size_t(k) < nameIndex_.size(); ++k) {
        const int16_t position = nameIndex_[size_t(k)];
        if (!isPosition(position) || IsHidden1(position))
            continue;
        ++next;
        FoodIDs[next] = prefix + QString::number(this->FoodIDs(position));
        FoodNames[next] = this->FoodNames(position);
        FolderNames[next] = QString();
    }
    // Room was made for count_ foods, but hidden ones and bad index entries were skipped. From
    // empty lists, 10 foods with 2 hidden leave next at 7, and the lists are cut to 8.
    if (next + 1 < size) {
        FoodNames.resize(next + 1);
        FoodIDs.resize(next + 1);
        FolderNames.resize(next + 1);
    }
}

// The list opens with an empty entry, and grams are offered even when the food is not found.
// Serves and millilitres depend on the food having the weights to convert them.
void cxsdrv::Measures(const QString &foodid, QStringList &list)
{
    list = QStringList{QString()};
    const int16_t position = findByText(foodid);
    if (position >= 0 && !IsUnknownNutVal(ServeWeight(position)))
        list << QStringLiteral("serves");
    list << QStringLiteral("g");
    if (position >= 0 && VolumeWeight(position) >= 0)
        list << QStringLiteral("ml");
}

void cxsdrv::GetMeasInfo(const QString &foodid, QStringList &MeasNames, QVector<float> &MeasWeights, bool &isserve,
                         bool &isvolume, bool &IsLiquidFood, QString &DefMeas, float &VolumeML, float &VolumeG,
                         float &EdiblePortion)
{
    // Reset before the lookup, so an unknown food reports no measures, no default and all three
    // flags false.
    MeasNames = QStringList{QString()};
    isserve = false;
    isvolume = false;
    IsLiquidFood = false;
    DefMeas.clear();
    const int16_t position = findByText(foodid);
    if (position < 0)
        return;
    const MeasureFields f = measureFields(position);
    DefMeas = f.DefMeas;
    IsLiquidFood = f.IsLiquid != 0;
    isserve = !IsUnknownNutVal(f.ServeWt);
    // Stays 0 unless the names form a one-dimensional array; the max also absorbs a negative upper
    // bound. Only slot 0 is then returned.
    int32_t upper = 0;
    if (f.MeasNames && f.MeasNames->IsArray() && f.MeasNames->Array().Dimensions() == 1)
        upper = std::max(0, f.MeasNames->Array().UBound());
    // Names and weights share their index, and slot 0 is a blank that matches no measure. An upper
    // bound of 3 gives four slots, with measures in 1 to 3.
    MeasNames.resize(upper + 1);
    MeasWeights.fill(0, upper + 1);
    for (int32_t i = 1; i <= upper; ++i) {
        MeasNames[i] = ElementText(*f.MeasNames, i);
        MeasWeights[i] = MeasureWeight(position, i);
    }
    // A volume needs both its millilitres and its grams; one without the other can't be converted.
    isvolume = !IsUnknownNutVal(f.VolumeML) && !IsUnknownNutVal(f.VolumeG);
    VolumeML = f.VolumeML;
    VolumeG = f.VolumeG;
    EdiblePortion = NV::Unknown; // data sources carry none
}

void cxsdrv::GetIListInfo(const QString &foodid, QString &DeclarationName, bool &IsAdditive, QString &AdditiveCode,
                          QString &IngredientStatementOverride)
{
    DeclarationName.clear();
    IsAdditive = false;
    AdditiveCode.clear();
    IngredientStatementOverride.clear();
    const FoodRecord *r = currentRecord(findByText(foodid));
    if (!r)
        return;
    DeclarationName = TextOf(r->DeclarationName);
    // Only a true Boolean marks an additive; a number such as 1 does not. IListStr holds a single
    // text with two uses, and this flag decides whether it is returned as the additive code or as
    // the statement override.
    IsAdditive = r->IsAdditive.Type() == VarType::Boolean && r->IsAdditive.ToBool();
    (IsAdditive ? AdditiveCode : IngredientStatementOverride) = TextOf(r->IListStr);
}

void cxsdrv::GetAdvancedInfo(const QString &foodid, QString &sourceid, QString &userid1, QString &userid2,
                             QString &mapto)
{
    sourceid.clear();
    userid1.clear();
    userid2.clear();
    mapto.clear();
    const FoodRecord *r = currentRecord(findByText(foodid));
    if (!r || !r->Info.IsArray())
        return;
    sourceid = ElementText(r->Info, 0);
    userid1 = ElementText(r->Info, 1);
    userid2 = ElementText(r->Info, 2);
    mapto = r->maptoid;
}

// The question code is element 3 of Info. Zero stands for every case without a usable code:
// unknown food, missing element, empty or non-numeric value, or a number that won't convert.
int32_t cxsdrv::GetQuestions(const QString &foodid)
{
    const FoodRecord *r = currentRecord(findByText(foodid));
    if (!r || !HasElement(r->Info, 3))
        return 0;
    const Variant &questions = r->Info.Array().At(3);
    // Empty is ruled out by its type, so the result does not hang on how IsNumeric treats it.
    if (questions.Type() == VarType::Empty || !questions.IsNumeric())
        return 0;
    try {
        return questions.ToInt32();
    } catch (const CxError &) {
        return 0;
    }
}

// Reloads only when the file is strictly newer than the time remembered for it. If the file has
// gone, the data already loaded stays in use.
void cxsdrv::Refresh2(bool &Changed)
{
    Changed = false;
    const QFileInfo file(path_);
    if (path_.isEmpty() || !file.isFile() || !fileTime_.isValid() || !(file.lastModified() > fileTime_))
        return;
    // Passes on whether the records were loaded, where Refresh passes false. Changed is set
    // afterwards, so it stays false if Init throws.
    Init(path_, false, recordsLoaded_);
    Changed = true;
}

void cxsdrv::Refresh() { Init(path_, false, false); }

QString cxsdrv::DocumentFile(int32_t /*foodid*/) const { return QString(); }

void cxsdrv::xxxxGetNutrients(QVector<float> &list, int32_t NutId, const QString & /*amount*/,
                              const QString & /*measure*/)
{
    PreLoad();
    // Entry k of the result belongs to the food at nameIndex_[k], not to position k. Foods that
    // can't be read keep the unknown set here.
    list.fill(NV::Unknown, count_);
    for (int16_t k = 0; k < count_ && size_t(k) < nameIndex_.size(); ++k) {
        const int16_t position = nameIndex_[size_t(k)];
        ::NutValArray values;
        values.fill(NV::Unknown);
        if (FoodRecord *r = currentRecord(position)) {
            // Unpacks inside the record itself, so later reads of this food find the full form.
            if (IsPackedNutVals(r->Nutrients))
                UnpackNutVals(r->Nutrients);
            const size_t n = std::min(r->Nutrients.full.size(), values.size());
            std::copy_n(r->Nutrients.full.begin(), n, values.begin());
        } else if (isPosition(position) && size_t(position) < oldRecords_.size()) {
            const auto &stored = oldRecords_[size_t(position)].Nutrients;
            std::copy(stored.begin(), stored.end(), values.begin());
        }
        NutVal value = NV::Unknown;
        // The amount is fixed at 100 grams; the amount and measure arguments play no part.
        GetNutValForAmount(values, NutId, value, 100, AmountBasis::Grams, nullptr, DefaultEnergyNutrientId);
        list[k] = value;
    }
}

// Splits at the first character that is neither a digit nor a point: "2.5 cups" gives the amount
// text "2.5" and the measure "cups". Text without a leading number becomes the measure as a whole.
void cxsdrv::SplitAmountText(const QString &text, float &amount, QString &measure)
{
    static const QString digits = QStringLiteral("1234567890.");
    qsizetype n = 0;
    while (n < text.size() && digits.contains(text.at(n)))
        ++n;
    amount = AmountFromText(text.left(n));
    measure = text.mid(n).trimmed();
}

bool cxsdrv::FoodIsLiquid(int16_t position)
{
    PreLoad();
    return measureFields(position).IsLiquid != 0;
}

float cxsdrv::DefaultMeasureNumber(int16_t position)
{
    PreLoad();
    return NumberOfText(measureFields(position).DefMeas);
}

float cxsdrv::MeasureNameNumber(int16_t position, int32_t measurePosition)
{
    PreLoad();
    const MeasureFields f = measureFields(position);
    return f.MeasNames ? NumberOfText(ElementText(*f.MeasNames, measurePosition)) : NV::Unknown;
}

// Unlike GetNames, this keeps hidden foods in the rows. Food 17 of data source 4 gets the id
// "4:17".
void cxsdrv::AppendFoodRows(QVector<QStringList> &rows)
{
    const QString prefix = QString::number(id()) + QLatin1Char(':');
    for (int16_t k = 0; k < count_ && size_t(k) < nameIndex_.size(); ++k) {
        const int16_t position = nameIndex_[size_t(k)];
        if (isPosition(position))
            rows.append({prefix + QString::number(FoodIDs(position)), FoodNames(position)});
    }
}
