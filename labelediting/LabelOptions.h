// The database-wide label options the advanced label properties dialog edits:
// each option with its column and empty-value default, the dialog's ten
// sections, the order options are loaded in and written back in, and the texts
// the dialog derives (the "Show " caption, the font description).
#pragma once

#include "common/Variant.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class LabelSpec;

enum class LabelOption {
    ShowTitle,
    ShowLabelDescription,
    ShowNIP,
    ShowIngredientStatement,
    IsShowCharacterisingComponents,
    ShowPreparationInstructions,
    ShowStorageInstructions,
    ShowLabelFootnotes,
    ShowUserInfo,
    NameCase,
    LabelDescriptionCase,
    NutrientCase,
    IngredientStatementCase,
    AllergenCase,
    CharacterisingComponentsCase,
    PreparationInstructionsCase,
    StorageInstructionsCase,
    LabelFootnotesCase,
    InfoCase,
    AdvisoryCase,
    IsShowLessThan,
    IsUseFSANZLessThanValues,
    IsRoundVerySmallValuesToZero,
    IgnoreMissingValuesForVitamins,
    IsShowCalories,
    IsUseRoundingRules,
    IsShowNIPGridlines,
    IsEmphasizeAllergens,
    IsShowContainsStatement,
    IsShowContaminantsStatement,
    IsAppendContainsToIS,
    IsAppendContaminantsToIS,
    IsExcludeAllergenProductStatements,
    ContaminantsStatementPhrase,
    IsAppendCCToIS,
    IsV338Label,
    FontNAme,
    FontSize,
    FontBold,
    FontItalic,
    IsShowMMOLS,
};

enum class LabelOptionKind { Boolean, CaseCode, Text, Single };

struct LabelOptionInfo {
    LabelOption Option;
    QString Name;   // the label engine's property
    QString Column; // the LabelProperties column
    LabelOptionKind Kind;
    Variant EmptyDefault;
};

// Every option, in the order of the option table.
const std::vector<LabelOptionInfo> &LabelOptionTable();
const LabelOptionInfo &LabelOptionInfoOf(LabelOption option);

// Reads and writes options one at a time; each write is one row update.
class LabelOptionStore {
public:
    virtual ~LabelOptionStore() = default;
    virtual Variant Read(LabelOption option) = 0;
    virtual void Write(LabelOption option, const Variant &value) = 0;
};

// The store over a label engine bound to a document.
class LabelSpecOptionStore : public LabelOptionStore {
public:
    explicit LabelSpecOptionStore(LabelSpec &spec) : spec_(spec) {}
    Variant Read(LabelOption option) override;
    void Write(LabelOption option, const Variant &value) override;

private:
    LabelSpec &spec_;
};

// The dialog's sections in list order; id 9 has no "Show" option.
struct LabelSection {
    int Id = 0;
    QString Text;
    std::optional<LabelOption> ShowOption;
};
const std::vector<LabelSection> &LabelSections();
constexpr int OtherOptionsSectionId = 9;
constexpr int SectionCount = 10;

// The options in the order the dialog loads them into its controls.
std::vector<LabelOption> LabelOptionLoadOrder();
// The options in the order a save writes them; the four font options only when
// the font was chosen. IsShowMMOLS is among them and is always written False.
std::vector<LabelOption> LabelOptionSaveOrder(bool fontChanged);

// Loads every option of the load order from the store, handing each to apply in
// that order.
void LoadLabelOptions(LabelOptionStore &store, const std::function<void(LabelOption, const Variant &)> &apply);
// Writes every option of the save order, reading each from the controls through
// value (IsShowMMOLS is written False without asking).
void SaveLabelOptions(LabelOptionStore &store, bool fontChanged,
                      const std::function<Variant(LabelOption)> &value);

// "Show " and the section text, every "&" doubled so a check box draws it.
QString ShowCaption(const QString &sectionText);
// "Arial  12pt, Bold": the name, two blanks, the size as a plain number, "pt",
// then ", Bold" and ", Italic".
QString ShowFontInfoText(const QString &name, double pointSize, bool bold, bool italic);

// The printer a stored device name makes current: the last installed printer of
// exactly that name, else the current one.
QString ChoosePrinterByDeviceName(const QStringList &installed, const QString &deviceName,
                                  const QString &current);
