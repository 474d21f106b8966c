// The label options as data: one table gives each option's engine property,
// column and empty-value default, and the store reaches the label engine
// through it. The load and save orders are kept as the dialog has always run
// them, since every write is its own row update.
#include "labelediting/LabelOptions.h"

#include "common/CxError.h"
#include "labels/LabelSpec.h"

#include <QLocale>

namespace {

using K = LabelOptionKind;
using O = LabelOption;

// The rows are looked up by their Option field and not by position, so their order has no bearing
// on LabelOptionInfoOf.
std::vector<LabelOptionInfo> makeTable()
{
    // Name and column are separate arguments because they differ for some options:
    // ShowLabelDescription, for one, is kept in the column IsShowLabelDescription.
    auto b = [](O o, const char *name, const char *column, bool dflt) {
        return LabelOptionInfo{o, QString::fromLatin1(name), QString::fromLatin1(column), K::Boolean, Variant(dflt)};
    };
    // A case code's column has the same name as its property, and each one defaults to 3, held as
    // a 32-bit integer so that the Variant has the type the engine's setters take.
    auto c = [](O o, const char *name) {
        return LabelOptionInfo{o, QString::fromLatin1(name), QString::fromLatin1(name), K::CaseCode, Variant(int32_t(3))};
    };
    // The three rows written out in full are the ones that are neither Boolean nor a case code:
    // the contaminants phrase, the font name and the font size. The first two also have a column
    // spelled differently from the property, so the two strings must not be merged.
    return {
        b(O::ShowTitle, "ShowTitle", "ShowTitle", true),
        b(O::ShowLabelDescription, "ShowLabelDescription", "IsShowLabelDescription", true),
        b(O::ShowNIP, "ShowNIP", "ShowNIP", true),
        b(O::ShowIngredientStatement, "ShowIngredientStatement", "ShowIngredientStatement", true),
        b(O::IsShowCharacterisingComponents, "IsShowCharacterisingComponents", "IsShowCharacterisingComponents", true),
        b(O::ShowPreparationInstructions, "ShowPreparationInstructions", "IsShowPreparationInstructions", true),
        b(O::ShowStorageInstructions, "ShowStorageInstructions", "ShowStorageInstructions", true),
        b(O::ShowLabelFootnotes, "ShowLabelFootnotes", "IsShowLabelFootnotes", true),
        b(O::ShowUserInfo, "ShowUserInfo", "ShowUserInfo", true),
        c(O::NameCase, "NameCase"),
        c(O::LabelDescriptionCase, "LabelDescriptionCase"),
        c(O::NutrientCase, "NutrientCase"),
        c(O::IngredientStatementCase, "IngredientStatementCase"),
        c(O::AllergenCase, "AllergenCase"),
        c(O::CharacterisingComponentsCase, "CharacterisingComponentsCase"),
        c(O::PreparationInstructionsCase, "PreparationInstructionsCase"),
        c(O::StorageInstructionsCase, "StorageInstructionsCase"),
        c(O::LabelFootnotesCase, "LabelFootnotesCase"),
        c(O::InfoCase, "InfoCase"),
        c(O::AdvisoryCase, "AdvisoryCase"),
        b(O::IsShowLessThan, "IsShowLessThan", "IsShowLessThan", true),
        b(O::IsUseFSANZLessThanValues, "IsUseFSANZLessThanValues", "IsUseFSANZLessThanValues", false),
        b(O::IsRoundVerySmallValuesToZero, "IsRoundVerySmallValuesToZero", "IsRoundVerySmallValuesToZero", false),
        b(O::IgnoreMissingValuesForVitamins, "IgnoreMissingValuesForVitamins", "IgnoreMissingValuesForVitamins", false),
        b(O::IsShowCalories, "IsShowCalories", "IsShowCalories", false),
        b(O::IsUseRoundingRules, "IsUseRoundingRules", "IsUseRoundingRules", true),
        b(O::IsShowNIPGridlines, "IsShowNIPGridlines", "IsShowNIPGridlines", true),
        b(O::IsEmphasizeAllergens, "IsEmphasizeAllergens", "IsEmphasizeAllergens", true),
        b(O::IsShowContainsStatement, "IsShowContainsStatement", "IsShowContainsStatement", true),
        b(O::IsShowContaminantsStatement, "IsShowContaminantsStatement", "IsShowContaminantsStatement", true),
        b(O::IsAppendContainsToIS, "IsAppendContainsToIS", "IsAppendContainsToIS", true),
        b(O::IsAppendContaminantsToIS, "IsAppendContaminantsToIS", "IsAppendContaminantsToIS", true),
        b(O::IsExcludeAllergenProductStatements, "IsExcludeAllergenProductStatements",
          "IsExcludeAllergenProductStatements", false),
        {O::ContaminantsStatementPhrase, QStringLiteral("ContaminantsStatementPhrase"),
         QStringLiteral("ContaminantsStatement"), K::Text, Variant(QString())},
        b(O::IsAppendCCToIS, "IsAppendCCToIS", "IsAppendCCToIS", true),
        b(O::IsV338Label, "IsV338Label", "IsV338Label", false),
        {O::FontNAme, QStringLiteral("FontNAme"), QStringLiteral("FontName"), K::Text, Variant(QStringLiteral("Arial"))},
        {O::FontSize, QStringLiteral("FontSize"), QStringLiteral("FontSize"), K::Single, Variant(10.0f)},
        b(O::FontBold, "FontBold", "FontBold", false),
        b(O::FontItalic, "FontItalic", "FontItalic", false),
        b(O::IsShowMMOLS, "IsShowMMOLS", "IsShowMMOLS", true),
    };
}

// The engine's getter and setter of each option.
struct Accessors {
    // Pointers to LabelSpec members, filled in pairs: an option has either the Boolean pair or the
    // integer pair, never both. Read and Write test the Boolean pointer to tell which pair they
    // hold.
    bool (LabelSpec::*getBool)() = nullptr;
    void (LabelSpec::*setBool)(bool) = nullptr;
    // Set for the case codes only.
    int32_t (LabelSpec::*getInt)() = nullptr;
    void (LabelSpec::*setInt)(int32_t) = nullptr;
};

// Maps an option to its engine methods. The contaminants phrase, the font name and the font size
// have no case here and get four null pointers, so Read and Write must deal with those three
// before calling this.
Accessors accessorsOf(LabelOption option)
{
    switch (option) {
// One name serves as both the enumerator and the LabelSpec getter, so the two have to be spelled
// alike; a mismatch does not compile. The setter is passed separately.
#define CX_BOOL(name, setter) \
    case O::name: return {&LabelSpec::name, &LabelSpec::setter, nullptr, nullptr};
// The same for the options held as an integer; the Boolean pair stays null.
#define CX_INT(name, setter) \
    case O::name: return {nullptr, nullptr, &LabelSpec::name, &LabelSpec::setter};
        // A new Boolean or case code option needs a line here as well as its row in the option
        // table. Without it the default branch returns null pointers, and Read and Write would
        // call through the null integer pointer.
        CX_BOOL(ShowTitle, setShowTitle)
        CX_BOOL(ShowLabelDescription, setShowLabelDescription)
        CX_BOOL(ShowNIP, setShowNIP)
        CX_BOOL(ShowIngredientStatement, setShowIngredientStatement)
        CX_BOOL(IsShowCharacterisingComponents, setIsShowCharacterisingComponents)
        CX_BOOL(ShowPreparationInstructions, setShowPreparationInstructions)
        CX_BOOL(ShowStorageInstructions, setShowStorageInstructions)
        CX_BOOL(ShowLabelFootnotes, setShowLabelFootnotes)
        CX_BOOL(ShowUserInfo, setShowUserInfo)
        CX_INT(NameCase, setNameCase)
        CX_INT(LabelDescriptionCase, setLabelDescriptionCase)
        CX_INT(NutrientCase, setNutrientCase)
        CX_INT(IngredientStatementCase, setIngredientStatementCase)
        CX_INT(AllergenCase, setAllergenCase)
        CX_INT(CharacterisingComponentsCase, setCharacterisingComponentsCase)
        CX_INT(PreparationInstructionsCase, setPreparationInstructionsCase)
        CX_INT(StorageInstructionsCase, setStorageInstructionsCase)
        CX_INT(LabelFootnotesCase, setLabelFootnotesCase)
        CX_INT(InfoCase, setInfoCase)
        CX_INT(AdvisoryCase, setAdvisoryCase)
        CX_BOOL(IsShowLessThan, setIsShowLessThan)
        CX_BOOL(IsUseFSANZLessThanValues, setIsUseFSANZLessThanValues)
        CX_BOOL(IsRoundVerySmallValuesToZero, setIsRoundVerySmallValuesToZero)
        CX_BOOL(IgnoreMissingValuesForVitamins, setIgnoreMissingValuesForVitamins)
        CX_BOOL(IsShowCalories, setIsShowCalories)
        CX_BOOL(IsUseRoundingRules, setIsUseRoundingRules)
        CX_BOOL(IsShowNIPGridlines, setIsShowNIPGridlines)
        CX_BOOL(IsEmphasizeAllergens, setIsEmphasizeAllergens)
        CX_BOOL(IsShowContainsStatement, setIsShowContainsStatement)
        CX_BOOL(IsShowContaminantsStatement, setIsShowContaminantsStatement)
        CX_BOOL(IsAppendContainsToIS, setIsAppendContainsToIS)
        CX_BOOL(IsAppendContaminantsToIS, setIsAppendContaminantsToIS)
        CX_BOOL(IsExcludeAllergenProductStatements, setIsExcludeAllergenProductStatements)
        CX_BOOL(IsAppendCCToIS, setIsAppendCCToIS)
        CX_BOOL(IsV338Label, setIsV338Label)
        CX_BOOL(FontBold, setFontBold)
        CX_BOOL(FontItalic, setFontItalic)
        CX_BOOL(IsShowMMOLS, setIsShowMMOLS)
#undef CX_BOOL
#undef CX_INT
    default:
        return {};
    }
}

} // namespace

