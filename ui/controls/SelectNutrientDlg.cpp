// The nutrient chooser: a two-column list of full names with OK and Cancel; OK
// stays off until a nutrient is picked, so a choice always names a listed
// nutrient. The controls sit where the form places them in twips.
#include "ui/controls/SelectNutrientDlg.h"

#include "common/MessageBoxes.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {

// A control and its rectangle in twips, relative to the dialog.
struct Place {
    QWidget *control;
    QRect twips;
};

} // namespace

SelectNutrientDlg::SelectNutrientDlg(QWidget *owner) : QDialog(owner ? owner->window() : nullptr)
{
    setObjectName(QStringLiteral("SelectNutrientDlg"));
    // Names the title bar's parts one by one, which leaves out the minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Select Nutrient"));
    setModal(true);

    label_ = new QLabel(QStringLiteral("Select nutrient or component:"), this);
    label_->setObjectName(QStringLiteral("Label1"));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Nutrients"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Names run down a column and wrap into the next one. Since a full column wraps, the overflow
    // lies to the right, which is why the vertical bar is off and the horizontal one appears as
    // needed.
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OKCmd"));
    ok_->setDefault(true);
    ok_->setEnabled(false);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    // Otherwise Cancel would become the default button when focused, and Enter would stop meaning
    // OK.
    cancel_->setAutoDefault(false);

    GlobalX::PrepareDialog(this);
    label_->adjustSize();
    const Place places[] = {
        {label_, QRect(180, 180, 2085, 195)},
        {list_, QRect(180, 450, 8925, 5910)},
        {ok_, QRect(6615, 6480, 1215, 330)},
        {cancel_, QRect(7920, 6480, 1215, 330)},
    };
    // At 15 twips to the pixel the OK button lands at 441, 432 and measures 81 by 22.
    for (const Place &place : places)
        place.control->setGeometry(GlobalX::TwipsRectInPixels(this, place.twips));
    // The label sizes itself to its text from its place.
    label_->adjustSize();
    setFixedSize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 9270, 6930)).size());

    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Keeps OK in step with the selection, also when a row is deselected.
    connect(list_, &QListWidget::itemSelectionChanged, this,
            [this] { ok_->setEnabled(!list_->selectedItems().isEmpty()); });
    // The double click's first press has already selected the row, so NutId finds it after the
    // accept.
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void SelectNutrientDlg::SelectNutrient(const NutrientsRef &nutrients, bool excludeRatios)
{
    // Set before the check below, so that a call without a collection also reads as cancelled.
    cancelled_ = true;
    if (!nutrients) {
        GlobalX::ErrorBox(QStringLiteral("Error 9898"));
        return;
    }
    setWindowTitle(QStringLiteral("Select Nutrient"));
    // Drops the rows and selection of an earlier use of the same dialog.
    list_->clear();
    if (excludeRatios) {
        for (int16_t i = 0; i < nutrients->count(); ++i) {
            const NutrientRef n = nutrients->items(i);
            // Wider than the tab button's menu: ShowInSummaryView, id 0 and repeated names are not
            // tested here.
            if (!n->IsEnabledForView || !n->IsEnabledForDB || n->IsEnergyRatio || n->IsPMSFatRatio)
                continue;
            // Giving the list as parent appends the row and hands its ownership to the list. The
            // id is kept with the row because the text shown is just the name.
            auto *row = new QListWidgetItem(n->FullName, list_);
            row->setData(Qt::UserRole, n->id);
        }
    }
    // The list has just been refilled and nothing is selected, so OK starts off.
    ok_->setEnabled(!list_->selectedItems().isEmpty());
    fitColumns();
    // exec() blocks until the dialog closes. Escape and the title bar's close button reject it as
    // Cancel does.
    cancelled_ = exec() != QDialog::Accepted;
}

// Reads the list's selection and not cancelled_, so callers ask Cancelled() first, as
// NutrientTabButton::chooseOther does.
int32_t SelectNutrientDlg::NutId() const
{
    const QList<QListWidgetItem *> chosen = list_->selectedItems();
    return chosen.isEmpty() ? 0 : chosen.first()->data(Qt::UserRole).toInt();
}

void SelectNutrientDlg::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void SelectNutrientDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitColumns();
}

void SelectNutrientDlg::fitColumns()
{
    const int rowHeight = list_->fontMetrics().height() + 2;
    // The inner width from the frame, as the viewport is only laid out on show.
    const int width = list_->contentsRect().width() / 2;
    // Halving rounds down so that two columns fit: an inner width of 593 gives 296 each, 592
    // together. The minimum of 1 matters because an empty grid size would switch the grid off.
    list_->setGridSize(QSize(qMax(1, width), rowHeight));
}
