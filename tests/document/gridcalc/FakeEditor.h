// The editor as the food-items grid sees it, for grids a test drives without
// the document editor: the document control, its database, and the overrides
// panes it shows.
#pragma once

#include "document/gridcalc/GridHosts.h"

#include <QList>

namespace GridCalcTest {

class FakeEditor : public DocumentEditorHost {
public:
    DocumentControl *DocControl() const override { return doc; }
    DBCC *DB() const override { return db; }
    bool IsLoading() const override { return loading; }
    QList<OverridesPane *> OverridesPanes() const override { return panes; }

    DocumentControl *doc = nullptr;
    DBCC *db = nullptr;
    bool loading = false;
    QList<OverridesPane *> panes;
};

} // namespace GridCalcTest
