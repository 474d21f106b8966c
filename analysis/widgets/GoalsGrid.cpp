// The goals pane.
#include "analysis/widgets/GoalsGrid.h"

GoalsGrid::GoalsGrid(QWidget *parent) : QWidget(parent) {}

GoalsGrid::~GoalsGrid() = default;

void GoalsGrid::Update(DocumentControl *doc, bool save, bool force)
{
    (void)doc;
    (void)save;
    (void)force;
    dirty_ = false;
}
