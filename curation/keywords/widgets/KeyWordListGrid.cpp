#include "curation/keywords/widgets/KeyWordListGrid.h"

KeyWordListGrid::KeyWordListGrid(QWidget *parent) : UserControl(QStringLiteral("KeyWordListGrid"), parent) {}

KeyWordListGrid::~KeyWordListGrid() = default;

void KeyWordListGrid::SetDB(::DBClass *session)
{
    session_ = session;
}

void KeyWordListGrid::SetBaseKeyWord(const QString &keyword)
{
    baseKeyWord_ = keyword;
}