const std::vector<LabelOptionInfo> &LabelOptionTable()
{
    // Built on the first call and kept until the program ends, so references to the table or to
    // its rows may be held.
    static const std::vector<LabelOptionInfo> table = makeTable();
    return table;
}

const LabelOptionInfo &LabelOptionInfoOf(LabelOption option)
{
    // A plain scan of some forty rows. Each enumerator has a row, so the throw is reached only
    // when an option is added to the enum without one, or when an out-of-range value is cast to
    // it.
    for (const LabelOptionInfo &info : LabelOptionTable())
        if (info.Option == option)
            return info;
    throw CxError(CxErr::SubscriptOutOfRange);
}

Variant LabelSpecOptionStore::Read(LabelOption option)
{
    // These three hold text or a single, types that Accessors has no pointers for, so they are
    // read directly and return before the lookup.
    switch (option) {
    case O::FontNAme: return Variant(spec_.FontNAme());
    case O::FontSize: return Variant(spec_.FontSize());
    case O::ContaminantsStatementPhrase: return Variant(spec_.ContaminantsStatementPhrase());
    default: break;
    }
    // Whatever is left is Boolean or a case code. When there is no Boolean getter the integer one
    // is taken to be set, which holds as long as accessorsOf lists every remaining option.
    const Accessors a = accessorsOf(option);
    if (a.getBool)
        return Variant((spec_.*a.getBool)());
    // The inner parentheses are required: a call binds tighter than the .* operator.
    return Variant((spec_.*a.getInt)());
}

