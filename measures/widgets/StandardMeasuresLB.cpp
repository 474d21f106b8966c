// The standard measures list over the session's Measures object, loaded on
// first use for the session it is given. The ticks live in the list until
// SaveChanges, so a Refresh puts back what the database holds.
#include "measures/widgets/StandardMeasuresLB.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "datasources/services/Measures.h"
#include "measures/StandardMeasureItems.h"
#include "session/DBClass.h"

#include <QListWidget>

namespace {
// Fills a checkable list from the units of one session and copies the ticks back into those units
// on saving. Each list item carries the position of its unit, which ties the list to the Measures
// object in both directions. Without a session the list stays empty and disabled, and saving does
// nothing.
constexpr int32_t kProcSaveChanges = 2810701;
}

StandardMeasuresLB::StandardMeasuresLB(QWidget *parent) : UserControl(QStringLiteral("StandardMeasuresLB"), parent)
{
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Measures"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Integer division drops the remainder: 2850 / 15 gives 190, while 96 / 15 gives 6.
    resize(2850 / 15, 1410 / 15);
    list_->setGeometry(96 / 15, 144 / 15, 888 / 15, 1110 / 15);
    // Ticking a box with the mouse can raise both itemChanged and itemClicked, so one action may
    // emit Click twice.
    connect(list_, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            emit Click();
    });
    connect(list_, &QListWidget::itemClicked, this, [this] {
        if (!filling_)
            emit Click();
    });
}

// Defined here because unique_ptr needs the complete Measures type to delete it, and the header
// only declares it.
StandardMeasuresLB::~StandardMeasuresLB() = default;

void StandardMeasuresLB::setDB(DBClass *session)
{
    // The same session keeps its loaded units; another one drops them, so the Refresh below loads
    // afresh.
    if (session != db_)
        measures_.reset();
    db_ = session;
    Refresh();
}

Measures &StandardMeasuresLB::measures()
{
    if (!measures_) {
        auto loaded = std::make_unique<Measures>();
        if (db_)
            loaded->Init(*db_);
        // Stored only after Init has returned: if it throws, measures_ stays null and the next
        // call tries again.
        measures_ = std::move(loaded);
    }
    return *measures_;
}

void StandardMeasuresLB::Refresh()
{
    // The items already belong to the list while they are set up, so each change raises
    // itemChanged. The flag keeps that from reaching the host as Click, and the catch clears it so
    // that a failed fill does not silence later ticks.
    filling_ = true;
    try {
        list_->clear();
        if (db_) {
            for (const StandardMeasureItems::Item &entry : StandardMeasureItems::Items(measures().Units())) {
                auto *item = new QListWidgetItem(entry.text, list_);
                // Saving and name lookup find the unit by this stored position, not by the list
                // row.
                item->setData(Qt::UserRole, int(entry.position));
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
            }
        }
    } catch (...) {
        filling_ = false;
        throw;
    }
    filling_ = false;
    list_->setEnabled(db_ && db_->AccessVersion() > 3);
    list_->setCurrentRow(-1);
}

void StandardMeasuresLB::SaveChanges()
{
    DebugMod::RunWithHandler(kProcSaveChanges, QStringLiteral("StandardMeasuresLB"), QStringLiteral("SaveChanges"),
                             [&] {
                                 if (!db_)
                                     return;
                                 Measures &units = measures();
                                 for (int i = 0; i < list_->count(); ++i) {
                                     const QListWidgetItem *item = list_->item(i);
                                     units.setIsenabled(int16_t(item->data(Qt::UserRole).toInt()),
                                                        item->checkState() == Qt::Checked);
                                 }
                                 units.SaveChanges(*db_);
                             });
}

QString StandardMeasuresLB::ItemMeasureName(int index) const
{
    // Also covers index -1, which is the current row after Refresh.
    if (!measures_ || index < 0 || index >= list_->count())
        return {};
    return measures_->FullName(int16_t(list_->item(index)->data(Qt::UserRole).toInt()));
}

void StandardMeasuresLB::Layout()
{
    list_->setGeometry(contentsRect());
}
