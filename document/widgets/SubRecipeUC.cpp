// The sub-recipe pane: its two controls, the binding of the grid to the
// document and the opening of a recipe with the grid held still.
#include "document/widgets/SubRecipeUC.h"

#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "document/widgets/SubRecipeGrid.h"

SubRecipeUC::SubRecipeUC(QWidget *parent) : QWidget(parent)
{
    doc_ = new DocumentControl(this);
    doc_->setObjectName(QStringLiteral("Doc"));
    grid_ = NewSubRecipeGrid(this);
    QWidget *grid = grid_->GridWidget();
    grid->setObjectName(QStringLiteral("FoodItemsGrid"));
    grid->setProperty("Tag", QStringLiteral("PAGE"));
    grid->setProperty("DataSource", QStringLiteral("doc"));
    grid->hide();
}

void SubRecipeUC::Init(DBCC &db)
{
    db_ = &db;
    doc_->SetDB(&db);
    registerGrid();
}

bool SubRecipeUC::OpenDoc(int32_t docid, bool isnew)
{
    const bool exists = db_ && db_->DBClass() && db_->DocExists(docid);
    WER::ReportAssert(exists, QStringLiteral("SubRecipeUC.OpenDoc"));
    if (!exists)
        return false;
    bool opened = false;
    doc_->OpenDoc(docid, isnew, opened);
    // The document control hosts a new document for every open; the grid stays
    // the one its document calculates through.
    registerGrid();
    grid_->CancelRefresh();
    if (opened) {
        grid_->CancelRefresh();
        grid_->SetIsModifyDesign(false);
        grid_->CancelRefresh();
        grid_->SetStyle(0);
    }
    return opened;
}

void SubRecipeUC::registerGrid()
{
    if (const std::shared_ptr<DocumentClass> doc = doc_->Doc())
        doc->setFoodItems(grid_);
}
