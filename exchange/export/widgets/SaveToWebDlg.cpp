// The commit selection dialog: the list of client-changed documents with a
// tick each, the comment box, and OK and Cancel as entry points. The query
// and the writes are the export library's; this form only shows and forwards.
#include "exchange/export/widgets/SaveToWebDlg.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "exchange/export/WebCommitSelection.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kFormName = QStringLiteral("SaveToWebDlg");

// Places and sizes in twips of the window's inside.
const QSize kWindow(4425, 5700);
const QRect kLabel1(120, 120, 4185, 255);
const QRect kSaveList(120, 405, 4185, 3015);
const QRect kLabel2(120, 3540, 4185, 255);
const QRect kText1(120, 3825, 4185, 1095);
const QRect kOK(1800, 5100, 1215, 375);
const QRect kCancel(3090, 5100, 1215, 375);

template <class Body>
void handler(const char *name, Body &&body)
{
    DebugMod::RunEntryPoint(-1, kFormName, QString::fromLatin1(name), std::forward<Body>(body));
}

} // namespace

SaveToWebDlg::SaveToWebDlg()
    // No system menu and no close button: only a title bar.
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      label1_(new QLabel(this)), saveList_(new QListWidget(this)), label2_(new QLabel(this)),
      text1_(new QPlainTextEdit(this)), okCmd_(new QPushButton(this)), cancelCmd_(new QPushButton(this))
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Save"));
    setFixedSize(GlobalX::TwipsRectInPixels(this, QRect(QPoint(0, 0), kWindow)).size());

    const auto place = [this](QWidget *control, const char *name, const QRect &twips) {
        control->setObjectName(QLatin1String(name));
        control->setGeometry(GlobalX::TwipsRectInPixels(this, twips));
    };
    place(label1_, "Label1", kLabel1);
    label1_->setText(QStringLiteral("Save:"));
    place(saveList_, "SaveList", kSaveList);
    place(label2_, "Label2", kLabel2);
    label2_->setText(QStringLiteral("Comment:"));
    place(text1_, "Text1", kText1);
    place(okCmd_, "OKCmd", kOK);
    okCmd_->setText(QStringLiteral("OK"));
    okCmd_->setDefault(true);
    place(cancelCmd_, "CancelCmd", kCancel);
    cancelCmd_->setText(QStringLiteral("Cancel"));
    cancelCmd_->setAutoDefault(false);
    // Tab in the comment box moves on, as in a one-line box.
    text1_->setTabChangesFocus(true);

    connect(okCmd_, &QPushButton::clicked, this, [this] { handler("OKCmd_Click", [this] { OKCmd_Click(); }); });
    connect(cancelCmd_, &QPushButton::clicked, this, [this] { handler("CancelCmd_Click", [this] { CancelCmd_Click(); }); });

    handler("Form_Load", [this] { GlobalX::PrepareDialog(this); });
}

SaveToWebDlg::~SaveToWebDlg() = default;

void SaveToWebDlg::Init(DBClass &db)
{
    db_ = &db;
    saveList_->clear();
    for (const CommitCandidate &candidate : ClientModifiedDocuments(db)) {
        auto *item = new QListWidgetItem(candidate.Text, saveList_);
        item->setData(Qt::UserRole, candidate.DocId);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void SaveToWebDlg::OKCmd_Click()
{
    // Hiding ends the modal display; the choice is recorded after it.
    hide();
    Cancelled = false;
    MarkForCommit();
}

void SaveToWebDlg::CancelCmd_Click()
{
    hide();
    Cancelled = true;
}

void SaveToWebDlg::MarkForCommit()
{
    QVector<int32_t> ticked;
    for (int i = 0; i < saveList_->count(); ++i)
        if (saveList_->item(i)->checkState() == Qt::Checked)
            ticked << saveList_->item(i)->data(Qt::UserRole).toInt();
    if (db_)
        ::MarkForCommit(*db_, ticked);
}

void SaveToWebDlg::reject()
{
    cancelCmd_->click();
}

void SaveToWebDlg::DisableUI()
{
    try {
        GlobalX::DisableControlAndChildren(this);
    } catch (...) {
        // Disabling is best effort: a control that refuses stays as it is.
    }
}
