// The allergen bolding dialog: its list and preview at their design places in
// twips; the word list, the marking and the preview text are AllergenBolding's.
#include "labelediting/widgets/AllergenStatementDlg.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"
#include "reports/widgets/CXPrinter.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Converts twips to pixels with separate factors across and down. At 15 twips a pixel, a left of
// 144 is 9.6 and rounds to 10, and a width of 3480 is 232. Position and size are rounded
// separately, so a right edge can differ by a pixel from the rounded sum.
QRect Place(int32_t left, int32_t top, int32_t width, int32_t height)
{
    const double x = Win32API::TwipsPerPixelX();
    const double y = Win32API::TwipsPerPixelY();
    return QRect(qRound(left / x), qRound(top / y), qRound(width / x), qRound(height / y));
}

} // namespace

AllergenStatementDlg::AllergenStatementDlg(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("AllergenStatementDlg"));
    setWindowTitle(QStringLiteral("Allergen Bolding"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    label2_ = new QLabel(QStringLiteral("Select Ingredients to declare as allergens"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setProperty("Tag", QStringLiteral("MAININSTRUCTION"));
    label2_->setGeometry(Place(144, 144, 3480, 288));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List"));
    list_->setGeometry(Place(144, 576, 3384, 2865));
    label3_ = new QLabel(QStringLiteral("Preview"), this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setGeometry(Place(3792, 144, 4332, 288));
    printer_ = new CXPrinter(this);
    printer_->setObjectName(QStringLiteral("CXPrinter"));
    printer_->setGeometry(Place(3792, 576, 4332, 2352));
    okCmd_ = new QPushButton(QStringLiteral("OK"), this);
    okCmd_->setObjectName(QStringLiteral("OKCmd"));
    okCmd_->setGeometry(Place(3792, 3168, 960, 330));
    okCmd_->setDefault(true);
    cancelCmd_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));
    cancelCmd_->setGeometry(Place(4848, 3168, 960, 330));
    // Only the size of the rectangle is used: 563 by 245 pixels at 15 twips a pixel.
    setFixedSize(Place(0, 0, 8445, 3675).size());

    // Runs once all the controls exist, since PrepareDialog is handed the whole dialog.
    // IsCancelled starts out true so that closing the window from its title bar counts as a
    // cancel; of the handlers here, only OK clears it.
    Guarded("Form_Load", [this] {
        GlobalX::PrepareDialog(this);
        IsCancelled = true;
    });

    // IsCancelled is cleared before done ends the dialog, so code that runs on its finish already
    // reads the right answer.
    connect(okCmd_, &QPushButton::clicked, this, [this] {
        Guarded("OKCmd_Click", [this] {
            hide();
            IsCancelled = false;
            done(QDialog::Accepted);
        });
    });
    // Leaves IsCancelled as it is.
    connect(cancelCmd_, &QPushButton::clicked, this, [this] {
        Guarded("CancelCmd_Click", [this] {
            hide();
            done(QDialog::Rejected);
        });
    });
    // The signal is raised for changes made by code as well as by the user, so the flag is needed
    // to ignore those made while FillWordList builds the list.
    connect(list_, &QListWidget::itemChanged, this, [this] {
        if (filling_)
            return;
        Guarded("List_Click", [this] { UpdatePreview(); });
    });
}

// The handlers run their work through here, which gives DebugMod the dialog's and the procedure's
// name along with the body. The name is wrapped without a copy, so it should be a string literal.
void AllergenStatementDlg::Guarded(const char *procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, QStringLiteral("AllergenStatementDlg"), QLatin1String(procedure), body);
}

QString AllergenStatementDlg::DeclarationName() const
{
    // The marked text is worked out on each call from the ticks as they stand; the member keeps
    // the text as it was set. Ticking and unticking therefore never piles marks upon marks.
    return Marked(declarationName_);
}
void AllergenStatementDlg::setDeclarationName(const QString &text)
{
    // The word list is drawn from all three texts, so each of the three setters rebuilds it. A
    // rebuild takes its ticks from AllergenBolding::WordList and drops those the user has made
    // since, so the texts should all be set before the dialog is shown.
    declarationName_ = text;
    FillWordList();
    UpdatePreview();
}
QString AllergenStatementDlg::AllergenStatementGE5() const
{
    return Marked(statementGE5_);
}
void AllergenStatementDlg::setAllergenStatementGE5(const QString &text)
{
    statementGE5_ = text;
    FillWordList();
    UpdatePreview();
}
QString AllergenStatementDlg::AllergenStatementLT5() const
{
    return Marked(statementLT5_);
}
void AllergenStatementDlg::setAllergenStatementLT5(const QString &text)
{
    statementLT5_ = text;
    FillWordList();
    UpdatePreview();
}

void AllergenStatementDlg::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void AllergenStatementDlg::FillWordList()
{
    // Setting an item's check state raises itemChanged. Without the flag the preview would be
    // redrawn for every word, over a list only partly filled; the setters refresh it once
    // afterwards instead.
    filling_ = true;
    list_->clear();
    for (const AllergenBolding::WordEntry &entry :
         AllergenBolding::WordList(declarationName_, statementGE5_, statementLT5_)) {
        // Constructing the item with the list as parent appends it and gives the list ownership,
        // so clear deletes it on the next fill.
        auto *item = new QListWidgetItem(entry.word, list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
}

std::vector<AllergenBolding::WordEntry> AllergenStatementDlg::Words() const
{
    // The ticks are held nowhere but in the list widget, so they are read back from its rows, top
    // to bottom.
    std::vector<AllergenBolding::WordEntry> words;
    words.reserve(size_t(list_->count()));
    for (int i = 0; i < list_->count(); ++i)
        words.push_back({list_->item(i)->text(), list_->item(i)->checkState() == Qt::Checked});
    return words;
}

QString AllergenStatementDlg::Marked(const QString &text) const
{
    return AllergenBolding::MarkCheckedWords(text, Words());
}

void AllergenStatementDlg::UpdatePreview()
{
    // The rows are read once and used for all three texts, where three calls to Marked would walk
    // the list three times.
    const std::vector<AllergenBolding::WordEntry> words = Words();
    previewText_ = AllergenBolding::PreviewText(AllergenBolding::MarkCheckedWords(declarationName_, words),
                                                AllergenBolding::MarkCheckedWords(statementGE5_, words),
                                                AllergenBolding::MarkCheckedWords(statementLT5_, words));
    printer_->setIsScreenView(true);
    printer_->PrintText(previewText_);
}
