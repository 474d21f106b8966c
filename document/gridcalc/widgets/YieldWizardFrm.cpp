// The weight-change dialog's boxes, their change handlers and key filters.
#include "document/gridcalc/widgets/YieldWizardFrm.h"

#include "document/gridcalc/widgets/ToolWindowSupport.h"

#include "common/InputFilters.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using GridTools::Px;

namespace {

const QString kYieldWizardFrmModule = QStringLiteral("YieldWizardFrm");

constexpr int32_t kProcRawChange = 1413211;
constexpr int32_t kProcFinalChange = 1413212;
constexpr int32_t kProcPercentChange = 1413213;
constexpr int32_t kYieldProcCancel = 1413214;
constexpr int32_t kYieldProcOK = 1413215;

// Reads a weight or percentage back from its text. The boxes are the only place these numbers are
// kept, and an empty one gives the unknown value -32.
float boxValue(const QLineEdit *box)
{
    return CalcFunctions::NutValFromText(box->text());
}

// Builds one line of the form and returns its edit box; the two labels belong to the parent and
// are not kept. Both labels sit 30 twips below the box's top, so for top 120 the box starts at
// pixel 8 and the labels at pixel 10.
QLineEdit *numberRow(QWidget *parent, int top, const char *labelName, const QString &caption, const char *boxName,
                     const char *unitName, const QString &unit)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setGeometry(Px(120), Px(top + 30), Px(1455), Px(255));
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(boxName));
    box->setAlignment(Qt::AlignRight);
    box->setGeometry(Px(1620), Px(top), Px(1335), Px(315));
    auto *unitLabel = new QLabel(unit, parent);
    unitLabel->setObjectName(QString::fromLatin1(unitName));
    unitLabel->setGeometry(Px(3000), Px(top + 30), Px(300), Px(255));
    return box;
}

} // namespace

YieldWizardFrm::YieldWizardFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("YieldWizardFrm"));
    setWindowTitle(QStringLiteral("Weight Change"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Px(4755), Px(2205));

    mRawWeight = numberRow(this, 120, "Label2", QStringLiteral("Raw Weight:"), "RawWeight", "Label3", QStringLiteral("g"));
    mFinalWeight =
        numberRow(this, 540, "Label1", QStringLiteral("Final Weight:"), "FinalWeight", "Label4", QStringLiteral("g"));
    mYieldPercent =
        numberRow(this, 960, "Label5", QStringLiteral("Weight Change:"), "YieldPercent", "Label6", QStringLiteral("%"));

    mOKCmd = new QPushButton(QStringLiteral("OK"), this);
    mOKCmd->setObjectName(QStringLiteral("OKCmd"));
    mOKCmd->setDefault(true);
    mOKCmd->setGeometry(Px(2040), Px(1560), Px(1215), Px(375));
    mCancelCmd = new QPushButton(QStringLiteral("Cancel"), this);
    mCancelCmd->setObjectName(QStringLiteral("CancelCmd"));
    mCancelCmd->setAutoDefault(false);
    mCancelCmd->setGeometry(Px(3360), Px(1560), Px(1215), Px(375));

    GridTools::TakeTypedKeys(this, mRawWeight, [](int16_t key, const QString &text) {
        return GlobalX::IsNumericKeyAllowed(key, text, false, false);
    });
    GridTools::TakeTypedKeys(this, mFinalWeight, [this](int16_t key, const QString &text) {
        return mBusy || GlobalX::IsNumericKeyAllowed(key, text, false, false);
    });
    // The percentage is typed as a whole number.
    GridTools::TakeTypedKeys(this, mYieldPercent, [](int16_t key, const QString &) { return GlobalX::IsDigitKey(key); });

    // Typing a raw weight keeps the final weight and works out the percentage again. No mBusy test
    // is needed here, since SetBox writes only to the other two boxes.
    connect(mRawWeight, &QLineEdit::textChanged, this, [this] {
        DebugMod::RunEntryPoint(kProcRawChange, kYieldWizardFrmModule, QStringLiteral("RawWeight_Change"),
                                [&] { PercentFromWeights(); });
    });
    connect(mFinalWeight, &QLineEdit::textChanged, this, [this] {
        DebugMod::RunEntryPoint(kProcFinalChange, kYieldWizardFrmModule, QStringLiteral("FinalWeight_Change"), [&] {
            // A change made by SetBox must stop here. Otherwise typing a percentage would write
            // the final weight, and this handler would in turn rewrite the percentage under the
            // user's cursor.
            if (mBusy)
                return;
            PercentFromWeights();
            // Comes after the calculation because it looks at the percentage text just written.
            UpdateOK();
        });
    });
    connect(mYieldPercent, &QLineEdit::textChanged, this, [this] {
        DebugMod::RunEntryPoint(kProcPercentChange, kYieldWizardFrmModule, QStringLiteral("YieldPercent_Change"), [&] {
            // The same guard in the other direction: a percentage worked out from the weights must
            // not write the final weight back.
            if (mBusy)
                return;
            FinalWeightFromPercent();
            UpdateOK();
        });
    });
    connect(mOKCmd, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kYieldProcOK, kYieldWizardFrmModule, QStringLiteral("OKCmd_Click"), [&] { hide(); });
    });
    connect(mCancelCmd, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kYieldProcCancel, kYieldWizardFrmModule, QStringLiteral("CancelCmd_Click"), [&] {
            // GetYield returns what this box holds, so emptying it makes the result -32. If it
            // held text, the clearing also runs the change handler above, which recomputes the
            // final weight and turns OK off.
            mYieldPercent->clear();
            hide();
        });
    });
    GlobalX::PrepareDialog(this);
}

