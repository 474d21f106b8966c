// A document's goal and reference-value objects, a few typed views used by the
// label and ingredient-list panes, and the operations that make a local
// document stand for a data-source food: its measures and its ingredient-list
// information copied in, its stored analyses dropped, its extension row marked.
#include "document/DocumentClass.h"
#include "document/ReferenceGoals.h"

#include "common/TextConversions.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "session/DBClass.h"

namespace {

// -32 is the start value SetMeasuresTo gives its numbers, so anything not above it counts as not
// supplied. Values between -32 and 0 do pass as known.
bool isKnown(float value)
{
    return value > -32.0f;
}

// Throws when there is no server, so callers can use the reference directly. WriteFoodRows, by
// contrast, calls SharedServer itself and treats a missing server as "food not found".
Server &sharedServer()
{
    Server *server = SharedServer();
    if (!server)
        throw CxError(CxErr::ObjectNotSet);
    return *server;
}

} // namespace

// The object is made on the first call and then kept, so all callers of this document share one
// instance and see each other's changes to it. The leading :: is needed because the method hides
// the type of the same name. mingoals and maxgoals work the same way.
std::shared_ptr<::RDIS> DocumentClass::RDIS()
{
    if (!mRDIS)
        mRDIS = InstalledReferenceGoals().NewRDIS();
    return mRDIS;
}

std::shared_ptr<::mingoals> DocumentClass::mingoals()
{
    if (!mMinGoals)
        mMinGoals = InstalledReferenceGoals().NewMinGoals();
    return mMinGoals;
}

std::shared_ptr<::maxgoals> DocumentClass::maxgoals()
{
    if (!mMaxGoals)
        mMaxGoals = InstalledReferenceGoals().NewMaxGoals();
    return mMaxGoals;
}

// Goes through mingoals() and not the member, which is empty until the first call has created the
// object.
float DocumentClass::MinGoal(int32_t nutId)
{
    return mingoals()->MinGoal(nutId);
}

float DocumentClass::MaxGoal(int32_t nutId)
{
    return maxgoals()->MaxGoal(nutId);
}

// Only deletes the document's stored analyses; nothing is recalculated here. DELETE * is the
// Access form of the statement.
void DocumentClass::UpdateDocAnalysis(int32_t docId)
{
    if (!db2())
        throw CxError(CxErr::ObjectNotSet);
    db2()->ExecuteSQL(QStringLiteral("DELETE * FROM DocAnalyses WHERE DocID=") + QString::number(docId) +
                      QStringLiteral(";"));
}

// The tab counts as visible unless the flags clearly say otherwise: a missing, multi-dimensional
// or too short array gives true. The tests run from left to right, so the bounds are read only
// once the value is known to be a one-dimensional array.
bool DocumentClass::IsFoodItemsGridTabVisible()
{
    const Variant flags = DataProperty(QStringLiteral("IsTabVisible"));
    if (!flags.IsArray() || flags.Array().Dimensions() != 1 || flags.Array().LBound() > 1 ||
        flags.Array().UBound() < 1)
        return true;
    return GlobalX::ToBoolean(flags.Array().At(1), true);
}