void LabelSpecOptionStore::Write(LabelOption option, const Variant &value)
{
    // Mirrors Read. Each value is converted to the type its setter takes, so the conversion is
    // settled by the option and not by what the Variant happens to hold. The returns keep these
    // three away from the accessor lookup below, which has nothing for them.
    switch (option) {
    case O::FontNAme: spec_.setFontNAme(value.ToString()); return;
    case O::FontSize: spec_.setFontSize(value.ToSingle()); return;
    case O::ContaminantsStatementPhrase: spec_.setContaminantsStatementPhrase(value.ToString()); return;
    default: break;
    }
    // The same split as in Read: the Boolean setter if there is one, else the integer setter.
    const Accessors a = accessorsOf(option);
    if (a.setBool)
        (spec_.*a.setBool)(value.ToBool());
    else
        (spec_.*a.setInt)(value.ToInt32());
}

const std::vector<LabelSection> &LabelSections()
{
    // Each Id equals the row's position, 0 to 9, and must go on doing so if rows are added or
    // moved; SectionCount and OtherOptionsSectionId in the header have to follow. The texts carry
    // a single "&", which ShowCaption doubles when it builds a caption. ShowOption is empty for
    // the last row, so it has to be tested before use.
    static const std::vector<LabelSection> sections = {
        {0, QStringLiteral("Name"), O::ShowTitle},
        {1, QStringLiteral("Label Description"), O::ShowLabelDescription},
        {2, QStringLiteral("Nutrient Information Panel"), O::ShowNIP},
        {3, QStringLiteral("Ingredients & Allergens"), O::ShowIngredientStatement},
        {4, QStringLiteral("Characterising Components"), O::IsShowCharacterisingComponents},
        {5, QStringLiteral("Preparation Instructions"), O::ShowPreparationInstructions},
        {6, QStringLiteral("Storage Instructions"), O::ShowStorageInstructions},
        {7, QStringLiteral("Message"), O::ShowLabelFootnotes},
        {8, QStringLiteral("User Name & Date"), O::ShowUserInfo},
        {9, QStringLiteral("Other Options"), std::nullopt},
    };
    return sections;
}

