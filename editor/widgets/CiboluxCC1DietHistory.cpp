// The dietary-history interview's host: while the document's IsShowTIVEN is
// True and the program runs with "-tiven", the editor lays its interview wizard
// over the food items, builds the wizard's meal pages for each document it
// opens, and writes the wizard's answers once the document itself is saved (the
// answers need the document's id). A database without the checklist table
// shows no wizard.
#include "editor/widgets/CiboluxCC1.h"

#include "common/MessageBoxes.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "interview/dietaryhistory/DietHistoryTables.h"
#include "interview/dietaryhistory/widgets/TIVENMealsWizard.h"
#include "session/DBClass.h"

#include <QApplication>
#include <QEvent>

#include <functional>

namespace {

const QString kDietHistoryHostModule = QStringLiteral("CiboluxCC1");
constexpr int32_t kProcDietHistoryWizard = 191060;

// Calls back whenever the food items are shown, hidden, moved or resized.
class DietHistoryGridWatcher : public QObject {
public:
    DietHistoryGridWatcher(QObject *parent, std::function<void()> changed) : QObject(parent), changed_(std::move(changed))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            changed_();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> changed_;
};

QString NoChecklistMessage()
{
    return QStringLiteral("The diet history interview cannot be shown: this database has no diet history checklist "
                          "(the table DocChecklistNodesC is missing).");
}

} // namespace

void CiboluxCC1::buildDietHistoryWizard()
{
    dietHistoryWizard_ = new TIVENMealsWizard(this);
    dietHistoryWizard_->setObjectName(QStringLiteral("DietHistoryWizard"));
    // Placed as a host form loads it: read now, its first show would drop the
    // document control it was given.
    dietHistoryWizard_->LoadProperties(PropertyBag());
    dietHistoryWizard_->hide();
    // The wizard stands wherever the food items stand.
    foodItemsGrid_->installEventFilter(new DietHistoryGridWatcher(this, [this] {
        Guard(QStringLiteral("FoodItemsGrid_Resize"), [this] { placeDietHistoryWizard(); });
    }));
}

void CiboluxCC1::ShowDietHistoryWizard()
{
    foodItemsGrid_->ShowDietHistoryWizard();
    applyIsShowTIVEN(true);
}

void CiboluxCC1::setIsShowTIVEN(bool value)
{
    applyIsShowTIVEN(value);
    setDirty(true);
}

void CiboluxCC1::applyIsShowTIVEN(bool value)
{
    const std::shared_ptr<DocumentClass> document = doc_->Doc();
    if (!document)
        throw CxError(CxErr::ObjectNotSet);
    document->setIsShowTIVEN(value);
    syncDietHistoryWizard(true);
    Resize();
    setView(PaneFoodItems);
}

void CiboluxCC1::syncDietHistoryWizard(bool announce)
{
    const std::shared_ptr<DocumentClass> document = doc_->Doc();
    const bool asked = MainModule::TivenLayoutMode && document && document->IsShowTIVEN();
    dietHistoryWizardWanted_ = false;
    if (asked) {
        DBClass *session = document->db2();
        if (!session || !DietHistoryTables::HasChecklistNodes(*session)) {
            if (announce)
                GlobalX::WarningBox(NoChecklistMessage());
        } else {
            DebugMod::RunWithHandler(kProcDietHistoryWizard, kDietHistoryHostModule,
                                     QStringLiteral("ShowDietHistoryWizard"), [&] {
                                         // Built once per document: a second show keeps the answers given.
                                         if (dietHistoryDocument_.data() != document.get()) {
                                             dietHistoryDocument_ = nullptr;
                                             if (dietHistoryWizard_->Doc())
                                                 dietHistoryWizard_->Update(doc_, false, false);
                                             else
                                                 dietHistoryWizard_->Init(doc_);
                                             dietHistoryDocument_ = document.get();
                                         }
                                         dietHistoryWizardWanted_ = true;
                                     });
        }
    }
    placeDietHistoryWizard();
}

void CiboluxCC1::placeDietHistoryWizard()
{
    const bool shown = dietHistoryWizardWanted_ && !foodItemsGrid_->isHidden();
    if (!shown) {
        dietHistoryWizard_->hide();
        return;
    }
    const bool wasHidden = dietHistoryWizard_->isHidden();
    dietHistoryWizard_->setGeometry(foodItemsGrid_->geometry());
    dietHistoryWizard_->show();
    dietHistoryWizard_->raise();
    // The keys go to the interview, not to the grid beneath it.
    if (wasHidden && foodItemsGrid_->isAncestorOf(QApplication::focusWidget()))
        dietHistoryWizard_->setFocus();
}

void CiboluxCC1::saveDietHistoryAnswers()
{
    if (!dietHistoryWizardWanted_ || dietHistoryDocument_.data() != doc_->Doc().get())
        return;
    dietHistoryWizard_->Update(doc_, true, true);
    dietHistoryWizard_->Save();
}
