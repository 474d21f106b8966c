// The label model's binding to a document and the label options of its database:
// one "LabelProperties" row held open from binding to the next binding, each
// option read from it with its reading default and written back at once. An
// instance bound without a row answers the reading defaults.
#include "labels/LabelSpec.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "document/DocumentClass.h"
#include "session/DBClass.h"

namespace {

const QString kLabelProperties = QStringLiteral("LabelProperties");

// What a write meets when no options row is held: the object the write needs
// is not there, as with any unset reference.
[[noreturn]] void NoRowToWrite()
{
    throw CxError(CxErr::ObjectNotSet);
}

} // namespace

LabelSpec::LabelSpec() = default;

LabelSpec::~LabelSpec()
{
    try {
        CloseLabelProperties();
    } catch (...) {
        // A row that cannot be closed cleanly goes with the instance anyway.
        properties_.reset();
    }
    doc_.reset();
}

void LabelSpec::setDoc(std::shared_ptr<DocumentClass> document)
{
    CloseLabelProperties();
    // Until a row is read again the copies are the reading defaults.
    copies_ = LabelCopies{};
    doc_ = std::move(document);
    Refresh();
}

void LabelSpec::Refresh()
{
    if (!doc_) {
        GlobalX::ErrorBox(QStringLiteral("do mdoc is nothing things...."));
        return;
    }
    properties_ = OpenLabelProperties();
    copies_.IsShowLessThan = IsShowLessThan();
    copies_.IsUseFSANZLessThanValues = IsUseFSANZLessThanValues();
    copies_.IsRoundVerySmallValuesToZero = IsRoundVerySmallValuesToZero();
    copies_.IsShowCalories = IsShowCalories();
    copies_.IsUseRoundingRules = IsUseRoundingRules();
    copies_.NutrientCase = NutrientCase();
    copies_.IsExcludeAllergenProductStatements = IsExcludeAllergenProductStatements();
}

std::shared_ptr<MyRecordset> LabelSpec::OpenLabelProperties()
{
    DBClass *session = doc_->db2();
    if (!session)
        throw CxError(CxErr::ObjectNotSet);
    auto rs = session->OpenRecordset(kLabelProperties, 0);
    try {
        if (!rs->BOF())
            rs->MoveFirst();
    } catch (const CxError &) {
        // The emptiness test below decides whether a row is added.
    }
    if (rs->BOF() && rs->EOF_()) {
        rs->AddNew();
        rs->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(QStringLiteral("Default")));
        rs->Update();
        rs->MoveFirst();
    }
    return rs;
}

void LabelSpec::CloseLabelProperties()
{
    if (!properties_)
        return;
    auto rs = std::move(properties_);
    properties_.reset();
    rs->CloseRS();
}

// ---- Reading and writing one column of the held row

namespace {

bool ReadBoolean(const std::shared_ptr<MyRecordset> &row, const QString &column, bool defaultValue)
{
    if (!row)
        return defaultValue;
    return GlobalDBFunctions::FieldBoolean(*row->Fields()->Item(Variant(column)), defaultValue);
}

int32_t ReadCase(const std::shared_ptr<MyRecordset> &row, const QString &column)
{
    if (!row)
        return 3;
    return GlobalDBFunctions::FieldInteger(*row->Fields()->Item(Variant(column)), 3);
}

} // namespace

void LabelSpec::WriteBoolean(const QString &column, bool value)
{
    if (!properties_)
        NoRowToWrite();
    properties_->Edit();
    GlobalDBFunctions::SetFieldBoolean(*properties_->Fields()->Item(Variant(column)), value);
    properties_->Update();
}

void LabelSpec::WriteString(const QString &column, const QString &value)
{
    if (!properties_)
        NoRowToWrite();
    properties_->Edit();
    GlobalDBFunctions::SetFieldString(*properties_->Fields()->Item(Variant(column)), value);
    properties_->Update();
}

void LabelSpec::WriteInteger(const QString &column, int32_t value)
{
    if (!properties_)
        NoRowToWrite();
    properties_->Edit();
    properties_->Fields()->Item(Variant(column))->setValue(Variant(value));
    properties_->Update();
}

// ---- The options

#define CX_LABEL_BOOLEAN(Property, Column, ReadingDefault)                                                             \
    bool LabelSpec::Property() { return ReadBoolean(properties_, QStringLiteral(Column), ReadingDefault); }          \
    void LabelSpec::set##Property(bool value) { WriteBoolean(QStringLiteral(Column), value); }