// Copies a source food's measures and volume data into this document's properties. Nothing is
// written to the tables here; WriteMeasures does that from the "Measures" property.
void DocumentClass::SetMeasuresTo(const QString &foodKey, const QString &Source)
{
    QStringList names;
    QVector<float> weights;
    bool isServe = false;
    bool isVolume = false;
    bool isLiquid = false;
    QString defaultMeasure;
    float volumeML = -32.0f;
    float volumeG = -32.0f;
    float ediblePortion = -32.0f;
    sharedServer().GetMeasInfo(foodKey, names, weights, isServe, isVolume, isLiquid, defaultMeasure, volumeML,
                               volumeG, ediblePortion);
    // A number the server did not supply leaves the document's present value alone, whereas
    // IsLiquid and DefaultMeasure below are overwritten in every case.
    if (isKnown(volumeML))
        setDataProperty(QStringLiteral("VolumeML"), volumeML);
    if (isKnown(volumeG))
        setDataProperty(QStringLiteral("VolumeG"), volumeG);
    if (isKnown(ediblePortion))
        setDataProperty(QStringLiteral("EdiblePortion"), ediblePortion);
    setDataProperty(QStringLiteral("IsLiquid"), isLiquid);
    setDataProperty(QStringLiteral("DefaultMeasure"), defaultMeasure);

    if (!db2())
        throw CxError(CxErr::ObjectNotSet);
    // With Source "Label" and a food shown as "Milk", each description becomes "Label;
    // Source:Milk; ". With an empty Source it starts at "Source:".
    const QString source = (Source.isEmpty() ? QString() : Source + QStringLiteral("; ")) + QStringLiteral("Source:") +
                           db2()->FoodDisplayName(foodKey, true);
    // With no name or just one, the existing "Measures" stay as they are. Index 0 is not a measure
    // that WriteMeasures stores, so at least two entries are needed for one to count.
    const int32_t upper = int32_t(names.size()) - 1;
    if (upper <= 0)
        return;

    VariantArray nameArray(VarType::String, 0, upper);
    VariantArray weightArray(VarType::Single, 0, upper);
    VariantArray descriptions(VarType::String, 0, upper);
    for (int32_t i = 0; i <= upper; ++i) {
        nameArray.Set(i, names[i]);
        // Pads with the "not supplied" value if there are fewer weights than names, keeping the
        // three lists equally long.
        weightArray.Set(i, i < weights.size() ? weights[i] : -32.0f);
        descriptions.Set(i, source + QStringLiteral("; "));
    }
    // Same layout as WriteMeasures expects: names, weights and descriptions in elements 1 to 3.
    VariantArray measures(VarType::Variant, 0, 3);
    measures.Set(0, int16_t(1));
    measures.Set(1, Variant(std::move(nameArray)));
    measures.Set(2, Variant(std::move(weightArray)));
    measures.Set(3, Variant(std::move(descriptions)));
    setDataProperty(QStringLiteral("Measures"), Variant(std::move(measures)));
}

// Overwrites all four properties, even with empty texts if the registry has nothing to give. The
// additive flag is received but not stored; only the code number is kept.
void DocumentClass::SetIListInfo(const QString &foodKey)
{
    QString declarationName;
    bool isAdditive = false;
    QString additiveCode;
    QString statement;
    sharedServer().Registry().GetIListInfo(foodKey, declarationName, isAdditive, additiveCode, statement);
    setDataProperty(QStringLiteral("IListName"), declarationName);
    setDataProperty(QStringLiteral("IsShowInIngredientStatement"), true);
    setDataProperty(QStringLiteral("IlistAdditiveCodeNumber"), additiveCode);
    setDataProperty(QStringLiteral("IListSubIngredientStatement"), statement);
}

// Taken from element 1 of "PersonInfo"; an absent or misshapen array gives an empty text, not an
// error.
QString DocumentClass::Gender()
{
    const Variant person = DataProperty(QStringLiteral("PersonInfo"));
    if (!person.IsArray() || person.Array().Dimensions() != 1 || person.Array().LBound() > 1 ||
        person.Array().UBound() < 1)
        return {};
    return GlobalX::NullToText(person.Array().At(1));
}

// Reads its own property, not the "IListName" that SetIListInfo fills.
QString DocumentClass::DeclarationName()
{
    return GlobalX::NullToText(DataProperty(QStringLiteral("DeclarationName")));
}

// Likewise separate from "IListSubIngredientStatement", so a call of SetIListInfo does not change
// this result.
QString DocumentClass::CompoundIngredientStatementGE5()
{
    return GlobalX::NullToText(DataProperty(QStringLiteral("IListSubIngredientStatementGE5")));
}

// The second argument has no effect; the mark is set through the database object, which must
// exist.
void DocumentClass::MarkModifiedByClient(int32_t docId, const Variant &unused)
{
    (void)unused;
    if (!db2())
        throw CxError(CxErr::ObjectNotSet);
    db2()->MarkDocModifiedByClient(docId);
}

// Falls back to 0 when the property holds no usable number.
int32_t DocumentClass::IngredientType()
{
    return GlobalX::LongOrDefault(DataProperty(QStringLiteral("IngredientType")), 0);
}
