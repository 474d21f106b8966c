// The find-quantity dialog's controls and handlers.
#include "document/gridcalc/widgets/FindQtyFrm.h"

#include "document/gridcalc/widgets/NutrientChooser.h"
#include "document/gridcalc/widgets/ToolWindowSupport.h"

#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using GridTools::Px;

namespace {

const QString kFindQtyFrmModule = QStringLiteral("FindQtyFrm");

constexpr int32_t kProcFind = 1413111;
constexpr int32_t kProcSelectNutrient = 1413112;
constexpr int32_t kProcNutValChange = 1413113;
constexpr int32_t kProcCancel = 1413114;

// Total fat in the built-in catalogue.
constexpr int32_t kTotalFat = 4;

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &twips)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
    return l;
}

} // namespace

FindQtyFrm::FindQtyFrm(QWidget *parent, std::shared_ptr<NutrientChooser> chooser)
    : QDialog(parent), mChooser(chooser ? std::move(chooser) : std::make_shared<NutrientChooser>())
{
    setObjectName(QStringLiteral("FindQtyFrm"));
    setWindowTitle(QStringLiteral("Find Quantity"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Px(3915), Px(1365));

    label(this, "Label1", QStringLiteral("Nutrient"), QRect(120, 150, 900, 255));
    mNutrientBox = new QLineEdit(this);
    mNutrientBox->setObjectName(QStringLiteral("NutrientBox"));
    mNutrientBox->setReadOnly(true);
    mNutrientBox->setBackgroundRole(QPalette::Button);
    mNutrientBox->setAutoFillBackground(true);
    mNutrientBox->setGeometry(Px(1080), Px(120), Px(1995), Px(315));
    mSelectNutrientBtn = new QPushButton(QStringLiteral("..."), this);
    mSelectNutrientBtn->setObjectName(QStringLiteral("SelectNutrientBtn"));
    mSelectNutrientBtn->setAutoDefault(false);
    mSelectNutrientBtn->setGeometry(Px(3120), Px(120), Px(375), Px(315));

    label(this, "Label2", QStringLiteral("Value/100g"), QRect(120, 570, 900, 255));
    mNutVal = new QLineEdit(this);
    mNutVal->setObjectName(QStringLiteral("NutVal"));
    mNutVal->setReadOnly(true);
    mNutVal->setGeometry(Px(1080), Px(540), Px(1995), Px(315));

    mFindCmd = new QPushButton(QStringLiteral("&Find"), this);
    mFindCmd->setObjectName(QStringLiteral("FindCmd"));
    mFindCmd->setDefault(true);
    mFindCmd->setEnabled(false);
    mFindCmd->setGeometry(Px(1080), Px(960), Px(1095), Px(345));
    mCancelCmd = new QPushButton(QStringLiteral("&Cancel"), this);
    mCancelCmd->setObjectName(QStringLiteral("CancelCmd"));
    mCancelCmd->setAutoDefault(false);
    mCancelCmd->setGeometry(Px(2280), Px(960), Px(1095), Px(345));

    connect(mNutVal, &QLineEdit::textChanged, this, &FindQtyFrm::NutValChanged);
    connect(mSelectNutrientBtn, &QPushButton::clicked, this, &FindQtyFrm::SelectNutrientClicked);
    connect(mFindCmd, &QPushButton::clicked, this, &FindQtyFrm::FindClicked);
    connect(mCancelCmd, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kProcCancel, kFindQtyFrmModule, QStringLiteral("CancelCmd_Click"), [&] { hide(); });
    });
    GlobalX::PrepareDialog(this);
}

FindQtyFrm::~FindQtyFrm() = default;

void FindQtyFrm::Find(DocumentClass *doc)
{
    mDoc = doc;
    mNutVal->setReadOnly(false);
    SetNutrient(kTotalFat);
    NutValChanged();
    exec();
}

void FindQtyFrm::SetNutrient(int32_t NutId)
{
    mNutId = NutId;
    auto *db = mDoc ? dynamic_cast<DBCC *>(mDoc->DB()) : nullptr;
    const std::shared_ptr<::Nutrients> nutrients = db ? db->Nutrients() : nullptr;
    WER::ReportAssert(nutrients != nullptr, QStringLiteral("FindQtyFrm.SetNutrient"));
    const QString key = QString::number(NutId);
    if (nutrients && nutrients->Exists(key))
        mNutrientBox->setText(nutrients->Item(key)->Name);
    else
        mNutrientBox->setText(QStringLiteral("Component:") + key);
}

void FindQtyFrm::DisableUI()
{
    GridTools::DisableWindowAndControls(this);
}

void FindQtyFrm::NutValChanged()
{
    DebugMod::RunEntryPoint(kProcNutValChange, kFindQtyFrmModule, QStringLiteral("NutVal_Change"), [&] {
        bool numeric = false;
        const QString text = mNutVal->text().trimmed();
        QLocale().toDouble(text, &numeric);
        if (!numeric)
            QLocale::c().toDouble(text, &numeric);
        mFindCmd->setEnabled(numeric && !text.isEmpty());
    });
}

void FindQtyFrm::SelectNutrientClicked()
{
    DebugMod::RunEntryPoint(kProcSelectNutrient, kFindQtyFrmModule, QStringLiteral("SelectNutrientBtn_Click"), [&] {
        auto *db = mDoc ? dynamic_cast<DBCC *>(mDoc->DB()) : nullptr;
        int32_t id = mNutId;
        if (mChooser->SelectNutrient(this, db ? db->Nutrients() : nullptr, true, id))
            SetNutrient(id);
    });
}

void FindQtyFrm::FindClicked()
{
    DebugMod::RunEntryPoint(kProcFind, kFindQtyFrmModule, QStringLiteral("FindCmd_Click"), [&] {
        bool success = false;
        GlobalX::SetBusy(this, true);
        if (mDoc)
            mDoc->FindQty(mNutId, CalcFunctions::NutValFromText(mNutVal->text()), 0, success);
        GlobalX::SetBusy(this, false);
        if (success) {
            hide();
            return;
        }
        GlobalX::InformationBox(QStringLiteral("Unable to find a solution."));
        mNutVal->setFocus();
    });
}

void FindQtyFrm::reject()
{
    mCancelCmd->click();
}
