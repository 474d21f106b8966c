// The person details pane.
#include "analysis/widgets/PersonInfo.h"

PersonInfo::PersonInfo(QWidget *parent) : QWidget(parent) {}

PersonInfo::~PersonInfo() = default;

void PersonInfo::Update(DocumentControl *doc, bool save, bool force)
{
    (void)doc;
    (void)save;
    (void)force;
    dirty_ = false;
}

QString PersonInfo::PersonDetails() { return QString(); }