#define CX_LABEL_CASE(Property)                                                                                        \
    int32_t LabelSpec::Property() { return ReadCase(properties_, QStringLiteral(#Property)); }                       \
    void LabelSpec::set##Property(int32_t value) { WriteInteger(QStringLiteral(#Property), value); }

CX_LABEL_BOOLEAN(ShowTitle, "ShowTitle", true)
CX_LABEL_BOOLEAN(ShowIngredientStatement, "ShowIngredientStatement", true)
CX_LABEL_BOOLEAN(ShowStorageInstructions, "ShowStorageInstructions", true)
CX_LABEL_BOOLEAN(ShowPreparationInstructions, "IsShowPreparationInstructions", true)
CX_LABEL_BOOLEAN(ShowLabelFootnotes, "IsShowLabelFootnotes", true)
CX_LABEL_BOOLEAN(ShowLabelDescription, "IsShowLabelDescription", true)
CX_LABEL_BOOLEAN(IsShowCharacterisingComponents, "IsShowCharacterisingComponents", true)
CX_LABEL_BOOLEAN(ShowNIP, "ShowNIP", true)
CX_LABEL_BOOLEAN(ShowUserInfo, "ShowUserInfo", true)
CX_LABEL_BOOLEAN(IsV338Label, "IsV338Label", false)
CX_LABEL_BOOLEAN(IsShowLessThan, "IsShowLessThan", true)
CX_LABEL_BOOLEAN(IsUseFSANZLessThanValues, "IsUseFSANZLessThanValues", false)
CX_LABEL_BOOLEAN(IsExcludeAllergenProductStatements, "IsExcludeAllergenProductStatements", false)
CX_LABEL_BOOLEAN(IsRoundVerySmallValuesToZero, "IsRoundVerySmallValuesToZero", false)
CX_LABEL_BOOLEAN(IsShowCalories, "IsShowCalories", false)
CX_LABEL_BOOLEAN(IsShowMMOLS, "IsShowMMOLS", true)
CX_LABEL_BOOLEAN(IsUseRoundingRules, "IsUseRoundingRules", true)
CX_LABEL_BOOLEAN(IsShowNIPGridlines, "IsShowNIPGridlines", true)
CX_LABEL_BOOLEAN(FontBold, "FontBold", false)
CX_LABEL_BOOLEAN(FontItalic, "FontItalic", false)
CX_LABEL_BOOLEAN(IsEmphasizeAllergens, "IsEmphasizeAllergens", true)
CX_LABEL_BOOLEAN(IsShowContainsStatement, "IsShowContainsStatement", true)
CX_LABEL_BOOLEAN(IsAppendCCToIS, "IsAppendCCToIS", true)
CX_LABEL_BOOLEAN(IsAppendContainsToIS, "IsAppendContainsToIS", true)
CX_LABEL_BOOLEAN(IsAppendContaminantsToIS, "IsAppendContaminantsToIS", true)
CX_LABEL_BOOLEAN(IsShowContaminantsStatement, "IsShowContaminantsStatement", true)
CX_LABEL_BOOLEAN(IgnoreMissingValuesForVitamins, "IgnoreMissingValuesForVitamins", false)

CX_LABEL_CASE(CharacterisingComponentsCase)
CX_LABEL_CASE(IngredientStatementCase)
CX_LABEL_CASE(NutrientCase)
CX_LABEL_CASE(StorageInstructionsCase)
CX_LABEL_CASE(PreparationInstructionsCase)
CX_LABEL_CASE(LabelFootnotesCase)
CX_LABEL_CASE(LabelDescriptionCase)
CX_LABEL_CASE(AllergenCase)
CX_LABEL_CASE(AdvisoryCase)
CX_LABEL_CASE(InfoCase)
CX_LABEL_CASE(NameCase)

#undef CX_LABEL_BOOLEAN
#undef CX_LABEL_CASE

// Only a section flag nobody consults reads these two; the advisories print
// whenever they are not empty, so the read stays False without the column.
bool LabelSpec::ShowAdvisories() { return false; }
bool LabelSpec::ShowAllergens() { return ReadBoolean(properties_, QStringLiteral("ShowAllergens"), true); }

QString LabelSpec::FontNAme()
{
    if (!properties_)
        return QStringLiteral("Arial");
    return GlobalDBFunctions::FieldString(*properties_->Fields()->Item(Variant(QStringLiteral("FontName"))),
                                          QStringLiteral("Arial"));
}

void LabelSpec::setFontNAme(const QString &value) { WriteString(QStringLiteral("FontName"), value); }

float LabelSpec::FontSize()
{
    if (!properties_)
        return 10;
    return GlobalDBFunctions::FieldSingle(*properties_->Fields()->Item(Variant(QStringLiteral("FontSize"))), 10);
}

void LabelSpec::setFontSize(float value)
{
    if (!properties_)
        NoRowToWrite();
    properties_->Edit();
    properties_->Fields()->Item(Variant(QStringLiteral("FontSize")))->setValue(Variant(value));
    properties_->Update();
}

QString LabelSpec::ContaminantsStatementPhrase()
{
    if (!properties_)
        return {};
    const Variant v = properties_->Fields()->Item(Variant(QStringLiteral("ContaminantsStatement")))->value();
    return v.IsNull() ? QString() : v.ToString();
}

void LabelSpec::setContaminantsStatementPhrase(const QString &value)
{
    WriteString(QStringLiteral("ContaminantsStatement"), value);
}

// No schema step makes the two columns these phrases would live in: the reads
// stay empty and the writes meet the engine's missing-column error.
QString LabelSpec::SameLineStatementPhrase() { return {}; }
void LabelSpec::setSameLineStatementPhrase(const QString &value)
{
    WriteString(QStringLiteral("SameLineStatement"), value);
}
QString LabelSpec::SameFacilityStatementPhrase() { return {}; }
void LabelSpec::setSameFacilityStatementPhrase(const QString &value)
{
    WriteString(QStringLiteral("SameFacilityStatement"), value);
}
