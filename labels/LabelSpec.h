// The food label of one recipe or food product: the label options the database
// keeps in its first "LabelProperties" row, the label texts and statements made
// from the document, and every text of its nutrition information panel. Each
// reader makes its own, binds a document with setDoc, reads and lets it go.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class DocumentClass;
class MyRecordset;
class Nutrient;

// The options the panel's value rule, its row names and the allergen statement
// read; taken once when a document is bound, so a panel keeps one set of rules
// while the options are changed underneath it.
struct LabelCopies {
    bool IsShowLessThan = true;
    bool IsUseFSANZLessThanValues = false;
    bool IsRoundVerySmallValuesToZero = false;
    bool IsShowCalories = false;
    bool IsUseRoundingRules = true;
    int32_t NutrientCase = 3;
    bool IsExcludeAllergenProductStatements = false;
};

// A text in a stored case code: 0 lower, 1 upper, 2 sentence, 3 title case,
// anything else as it is.
void ApplyCase(QString &text, int32_t caseCode);

class LabelSpec {
public:
    LabelSpec();
    ~LabelSpec();
    LabelSpec(const LabelSpec &) = delete;
    LabelSpec &operator=(const LabelSpec &) = delete;

    // Binding.
    void setDoc(std::shared_ptr<DocumentClass> document);
    void Refresh();
    const std::shared_ptr<DocumentClass> &Doc() const { return doc_; }
    const LabelCopies &Copies() const { return copies_; }

    // The document's label texts, flags and statements.
    bool IsShowPer100ml();
    bool IsShowDailyIntakeColumn();
    bool IsShowPerServeColumn();
    bool IsShowServeSize();
    bool IsShowServesPerPack();
    QString LabelName();
    QString StorageInstructions();
    QString PreparationInstructions();
    QString LabelFootnotes();
    QString LabelDescription();
    QString IngredientStatement(bool keepKeywordMarks);
    QString CharacterisingComponents();
    QString ContainsAllergenStatement(bool keywords);
    QString ContaminantsStatement(bool keywords);
    QString UnknownAllergens();
    QString WarningsAndAdvisoriesStatement();
    QString UnknownWarningAndAdvisoriesStatement();
    QString ServeSize();
    QString ServesPerPack();
    QString NetWeight();
    static QString FormatLabelStr(const QString &text);

    // The nutrition information panel, row by row.
    int32_t NutrientCount();
    int32_t NutrientId(int32_t position);
    QString NutrientName(int32_t position);
    QString NutrientName2(int32_t nutrientId);
    QString NutrientHasParent(int32_t position);
    QString NutrientPerServeValue(int32_t position);
    QString NutrientPerServeValue2(int32_t nutrientId);
    QString NutrientPer100gValue(int32_t position);
    QString NutrientPer100gValue2(int32_t nutrientId);
    QString NutrientPer100mlValue(int32_t position);
    QString NutrientPer100mlValue2(int32_t nutrientId);
    float NutrientDailyIntakePercent3(int32_t position);
    QString NutrientDailyIntakePercent(int32_t position);
    static QString DailyIntakeMessage();

