// The database password prompt, a small fixed dialog laid out in twips.
#include "dbadmin/GetPasswordDlg.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "dbadmin/MaskedEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kGetPasswordDlgModule = QStringLiteral("GetPasswordDlg");
constexpr int32_t kProcPasswordFormLoad = 81401;
constexpr int32_t kProcPasswordChange = 81402;
constexpr int32_t kProcPasswordOKClick = 81403;
constexpr int32_t kProcPasswordCancelClick = 81404;

} // namespace

GetPasswordDlg::GetPasswordDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("GetPasswordDlg"));
    setWindowTitle(QStringLiteral("Database Password"));
    const auto px = [this](int x, int y, int w, int h) { return GlobalX::TwipsRectInPixels(this, QRect(x, y, w, h)); };
    setFixedSize(px(0, 0, 4680, 1380).size());

    auto *label = new QLabel(QStringLiteral("Password"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(px(120, 180, 1000, 285));
    entry_ = new QLineEdit(this);
    entry_->setObjectName(QStringLiteral("NewPassword"));
    DbAdmin::MaskWithStars(entry_);
    entry_->setGeometry(px(1200, 150, 3360, 315));
    label->setBuddy(entry_);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OKCmd"));
    ok_->setDefault(true);
    ok_->setEnabled(false);
    ok_->setGeometry(px(2160, 780, 1095, 375));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelCmd"));
    cancel_->setAutoDefault(false);
    cancel_->setGeometry(px(3465, 780, 1095, 375));

    connect(entry_, &QLineEdit::textChanged, this, [this] {
        DebugMod::RunEntryPoint(kProcPasswordChange, kGetPasswordDlgModule, QStringLiteral("NewPassword_Change"),
                                [&] { ok_->setEnabled(!entry_->text().trimmed().isEmpty()); });
    });
    connect(ok_, &QPushButton::clicked, this, &GetPasswordDlg::OKCmd_Click);
    connect(cancel_, &QPushButton::clicked, this, &GetPasswordDlg::reject);

    DebugMod::RunEntryPoint(kProcPasswordFormLoad, kGetPasswordDlgModule, QStringLiteral("Form_Load"),
                            [&] { GlobalX::PrepareDialog(this); });
    entry_->setFocus();
}

QString GetPasswordDlg::GetPassword()
{
    entry_->setFocus();
    exec();
    return entry_->text().trimmed();
}

void GetPasswordDlg::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void GetPasswordDlg::OKCmd_Click()
{
    DebugMod::RunEntryPoint(kProcPasswordOKClick, kGetPasswordDlgModule, QStringLiteral("OKCmd_Click"), [&] {
        const bool entered = !entry_->text().trimmed().isEmpty();
        WER::ReportAssert(entered, QStringLiteral("NP746736"));
        if (entered)
            hide();
    });
}

void GetPasswordDlg::reject()
{
    DebugMod::RunEntryPoint(kProcPasswordCancelClick, kGetPasswordDlgModule, QStringLiteral("CancelCmd_Click"), [&] {
        entry_->clear();
        hide();
    });
}