std::vector<LabelOption> LabelOptionLoadOrder()
{
    // Holds 40 of the 41 options: IsShowMMOLS is missing, so the dialog is never handed its stored
    // value. An option added to the table is not loaded until it is also named here.
    return {
        O::ShowTitle, O::ShowIngredientStatement, O::IsShowCharacterisingComponents, O::ShowStorageInstructions,
        O::ShowPreparationInstructions, O::ShowLabelFootnotes, O::ShowLabelDescription, O::ShowNIP, O::ShowUserInfo,
        O::IsV338Label, O::IsShowLessThan, O::IsRoundVerySmallValuesToZero, O::IsUseFSANZLessThanValues,
        O::IgnoreMissingValuesForVitamins, O::IsShowCalories, O::IsUseRoundingRules, O::IsShowNIPGridlines,
        O::IsExcludeAllergenProductStatements,
        O::NameCase, O::IngredientStatementCase, O::CharacterisingComponentsCase, O::NutrientCase,
        O::StorageInstructionsCase, O::PreparationInstructionsCase, O::LabelFootnotesCase, O::LabelDescriptionCase,
        O::AllergenCase, O::AdvisoryCase, O::InfoCase,
        O::IsShowContaminantsStatement, O::IsShowContainsStatement, O::IsAppendContainsToIS,
        O::IsAppendContaminantsToIS, O::IsAppendCCToIS, O::IsEmphasizeAllergens,
        O::ContaminantsStatementPhrase,
        O::FontNAme, O::FontSize, O::FontBold, O::FontItalic,
    };
}

