// The recipe's serves and yield: the serves, serves-per-pack and yield boxes
// with their mode buttons, their six document keys, and the values derived from
// them and the document total (serves, serve weight and volume, yield percent
// and weight). Boxes show numbers in the user's locale and also read the ones
// the recipe tools write with a point.
#include "document/gridcalc/FoodItemsGridCore.h"

#include "common/InputFilters.h"
#include "common/ProductVariant.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/composition/Composition.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

using namespace CalcFunctions;

namespace {

const QString kGridServesAndYieldModule = QStringLiteral("FooditemsArray");
constexpr int32_t kProcBoxChange = 882131;
constexpr int32_t kProcServesButton = 882132;
constexpr int32_t kProcYieldButton = 882133;

constexpr int16_t kServesGrams = -1;
constexpr int16_t kServesPercent = -3;

// A box's number as the user types it, or as the recipe tools write it (with a
// point); empty, not a number or negative is unknown.
NutVal BoxValue(const QString &text)
{
    const NutVal typed = NutValFromNumericText(text, QLocale());
    return typed != NV::Unknown ? typed : NutValFromNumericText(text, QLocale::c());
}

// A box's text as the document stores it: a number as BoxValue reads it, else
// what the text reads as (a status word).
NutVal StoredBoxValue(const QString &text)
{
    const NutVal number = BoxValue(text);
    return number != NV::Unknown ? number : NutValFromText(text, QLocale());
}

// A stored value as its box shows it: empty for unknown, else the plain number.
QString BoxText(const Variant &stored)
{
    return NutValToText(NutValFromVariant(stored), QString(), QString(), -1, QLocale());
}

bool SameText(const QString &a, QLatin1String b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// ---- Derived values

float FoodItemsGridCore::YieldBoxValue() const
{
    return BoxValue(mYieldText);
}

float FoodItemsGridCore::TotalWeight() const
{
    const std::shared_ptr<Composition> total = DocAnalysis();
    return total ? total->NutrientVal(0, 100, kServesPercent) : NV::Unknown;
}

float FoodItemsGridCore::NumServes() const
{
    if (mIsNumberOfServes)
        return BoxValue(mServesText);
    if (!DocAnalysis())
        return NV::Unknown;
    return DivNutVal(TotalWeight(), ServeWeight());
}

float FoodItemsGridCore::ServeWeight() const
{
    if (mIsNumberOfServes)
        return DivNutVal(TotalWeight(), NumServes());
    return BoxValue(mServesText);
}

bool FoodItemsGridCore::IsServes() const
{
    return !IsUnknownNutVal(NumServes());
}

float FoodItemsGridCore::ServeVolume() const
{
    const std::shared_ptr<Composition> total = DocAnalysis();
    if (!total)
        return NV::Unknown;
    const NutVal volume = MultNutVal(ServeWeight(), DivNutVal(DocumentValue(QStringLiteral("VolumeML")),
                                                             DocumentValue(QStringLiteral("VolumeG"))));
    return total->NutrientVal(0, volume, kServesGrams);
}

float FoodItemsGridCore::ServesPerPack() const
{
    return BoxValue(mServesPerPackText);
}

float FoodItemsGridCore::YieldPercent() const
{
    if (mIsYieldPercent)
        return BoxValue(mYieldText);
    return MultNutVal(DivNutVal(YieldWeight(), RawTotalWeight()), 100);
}

float FoodItemsGridCore::YieldWeight() const
{
    // In percent mode the last pass has already applied the yield to the total.
    if (mIsYieldPercent)
        return TotalWeight();
    return BoxValue(mYieldText);
}

// ---- The boxes

void FoodItemsGridCore::SetBoxText(QString &box, const QString &text)
{
    if (box == text)
        return;
    box = text;
    BoxChanged();
}

void FoodItemsGridCore::SetServesText(const QString &text)
{
    SetBoxText(mServesText, text);
}

void FoodItemsGridCore::SetServesPerPackText(const QString &text)
{
    SetBoxText(mServesPerPackText, text);
}

void FoodItemsGridCore::SetYieldText(const QString &text)
{
    SetBoxText(mYieldText, text);
}

void FoodItemsGridCore::WriteServesBox(const QString &text)
{
    SetServesText(text);
}

void FoodItemsGridCore::WriteYieldBox(const QString &text)
{
    SetYieldText(text);
}

void FoodItemsGridCore::BoxChanged()
{
    if (ChangeSuppressCount > 0)
        return;
    DebugMod::RunEntryPoint(kProcBoxChange, kGridServesAndYieldModule, QStringLiteral("Serves_Change"), [this] {
        StoreToDocument();
        SetDirty(true);
        Refresh2(false, false);
    });
}

bool FoodItemsGridCore::IsBoxKeyAllowed(ServeBox box, int16_t KeyAscii) const
{
    switch (box) {
    case ServeBox::Serves: return IsBoxKeyAllowed(box, KeyAscii, mServesText);
    case ServeBox::ServesPerPack: return IsBoxKeyAllowed(box, KeyAscii, mServesPerPackText);
    case ServeBox::Yield: return IsBoxKeyAllowed(box, KeyAscii, mYieldText);
    case ServeBox::None: break;
    }
    return true;
}

bool FoodItemsGridCore::IsBoxKeyAllowed(ServeBox box, int16_t KeyAscii, const QString &text) const
{
    return box == ServeBox::None || GlobalX::IsNumericKeyAllowed(KeyAscii, text, false, false);
}

void FoodItemsGridCore::FocusBox(ServeBox box, bool selectAll)
{
    (void)selectAll;
    mFocusedBox = box;
}

// ---- Modes

void FoodItemsGridCore::UpdateServesCaption()
{
    mServesButtonCaption = mIsNumberOfServes ? QStringLiteral("Number of Serves") : QStringLiteral("Serve Weight(g)");
}

void FoodItemsGridCore::UpdateYieldCaption()
{
    mYieldButtonCaption = mIsYieldPercent ? QStringLiteral("Yield (%)") : QStringLiteral("Final Weight (g)");
    mYieldWizardEnabled = mIsYieldPercent;
}

void FoodItemsGridCore::ServesButton_Click()
{
    DebugMod::RunEntryPoint(kProcServesButton, kGridServesAndYieldModule, QStringLiteral("ServesButton_Click"), [this] {
        if (MainModule::IsMenuvo()) {
            FocusBox(ServeBox::Serves, false);
            return;
        }
        // Emptied first, so that a value is never read under the other mode; the
        // empty box is stored under the old one.
        SetServesText(QString());
        mIsNumberOfServes = !mIsNumberOfServes;
        UpdateServesCaption();
        FocusBox(ServeBox::Serves, true);
        StoreToDocument();
        SetDirty(true);
        Refresh2(false, false);
    });
}

void FoodItemsGridCore::YieldButton_Click()
{
    DebugMod::RunEntryPoint(kProcYieldButton, kGridServesAndYieldModule, QStringLiteral("YieldButton_Click"), [this] {
        if (MainModule::IsMenuvo()) {
            FocusBox(ServeBox::Yield, false);
            return;
        }
        SetYieldText(QString());
        mIsYieldPercent = !mIsYieldPercent;
        UpdateYieldCaption();
        FocusBox(ServeBox::Yield, true);
        StoreToDocument();
        SetDirty(true);
        Refresh2(false, false);
    });
}

// ---- The document's keys

void FoodItemsGridCore::LoadServesAndYield()
{
    DocumentControl *control = BoundDocumentControl();
    if (!control || !control->Doc())
        return;
    // Filling the boxes is not an edit.
    struct Guard {
        int16_t &count;
        explicit Guard(int16_t &c) : count(c) { ++count; }
        ~Guard() { --count; }
    } guard(ChangeSuppressCount);

    mIsNumberOfServes = SameText(GlobalX::NullToText(control->DataProperty(QStringLiteral("ServeType"))),
                                 QLatin1String("NumServes"));
    UpdateServesCaption();
    SetServesText(BoxText(control->DataProperty(QStringLiteral("ServeValue"))));
    SetServesPerPackText(BoxText(control->DataProperty(QStringLiteral("ServesPerPack"))));
    mIsYieldPercent = !SameText(GlobalX::NullToText(control->DataProperty(QStringLiteral("YieldType"))),
                                QLatin1String("Weight"));
    mIsMoisturePercent = SameText(GlobalX::NullToText(control->DataProperty(QStringLiteral("MoistureType"))),
                                  QLatin1String("TRUE"));
    UpdateYieldCaption();
    SetYieldText(BoxText(control->DataProperty(QStringLiteral("YieldValue"))));
}

void FoodItemsGridCore::StoreServesAndYield()
{
    DocumentControl *control = BoundDocumentControl();
    if (!control || !control->Doc())
        return;
    const auto value = [](const QString &text) { return Variant(static_cast<float>(StoredBoxValue(text))); };
    control->setDataProperty(QStringLiteral("ServeType"),
                             Variant(mIsNumberOfServes ? QStringLiteral("NumServes") : QStringLiteral("Weight")));
    control->setDataProperty(QStringLiteral("ServeValue"), value(mServesText));
    control->setDataProperty(QStringLiteral("ServesPerPack"), value(mServesPerPackText));
    control->setDataProperty(QStringLiteral("YieldType"),
                             Variant(mIsYieldPercent ? QStringLiteral("Percent") : QStringLiteral("Weight")));
    control->setDataProperty(QStringLiteral("MoistureType"),
                             Variant(mIsMoisturePercent ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
    control->setDataProperty(QStringLiteral("YieldValue"), value(mYieldText));
}
