// The Person Details dialog: the pane placed as the form was drawn, with only
// its upper left part in view unless a caller sizes it, and the two buttons
// that hide the dialog and leave the pane's fields as the user typed them.
#include "analysis/widgets/PersonDetailForm.h"

#include "analysis/widgets/DisableDialog.h"

#include "analysis/widgets/PersonInfo.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/DialogPreparation.h"

#include <QPushButton>

namespace {

const QString kModule = QStringLiteral("PersonDetailForm");

// The form was drawn in twips, 15 to a pixel.
constexpr int px(int twips) { return twips / 15; }
QRect pxRect(int left, int top, int width, int height) { return QRect(px(left), px(top), px(width), px(height)); }

template <class Body>
void handler(const char *procedure, Body &&body)
{
    DebugMod::RunEntryPoint(-1, kModule, QString::fromLatin1(procedure), std::forward<Body>(body));
}

} // namespace

PersonDetailForm::PersonDetailForm(QWidget *owner, PersonInfo *pane) : QDialog(owner ? owner->window() : nullptr)
{
    setObjectName(QStringLiteral("PersonDetailForm"));
    setWindowTitle(QStringLiteral("Person Details"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(px(4860), px(2340));

    personInfo1_ = pane ? pane : new PersonInfo(this);
    personInfo1_->setParent(this);
    personInfo1_->setObjectName(QStringLiteral("PersonInfo1"));
    personInfo1_->setGeometry(pxRect(180, 180, 4635, 1515));

    okCmd_ = new QPushButton(QStringLiteral("OK"), this);
    okCmd_->setObjectName(QStringLiteral("OKCmd"));
    okCmd_->setGeometry(pxRect(2040, 1860, 1335, 375));
    okCmd_->setDefault(true);
    cancelCmd_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));
    cancelCmd_->setGeometry(pxRect(3480, 1860, 1275, 375));
    cancelCmd_->setAutoDefault(false);

    connect(okCmd_, &QPushButton::clicked, this, [this] { handler("OKCmd_Click", [this] { hide(); }); });
    connect(cancelCmd_, &QPushButton::clicked, this, [this] { handler("CancelCmd_Click", [this] { hide(); }); });
    Form_Load();
}

PersonDetailForm::~PersonDetailForm() = default;

void PersonDetailForm::Form_Load()
{
    handler("Form_Load", [this] { GlobalX::PrepareDialog(this); });
}

void PersonDetailForm::reject()
{
    // Nothing is rolled back: the pane keeps what the user entered.
    hide();
}

void PersonDetailForm::DisableUI() { DisableDialog(*this); }