std::vector<LabelOption> LabelOptionSaveOrder(bool fontChanged)
{
    // Not the load order: here the storage instructions come before the characterising components,
    // and IsShowMMOLS is included.
    std::vector<LabelOption> order = {
        O::ShowTitle, O::ShowIngredientStatement, O::ShowStorageInstructions, O::IsShowCharacterisingComponents,
        O::ShowPreparationInstructions, O::ShowLabelFootnotes, O::ShowLabelDescription, O::ShowNIP, O::ShowUserInfo,
        O::IsV338Label, O::IsShowLessThan, O::IsRoundVerySmallValuesToZero, O::IsUseFSANZLessThanValues,
        O::IgnoreMissingValuesForVitamins, O::IsShowCalories, O::IsShowMMOLS, O::IsUseRoundingRules,
        O::IsShowNIPGridlines,
    };
    // The font options go in at this point, ahead of the case codes, and not at the end. A save
    // makes 41 writes when the font was chosen and 37 when it was not; in the second case the four
    // stored font values are left as they are.
    if (fontChanged)
        order.insert(order.end(), {O::FontBold, O::FontItalic, O::FontNAme, O::FontSize});
    // Also unlike the load order: NameCase comes after the other section cases, and
    // IsExcludeAllergenProductStatements sits among the case codes.
    order.insert(order.end(), {
        O::IngredientStatementCase, O::CharacterisingComponentsCase, O::NutrientCase, O::StorageInstructionsCase,
        O::PreparationInstructionsCase, O::LabelFootnotesCase, O::LabelDescriptionCase,
        O::IsExcludeAllergenProductStatements, O::NameCase, O::AllergenCase, O::AdvisoryCase, O::InfoCase,
        O::IsShowContaminantsStatement, O::IsShowContainsStatement, O::IsAppendContainsToIS,
        O::IsAppendContaminantsToIS, O::IsAppendCCToIS, O::IsEmphasizeAllergens, O::ContaminantsStatementPhrase,
    });
    return order;
}

void LoadLabelOptions(LabelOptionStore &store, const std::function<void(LabelOption, const Variant &)> &apply)
{
    // Each option is applied before the next is read, so anything apply changes in the store is
    // seen by the reads that follow. An exception from either call ends the load with the
    // remaining options not applied.
    for (LabelOption option : LabelOptionLoadOrder())
        apply(option, store.Read(option));
}

void SaveLabelOptions(LabelOptionStore &store, bool fontChanged, const std::function<Variant(LabelOption)> &value)
{
    // The conditional keeps value from being called for IsShowMMOLS, so the caller needs no
    // control for it. Options are fetched and written one by one; an exception part-way leaves the
    // later ones unwritten.
    for (LabelOption option : LabelOptionSaveOrder(fontChanged))
        store.Write(option, option == O::IsShowMMOLS ? Variant(false) : value(option));
}

QString ShowCaption(const QString &sectionText)
{
    // A copy, since replace changes the string in place. "Ingredients & Allergens" becomes "Show
    // Ingredients && Allergens"; a single "&" would be taken by Qt as the mark of a shortcut
    // letter and not drawn.
    QString text = sectionText;
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("Show ") + text;
}

QString ShowFontInfoText(const QString &name, double pointSize, bool bold, bool italic)
{
    // The C locale keeps the decimal separator a point whatever the user's settings. Seven
    // significant digits in the 'g' format drop trailing zeros and hide the noise of a single
    // widened to double: 10.0 gives "10", and 8.1 held as a single still gives "8.1".
    QString text = name + QStringLiteral("  ") + QLocale::c().toString(pointSize, 'g', 7) + QStringLiteral("pt");
    if (bold)
        text += QStringLiteral(", Bold");
    // Independent of the bold test, so both may follow: "Arial  10pt, Bold, Italic".
    if (italic)
        text += QStringLiteral(", Italic");
    return text;
}

QString ChoosePrinterByDeviceName(const QStringList &installed, const QString &deviceName, const QString &current)
{
    // The current printer is the fallback, returned when the list is empty or no name matches. The
    // loop does not stop at a match, which is why the last one counts, and the comparison respects
    // letter case.
    QString chosen = current;
    for (const QString &name : installed)
        if (name == deviceName)
            chosen = name;
    return chosen;
}
