// The panel nutrient list keeps no loading flag: its own fill ticks rows one
// by one and each tick rewrites the document's panel list, so after a fill the
// document holds exactly the ticked rows, mandatory ones and all.
#include "labelediting/widgets/LabelNutrientsLB.h"

#include "common/widgets/ControlHelpers.h"
#include "document/DocumentClass.h"
#include "labelediting/LabelCheckLists.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"

#include <QEvent>
#include <QListWidget>

namespace {
// Keeps a check list and the document's panel list in step. Init stores the document and its
// catalogue, and FillList builds the rows. A tick, whether set by the user, the fill or the reset,
// comes back through the list's itemChanged signal, which records it with setTick and hands the
// row to Nutrients_ItemCheck. That method restores a mandatory tick, rewrites the document's whole
// list and emits ItemChack. Selecting or clicking a row takes the same path through
// Nutrients_Click.
constexpr int NutrientIdRole = Qt::UserRole;
// Holds the tick state last handled for the row, so that itemChanged can tell a real tick from
// another change to the item.
constexpr int NutrientLastTickRole = Qt::UserRole + 1;
} // namespace

LabelNutrientsLB::LabelNutrientsLB(QWidget *parent) : UserControl(QStringLiteral("LabelNutrientsLB"), parent)
{
    setObjectName(QStringLiteral("LabelNutrientsLB"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Nutrients"));
    list_->setUniformItemSizes(true);
    // Mouse presses arrive at the viewport, not at the list widget, so the filter has to sit
    // there.
    list_->viewport()->installEventFilter(this);
    connect(list_, &QListWidget::itemChanged, this, &LabelNutrientsLB::itemChanged);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int) { Nutrients_Click(); });
    // A click on a new row is already handled by currentRowChanged, so only a click on the row
    // that was current before the press is handled here. With row 2 current, a click on row 5
    // compares 2 with 5 and does nothing more; a second click on row 5 compares 5 with 5 and runs
    // the handling.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem *) {
        if (rowAtPress_ == list_->currentRow())
            Nutrients_Click();
        // currentRow() is never below -1, so -2 matches no row until the next press.
        rowAtPress_ = -2;
    });
}

void LabelNutrientsLB::Init(const std::shared_ptr<DocumentClass> &document)
{
    document_ = document;
    catalogue_ = document && document->db2() ? document->db2()->Nutrients() : nullptr;
    FillList();
}

void LabelNutrientsLB::FillList()
{
    list_->clear();
    if (!document_)
        return;
    // Taken once before the loop, because each tick below already writes a new, still partial list
    // to the document.
    const DocumentClass::NutListPtr resolved = document_->NutLabelDefs2();
    if (!catalogue_)
        return;
    for (const LabelNutrientRow &row : LabelNutrientOutline(*catalogue_)) {
        auto *item = new QListWidgetItem(row.Text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The item is not in the list yet, so these settings raise no itemChanged; the tick after
        // addItem does.
        item->setCheckState(Qt::Unchecked);
        item->setData(NutrientIdRole, row.NutId);
        item->setData(NutrientLastTickRole, false);
        list_->addItem(item);
        if (resolved && resolved->Exists(row.NutId))
            item->setCheckState(Qt::Checked);
    }
    list_->setCurrentRow(-1);
}

// Only rows whose state differs are touched, and each change writes the document through
// itemChanged. Without a catalogue no row counts as mandatory, so all are unticked.
void LabelNutrientsLB::ResetToMandatoryNutrients()
{
    for (int i = 0; i < list_->count(); ++i) {
        const int32_t id = list_->item(i)->data(NutrientIdRole).toInt();
        const bool mandatory = catalogue_ && catalogue_->Exists2(id) && catalogue_->Item2(id)->IsMandatoryNutrient;
        if ((list_->item(i)->checkState() == Qt::Checked) != mandatory)
            list_->item(i)->setCheckState(mandatory ? Qt::Checked : Qt::Unchecked);
    }
}

void LabelNutrientsLB::itemChanged(QListWidgetItem *item)
{
    const bool ticked = item->checkState() == Qt::Checked;
    // The signal also reports changes of text or other data, which leave the tick equal to the
    // recorded one.
    if (item->data(NutrientLastTickRole).toBool() == ticked)
        return;
    setTick(list_->row(item), ticked);
    const int row = list_->row(item);
    Guard(QStringLiteral("Nutrients_ItemCheck"), [this, row] { Nutrients_ItemCheck(row); });
}

// Sets a row's tick without a second round of check handling.
void LabelNutrientsLB::setTick(int row, bool ticked)
{
    // Blocks only the list widget's own signals; its model still reports the change, so the row is
    // redrawn.
    const QSignalBlocker quiet(list_);
    QListWidgetItem *item = list_->item(row);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    item->setData(NutrientLastTickRole, ticked);
}

void LabelNutrientsLB::Nutrients_ItemCheck(int row)
{
    if (row < 0 || row >= list_->count())
        return;
    const int32_t id = list_->item(row)->data(NutrientIdRole).toInt();
    // An unticked mandatory row is ticked again before the ticks are gathered, so the document
    // never receives a list made without it.
    if (catalogue_ && catalogue_->Exists2(id) && catalogue_->Item2(id)->IsMandatoryNutrient)
        setTick(row, true);
    std::vector<int32_t> ticked;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->checkState() == Qt::Checked)
            ticked.push_back(list_->item(i)->data(NutrientIdRole).toInt());
    if (document_)
        document_->setNutLabelDefs(CheckedNutList(ticked));
    emit ItemChack(row);
}

// Just moving to a row, by mouse or keyboard, therefore rewrites the panel list and emits
// ItemChack. A current row of -1 is ignored.
void LabelNutrientsLB::Nutrients_Click()
{
    const int row = list_->currentRow();
    if (row >= 0)
        Guard(QStringLiteral("Nutrients_ItemCheck"), [this, row] { Nutrients_ItemCheck(row); });
}

void LabelNutrientsLB::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void LabelNutrientsLB::AmbientChanged(const QString &propertyName)
{
    Guard(QStringLiteral("UserControl_AmbientChanged"), [this, &propertyName] {
        if (propertyName.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0)
            FollowContainerFont();
        TakeContainerBackColour();
    });
}

void LabelNutrientsLB::Layout()
{
    list_->setGeometry(0, 0, width(), height());
}

bool LabelNutrientsLB::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress)
        rowAtPress_ = list_->currentRow();
    // The press is only noted, not consumed, so the list still selects and ticks as usual.
    return UserControl::eventFilter(watched, event);
}
