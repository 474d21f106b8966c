// What the document's analysis is based on: the "Base analysis on:" list, its
// "..." button and the food picker behind it, foods dropped on the list, and
// the final-moisture box. Every choice is written to the document at once.
#include "overrides/widgets/Overrides.h"
#include "overrides/widgets/CalcMethodsBox.h"

#include "common/MessageBoxes.h"
#include "common/OLEDragDropObject.h"
#include "common/TextConversions.h"
#include "dbcontrol/DBCC.h"
#include "document/widgets/DocumentControl.h"
#include "overrides/BaseOn.h"
#include "overrides/widgets/PaneUnits.h"
#include "pickers/widgets/GetFoodDlg.h"
#include "ui/controls/DragPayloadMime.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>

namespace {

// Turns a choice in the document-wide list into two stored properties, the calculation method and
// the key of the mapped food, and then recalculates. A food from the picker or from a drop reaches
// the document through applyMappedFood, while calcMethodsClick stores the other methods directly.
// The paths that store something ask DocControl for the document first and give up when there is
// none. The moisture box follows the same order: store the value, then recalculate.
const QString kCalcMethod = QStringLiteral("CalcMethod");
const QString kMapToId = QStringLiteral("MapToID");

} // namespace

QString Overrides::MappedEntryText(const QString &key)
{
    return BaseOn::MappedEntryText(key, DocDBClass(), true);
}

void Overrides::fillCalcMethods()
{
    // Clearing and refilling moves the current index, and without the blocker each move would be
    // signalled like a choice by the user.
    const QSignalBlocker blocker(calcMethods_);
    calcMethods_->clear();
    for (const BaseOn::MethodEntry &entry : BaseOn::DocumentEntries())
        calcMethods_->addItem(entry.text, entry.value);
    // An empty combo box makes its first added item current by itself, so the selection is taken
    // back to none.
    calcMethods_->setCurrentIndex(-1);
}

void Overrides::showCalcMethod(int16_t method, const QString &key)
{
    ShowCalcMethodIn(calcMethods_, method, key, [&] { return MappedEntryText(key); });
}

void Overrides::calcMethodsClick()
{
    DocumentControl *doc = DocControl();
    if (!doc)
        return;
    const int index = calcMethods_->currentIndex();
    if (index >= 0) {
        const int value = calcMethods_->itemData(index).toInt();
        if (value == BaseOn::OtherItemValue) {
            browseFoods();
            const int now = calcMethods_->currentIndex();
            // When the picker closes without a food, the list still stands on the entry that
            // opened it. The stored method and key are shown again, so the list does not claim a
            // choice the document never received.
            if (now >= 0 && calcMethods_->itemData(now).toInt() == BaseOn::OtherItemValue)
                showCalcMethod(GlobalX::IntegerOrDefault(doc->DataProperty(kCalcMethod), 0),
                               GlobalX::NullToText(doc->DataProperty(kMapToId)));
        } else {
            doc->setDataProperty(kCalcMethod, Variant(int16_t(BaseOn::MethodOfEntry(value))));
        }
    }
    Arrange();
    doc->setDirty(true);
    RecalcBoundGrids();
}

QString Overrides::pickFood(const QString &filter, const QString &caption)
{
    DocumentControl *doc = DocControl();
    DBCC *db = doc ? dynamic_cast<DBCC *>(doc->DB()) : nullptr;
    if (!db) {
        GlobalX::ErrorBox(QStringLiteral("No open database."));
        // The empty key reads as "nothing picked" in browseFoods, so a missing database and a
        // cancelled picker both leave the document's mapping alone.
        return QString();
    }
    return InstalledFoodPicker().GetFoodID(db, caption, QStringLiteral("Default"), filter,
                                           BaseOn::ExcludedDocument(doc->isnew(), doc->docid()));
}

void Overrides::browseFoods()
{
    if (!DocControl())
        return;
    const int index = calcMethods_->currentIndex();
    const QString filter = index >= 0 ? BaseOn::PickerFilter(calcMethods_->itemText(index),
                                                              calcMethods_->itemData(index).toInt())
                                      : QString();
    const QString key = pickFood(filter, QStringLiteral("Select Food/Recipe"));
    if (!key.isEmpty())
        applyMappedFood(key);
}

void Overrides::applyMappedFood(const QString &key)
{
    DocumentControl *doc = DocControl();
    if (!doc)
        return;
    showCalcMethod(BaseOn::OtherItemValue, key);
    doc->setDataProperty(kMapToId, Variant(key));
    // A mapped food is stored as method 1, although the list shows it through OtherItemValue. Key
    // and method are both in place before RecalcBoundGrids runs, so no recalculation sees one
    // without the other.
    doc->setDataProperty(kCalcMethod, Variant(int16_t(1)));
    doc->setDirty(true);
    RecalcBoundGrids();
}

bool Overrides::AcceptsDrop(const QMimeData *data) const
{
    OLEDragDropObject payload;
    const bool hasFormat = PaneUnits::ReadPayload(data, payload);
    return BaseOn::DragEffect(hasFormat, hasFormat && payload.IsValid(), hasFormat ? payload.count() : 0, 1) != 0;
}

void Overrides::DropOnCalcMethods(const QMimeData *data, bool rightButton)
{
    if (!DocControl())
        return;
    OLEDragDropObject payload;
    // Entries are numbered from 1 and only entry 1 is used: a payload of three foods maps one.
    if (!PaneUnits::ReadPayload(data, payload) || !payload.IsValid() || payload.count() < 1)
        return;
    const QString key = payload.id(1);
    if (key.isEmpty())
        return;
    // Each drop decides afresh: a menu closed without a choice applies nothing.
    bool apply = !rightButton;
    if (rightButton) {
        const QAction *chosen = RunMenu(*dragDropMenu_);
        apply = chosen && chosen->objectName() == QStringLiteral("CopyCmd");
    }
    if (apply)
        applyMappedFood(key);
}

// ---- Final moisture

void Overrides::moistureChanged()
{
    DocumentControl *doc = DocControl();
    if (!doc)
        return;
    doc->setDataProperty(QStringLiteral("Moisture"), Variant(float(OverrideValues::MoistureFromBox(moistureTB_->text()))));
    set_.setDirty(true);
    // The new moisture is already in the document here, and listeners to Changed are told only
    // after the recalculation.
    RecalcBoundGrids();
    emit Changed();
}