// Fills the boxes, runs the dialog modally and reads the answer from the percentage box. With raw
// weight 200 and yield 75 the final weight becomes 200 * (75 / 100) = 150, and the percentage is
// then worked out from the two weights as 75. The result is the number as the box shows it, so it
// carries the rounding of its text.
float YieldWizardFrm::GetYield(DBCC *db, float rawWeight, float yieldPercent)
{
    mDB = db;
    mRawWeight->setText(CalcFunctions::FormatNutVal(rawWeight, QString(), 3, -1));
    // Takes the raw weight back from its box rather than from the argument, so the final weight
    // agrees with the figure the user sees. With an unknown yield the final weight box is left as
    // it is.
    if (!CalcFunctions::IsUnknownNutVal(yieldPercent))
        mFinalWeight->setText(CalcFunctions::FormatNutVal(
            CalcFunctions::MultNutVal(boxValue(mRawWeight), CalcFunctions::DivNutVal(yieldPercent, 100)), QString(), 3,
            -1));
    // Called directly because textChanged is not sent when setText leaves a text the same, so the
    // handlers cannot be relied on to have run.
    PercentFromWeights();
    GlobalX::SelectAllText(mFinalWeight);
    // SetBox keeps the percentage handler from doing this, so the button's state is set here
    // before the dialog shows.
    UpdateOK();
    exec();
    return boxValue(mYieldPercent);
}

// Final weight over raw weight, times 100: 150 g from 200 g gives 75, a loss of a quarter. A
// result above 100 means a gain.
void YieldWizardFrm::PercentFromWeights()
{
    const float percent =
        CalcFunctions::MultNutVal(CalcFunctions::DivNutVal(boxValue(mFinalWeight), boxValue(mRawWeight)), 100);
    SetBox(mYieldPercent, percent);
}

// The reverse calculation: 200 g at 75 percent gives 200 * 75 / 100 = 150 g.
void YieldWizardFrm::FinalWeightFromPercent()
{
    const float weight =
        CalcFunctions::DivNutVal(CalcFunctions::MultNutVal(boxValue(mRawWeight), boxValue(mYieldPercent)), 100);
    SetBox(mFinalWeight, weight);
}

void YieldWizardFrm::DisableUI()
{
    GridTools::DisableWindowAndControls(this);
}

// Writes a calculated value without setting off another calculation. setText sends textChanged
// before it returns, so the flag covers just that call. It is cleared rather than restored, which
// works because the guarded handlers return before they could reach SetBox again. Key filters see
// key presses only, so a calculated percentage may have decimals although a typed one may not.
void YieldWizardFrm::SetBox(QLineEdit *box, float value)
{
    mBusy = true;
    box->setText(CalcFunctions::FormatNutVal(value, QString(), 3, -1));
    mBusy = false;
}

// The percentage is what GetYield returns, so OK is offered only while that box has text.
void YieldWizardFrm::UpdateOK()
{
    mOKCmd->setEnabled(!mYieldPercent->text().isEmpty());
}

// Presses the button so that the percentage is cleared; QDialog's own reject would leave it to be
// returned as if accepted.
void YieldWizardFrm::reject()
{
    mCancelCmd->click();
}
