// The scale dialog. Its "&Apply" button and its measures list have no part in
// it and stay hidden.
#include "document/gridcalc/widgets/ScaleDlg.h"

#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "document/gridcalc/widgets/ToolWindowSupport.h"

#include "common/InputFilters.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/DialogPreparation.h"
#include "values/NutValText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using GridTools::Px;

namespace {

// The ids and this module name go to RunEntryPoint along with each handler's name.
const QString kScaleDlgModule = QStringLiteral("ScaleDlg");

constexpr int32_t kScaleProcOK = 1413221;
constexpr int32_t kScaleProcCancel = 1413222;

} // namespace

ScaleDlg::ScaleDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ScaleDlg"));
    setWindowTitle(QStringLiteral("Scale"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Px(4545), Px(1575));

    auto *caption = new QLabel(QStringLiteral("Adjust to make"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    caption->setGeometry(Px(120), Px(180), Px(1455), Px(255));
    mServes = new QLineEdit(this);
    mServes->setObjectName(QStringLiteral("Serves"));
    mServes->setGeometry(Px(1620), Px(150), Px(1215), Px(315));
    // The test gets the key together with the text already in the box. TakeTypedKeys applies it to
    // pasted characters as well as typed ones.
    GridTools::TakeTypedKeys(this, mServes, [](int16_t key, const QString &text) {
        return GlobalX::IsNumericKeyAllowed(key, text, false, false);
    });

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    ok->setGeometry(Px(1740), Px(1020), Px(1215), Px(375));
    auto *cancel = mCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    // Without this, Cancel would take over as the default button on gaining focus, and Enter would
    // then press it instead of OK.
    cancel->setAutoDefault(false);
    cancel->setGeometry(Px(3120), Px(1020), Px(1215), Px(375));
    auto *apply = new QPushButton(QStringLiteral("&Apply"), this);
    apply->setObjectName(QStringLiteral("ApplyButton"));
    apply->setAutoDefault(false);
    apply->setVisible(false);
    mMeasures = new MeasuresListBox(this);
    mMeasures->SetDatabaseControl(nullptr);
    mMeasures->setVisible(false);

    // OK only hides the window. The text stays in the box, so NumServes can still be read
    // afterwards.
    connect(ok, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kScaleProcOK, kScaleDlgModule, QStringLiteral("OKButton_Click"), [&] { hide(); });
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kScaleProcCancel, kScaleDlgModule, QStringLiteral("CancelButton_Click"), [&] {
            // The empty box is the only trace of a cancel: NumServes reads the same box and then
            // gives -32.
            mServes->clear();
            hide();
        });
    });
    GlobalX::PrepareDialog(this);
}

// Parses the box afresh on each call and keeps no copy, so the result follows whatever the box
// holds at that moment.
float ScaleDlg::NumServes() const
{
    return CalcFunctions::NutValFromText(mServes->text());
}

void ScaleDlg::DisableUI()
{
    GridTools::DisableWindowAndControls(this);
}

// QDialog's own reject is not called, because it would hide the dialog with the typed number still
// in the box. Going through the button runs the same clearing handler as a mouse click.
void ScaleDlg::reject()
{
    mCancel->click();
}
