// The nutrient chooser: a list of full names with OK and Cancel; OK stays off
// until a nutrient is picked, so a choice always names a listed nutrient.
#include "ui/controls/SelectNutrientDlg.h"

#include "common/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

SelectNutrientDlg::SelectNutrientDlg(QWidget *owner) : QDialog(owner ? owner->window() : nullptr)
{
    setObjectName(QStringLiteral("SelectNutrientDlg"));
    setWindowTitle(QStringLiteral("Select Nutrient"));
    setModal(true);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("NutrientList"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(360, 420);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemSelectionChanged, this,
            [this] { ok_->setEnabled(!list_->selectedItems().isEmpty()); });
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void SelectNutrientDlg::SelectNutrient(const NutrientsRef &nutrients, bool excludeRatios)
{
    cancelled_ = true;
    if (!nutrients) {
        GlobalX::ErrorBox(QStringLiteral("Error 9898"));
        return;
    }
    list_->clear();
    if (excludeRatios) {
        for (int16_t i = 0; i < nutrients->count(); ++i) {
            const NutrientRef n = nutrients->items(i);
            if (!n->IsEnabledForView || !n->IsEnabledForDB || n->IsEnergyRatio || n->IsPMSFatRatio)
                continue;
            auto *row = new QListWidgetItem(n->FullName, list_);
            row->setData(Qt::UserRole, n->id);
        }
    }
    cancelled_ = exec() != QDialog::Accepted;
}

int32_t SelectNutrientDlg::NutId() const
{
    const QList<QListWidgetItem *> chosen = list_->selectedItems();
    return chosen.isEmpty() ? 0 : chosen.first()->data(Qt::UserRole).toInt();
}
