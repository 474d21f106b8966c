// The Find Brand dialog and its one-call wrapper: the search box feeds the
// brand list, Up and Down move the list's selection, OK takes the selected
// brand or the typed text, Cancel and the close box give nothing.
#include "measures/widgets/FindBrandsDlg2.h"

#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"
#include "measures/widgets/BrandsListBox.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

namespace {
const QString kPlacementSection = QStringLiteral("VerbatimResponse");

// Designed places in twips, shown at 96 dpi (15 twips a pixel).
QRect Twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}
} // namespace

FindBrandsDlg2::FindBrandsDlg2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FindBrandsDlg2"));
    setWindowTitle(QStringLiteral("Find Brand"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(Twips(0, 0, 7080, 6240).size());

    mPrompt = new QLabel(QStringLiteral("Which brand is it?"), this);
    mPrompt->setObjectName(QStringLiteral("Prompt"));
    mPrompt->setTextFormat(Qt::PlainText);
    mPrompt->setWordWrap(true);
    mPrompt->setGeometry(Twips(45, 90, 4995, 240));
    mFilter = new QLineEdit(this);
    mFilter->setObjectName(QStringLiteral("Filter"));
    mFilter->setGeometry(Twips(45, 375, 6828, 300));
    mBrands = new BrandsListBox(this);
    mBrands->setGeometry(Twips(60, 765, 6825, 3615));
    mOK = new QPushButton(QStringLiteral("OK"), this);
    mOK->setObjectName(QStringLiteral("OKCmd"));
    mOK->setGeometry(Twips(4455, 4500, 1275, 375));
    mOK->setDefault(true);
    mCancel = new QPushButton(QStringLiteral("Cancel"), this);
    mCancel->setObjectName(QStringLiteral("CancelCmd"));
    mCancel->setGeometry(Twips(5865, 4500, 1005, 375));
    mWordList = new QTableWidget(this);
    mWordList->setObjectName(QStringLiteral("WordList"));
    mWordList->setGeometry(Twips(105, 4545, 1350, 315));
    mWordList->hide();

    // The load: the interview's colours, the form prepared, the placement restored.
    GlobalX::ApplyInterviewPopupColours(this, mPrompt);
    QFont promptFont = mPrompt->font();
    promptFont.setBold(false);
    mPrompt->setFont(promptFont);
    GlobalX::PrepareDialog(this);
    mCancelled = true;
    Win32API::RestoreWindowPlacement(this, kPlacementSection, true);
    mOK->setEnabled(false);

    mFilter->installEventFilter(this);
    connect(mFilter, &QLineEdit::textChanged, this, [this](const QString &text) { mBrands->setFilter(text); });
    connect(mOK, &QPushButton::clicked, this, [this] {
        mCancelled = false;
        hide();
        accept();
    });
    connect(mCancel, &QPushButton::clicked, this, [this] {
        mFilter->clear();
        reject();
    });
}

FindBrandsDlg2::~FindBrandsDlg2() = default;

void FindBrandsDlg2::Init(const QString &text, bool responseRequired)
{
    mResponseRequired = responseRequired;
    mFilter->setText(text);
    mFilter->setCursorPosition(int(text.size()));
}

void FindBrandsDlg2::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void FindBrandsDlg2::showEvent(QShowEvent *event)
{
    // Once the question is asked every answer is one: a chosen brand, the
    // typed text, or an empty box for a brand the respondent does not know,
    // which the interview files as "DK".
    mOK->setEnabled(true);
    QDialog::showEvent(event);
}

bool FindBrandsDlg2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mFilter && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers held =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (held == Qt::NoModifier && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
            if (key->key() == Qt::Key_Down)
                mBrands->MoveDown1();
            else
                mBrands->MoveUp1();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindBrandsDlg2::closeEvent(QCloseEvent *event)
{
    Win32API::SaveWindowPlacement(this, kPlacementSection);
    QDialog::closeEvent(event);
}

void FindBrandsDlg2::reject()
{
    // Cancel, Esc and the close box all end here.
    mCancelled = true;
    QDialog::reject();
}

std::function<void(FindBrandsDlg2 &)> &ShowBrandsDlg::BeforeShowHook()
{
    static std::function<void(FindBrandsDlg2 &)> hook;
    return hook;
}

void ShowBrandsDlg::ShowFindDlg(QWidget *owner, const QString &startText, bool required)
{
    // A fresh dialog each call, so every question starts alike.
    auto dialog = std::make_unique<FindBrandsDlg2>(owner);
    dialog->Init(startText, required);
    if (BeforeShowHook())
        BeforeShowHook()(*dialog);
    dialog->exec();
    if (dialog->IsCancelled()) {
        BrandName.clear();
        IsCancelled = true;
    } else {
        BrandName = dialog->Brands()->Text();
        if (BrandName.isEmpty())
            BrandName = dialog->FilterBox()->text();
        IsCancelled = false;
    }
    Win32API::SaveWindowPlacement(dialog.get(), kPlacementSection);
}
