// The Edit Nutrient Profile dialog over its check list: the list widget shows
// the check list's entries and hands each tick back to it, so a heading's tick
// reaches its nutrients and nothing is written before OK.
#include "analysis/widgets/EditSummaryDlg.h"

#include "analysis/widgets/DisableDialog.h"

#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/DialogPreparation.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace {

const QString kModule = QStringLiteral("EditSummaryDlg");

// The form was drawn in twips, 15 to a pixel.
constexpr int px(int twips) { return twips / 15; }
QRect pxRect(int left, int top, int width, int height) { return QRect(px(left), px(top), px(width), px(height)); }

template <class Body>
void handler(const char *procedure, Body &&body)
{
    DebugMod::RunEntryPoint(-1, kModule, QString::fromLatin1(procedure), std::forward<Body>(body));
}

} // namespace

EditSummaryDlg::EditSummaryDlg(QWidget *owner) : QDialog(owner ? owner->window() : nullptr)
{
    setObjectName(QStringLiteral("EditSummaryDlg"));
    setWindowTitle(QStringLiteral("Edit Nutrient Profile"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(px(9315), px(6915));

    label1_ = new QLabel(QStringLiteral("Nutrients/Components to include in the Nutrient Profile analysis:"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->move(px(135), px(135));
    label1_->adjustSize();

    nutrients_ = new QListWidget(this);
    nutrients_->setObjectName(QStringLiteral("Nutrients"));
    nutrients_->setGeometry(pxRect(90, 450, 9105, 5685));
    // Entries run down the first column and on into the next, as in a
    // multi-column list box; more than three columns scroll sideways.
    nutrients_->setFlow(QListView::TopToBottom);
    nutrients_->setWrapping(true);
    nutrients_->setResizeMode(QListView::Adjust);
    nutrients_->setUniformItemSizes(true);
    nutrients_->setSelectionMode(QAbstractItemView::SingleSelection);
    nutrients_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitColumns();

    includeAll_ = new QCheckBox(QStringLiteral("Include All Nutrients"), this);
    includeAll_->setObjectName(QStringLiteral("IncludeAll"));
    includeAll_->setGeometry(pxRect(135, 6570, 2895, 285));

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setGeometry(pxRect(6750, 6480, 1215, 330));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    cancelButton_->setGeometry(pxRect(8010, 6480, 1215, 330));
    cancelButton_->setAutoDefault(false);

    connect(nutrients_, &QListWidget::itemChanged, this, &EditSummaryDlg::Nutrients_ItemCheck);
    connect(includeAll_, &QCheckBox::clicked, this, &EditSummaryDlg::IncludeAll_Click);
    connect(okButton_, &QPushButton::clicked, this, &EditSummaryDlg::OKButton_Click);
    connect(cancelButton_, &QPushButton::clicked, this, &EditSummaryDlg::CancelButton_Click);
    Form_Load();
}

EditSummaryDlg::~EditSummaryDlg() = default;

void EditSummaryDlg::Form_Load()
{
    handler("Form_Load", [this] { GlobalX::PrepareDialog(this); });
}

void EditSummaryDlg::fitColumns()
{
    const int width = (nutrients_->width() - 2 * nutrients_->frameWidth()) / 3;
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, nutrients_);
    const int height = std::max(nutrients_->fontMetrics().height(), indicator) + 2;
    nutrients_->setGridSize(QSize(width, height));
}

void EditSummaryDlg::Edit(const NutrientsRef &nutrients)
{
    collection_ = nutrients;
    if (!collection_) {
        GlobalX::ShowError(QStringLiteral("Error 9898"));
        return;
    }
    checklist_ = NutrientProfile::ProfileChecklist(*collection_);
    showingTicks_ = true;
    nutrients_->clear();
    for (const NutrientProfile::ProfileChecklist::Entry &entry : checklist_.Entries()) {
        auto *item = new QListWidgetItem(entry.text, nutrients_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setData(Qt::UserRole, entry.value);
        item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
    }
    showingTicks_ = false;
    if (nutrients_->count() > 0)
        nutrients_->setCurrentRow(0);
    exec();
}

void EditSummaryDlg::showTicks()
{
    showingTicks_ = true;
    const auto &entries = checklist_.Entries();
    for (int32_t index = 0; index < checklist_.Count() && index < nutrients_->count(); ++index) {
        const Qt::CheckState state = entries[size_t(index)].ticked ? Qt::Checked : Qt::Unchecked;
        if (nutrients_->item(index)->checkState() != state)
            nutrients_->item(index)->setCheckState(state);
    }
    showingTicks_ = false;
}

void EditSummaryDlg::Nutrients_ItemCheck(QListWidgetItem *item)
{
    if (showingTicks_)
        return;
    handler("Nutrients_ItemCheck", [this, item] {
        const int32_t index = nutrients_->row(item);
        if (index < 0 || index >= checklist_.Count())
            return;
        const bool ticked = item->checkState() == Qt::Checked;
        // Other changes of the item (its text, its selection) are no tick.
        if (checklist_.Entries()[size_t(index)].ticked == ticked)
            return;
        checklist_.SetTicked(index, ticked);
        showTicks();
        // The entry ticked becomes the current one, as a click on its text makes it.
        nutrients_->setCurrentRow(index);
    });
}

void EditSummaryDlg::IncludeAll_Click()
{
    handler("IncludeAll_Click", [this] {
        const int current = nutrients_->currentRow();
        checklist_.IncludeAll(includeAll_->isChecked());
        showTicks();
        if (current >= 0)
            nutrients_->setCurrentRow(current);
    });
}

void EditSummaryDlg::OKButton_Click()
{
    handler("OKButton_Click", [this] {
        if (collection_)
            checklist_.Apply(*collection_);
        collection_.reset();
        accept();
    });
}

void EditSummaryDlg::CancelButton_Click()
{
    handler("CancelButton_Click", [this] { reject(); });
}

void EditSummaryDlg::reject()
{
    collection_.reset();
    QDialog::reject();
}

void EditSummaryDlg::DisableUI() { DisableDialog(*this); }