    // The stored options, read from and written to the held row at once.
    bool ShowTitle();
    void setShowTitle(bool value);
    bool ShowIngredientStatement();
    void setShowIngredientStatement(bool value);
    bool ShowStorageInstructions();
    void setShowStorageInstructions(bool value);
    bool ShowPreparationInstructions();
    void setShowPreparationInstructions(bool value);
    bool ShowLabelFootnotes();
    void setShowLabelFootnotes(bool value);
    bool ShowLabelDescription();
    void setShowLabelDescription(bool value);
    bool IsShowCharacterisingComponents();
    void setIsShowCharacterisingComponents(bool value);
    bool ShowNIP();
    void setShowNIP(bool value);
    bool ShowUserInfo();
    void setShowUserInfo(bool value);
    bool ShowAdvisories();
    bool ShowAllergens();
    bool IsV338Label();
    void setIsV338Label(bool value);
    bool IsShowLessThan();
    void setIsShowLessThan(bool value);
    bool IsUseFSANZLessThanValues();
    void setIsUseFSANZLessThanValues(bool value);
    bool IsExcludeAllergenProductStatements();
    void setIsExcludeAllergenProductStatements(bool value);
    bool IsRoundVerySmallValuesToZero();
    void setIsRoundVerySmallValuesToZero(bool value);
    bool IsShowCalories();
    void setIsShowCalories(bool value);
    bool IsShowMMOLS();
    void setIsShowMMOLS(bool value);
    bool IsUseRoundingRules();
    void setIsUseRoundingRules(bool value);
    bool IsShowNIPGridlines();
    void setIsShowNIPGridlines(bool value);
    bool FontBold();
    void setFontBold(bool value);
    bool FontItalic();
    void setFontItalic(bool value);
    QString FontNAme();
    void setFontNAme(const QString &value);
    float FontSize();
    void setFontSize(float value);
    int32_t CharacterisingComponentsCase();
    void setCharacterisingComponentsCase(int32_t value);
    int32_t IngredientStatementCase();
    void setIngredientStatementCase(int32_t value);
    int32_t NutrientCase();
    void setNutrientCase(int32_t value);
    int32_t StorageInstructionsCase();
    void setStorageInstructionsCase(int32_t value);
    int32_t PreparationInstructionsCase();
    void setPreparationInstructionsCase(int32_t value);
    int32_t LabelFootnotesCase();
    void setLabelFootnotesCase(int32_t value);
    int32_t LabelDescriptionCase();
    void setLabelDescriptionCase(int32_t value);
    int32_t AllergenCase();
    void setAllergenCase(int32_t value);
    int32_t AdvisoryCase();
    void setAdvisoryCase(int32_t value);
    int32_t InfoCase();
    void setInfoCase(int32_t value);
    int32_t NameCase();
    void setNameCase(int32_t value);
    bool IsEmphasizeAllergens();
    void setIsEmphasizeAllergens(bool value);
    bool IsShowContainsStatement();
    void setIsShowContainsStatement(bool value);
    bool IsAppendCCToIS();
    void setIsAppendCCToIS(bool value);
    bool IsAppendContainsToIS();
    void setIsAppendContainsToIS(bool value);
    bool IsAppendContaminantsToIS();
    void setIsAppendContaminantsToIS(bool value);
    bool IsShowContaminantsStatement();
    void setIsShowContaminantsStatement(bool value);
    QString ContaminantsStatementPhrase();
    void setContaminantsStatementPhrase(const QString &value);
    QString SameLineStatementPhrase();
    void setSameLineStatementPhrase(const QString &value);
    QString SameFacilityStatementPhrase();
    void setSameFacilityStatementPhrase(const QString &value);
    bool IgnoreMissingValuesForVitamins();
    void setIgnoreMissingValuesForVitamins(bool value);

private:
    // A document is bound and its options row is held; otherwise every member
    // answers the reading defaults and empty texts.
    bool IsBound() const { return doc_ && properties_; }
    std::shared_ptr<MyRecordset> OpenLabelProperties();
    void CloseLabelProperties();
    void WriteBoolean(const QString &column, bool value);
    void WriteString(const QString &column, const QString &value);
    void WriteInteger(const QString &column, int32_t value);

    // The statements before their final touches.
    QString ComposeIngredientStatement();
    QString ComposeAllergenStatement(const QStringList &list, const QString &leadPhrase);
    QString ComposeAdvisories(bool showStatements, bool showUnknown);

    // The value of one panel cell from an encoded value.
    QString FormatNutrientValue(float value, const Nutrient &nutrient, bool showRDI);

    LabelCopies copies_;
    std::shared_ptr<MyRecordset> properties_;
    std::shared_ptr<DocumentClass> doc_;
};
