// The editor's overrides pane over a stored recipe of the program database made
// by code (every catalogue nutrient enabled): the recipe opened, the Overrides
// tab shown, and helpers that find a nutrient's row and type into its cells as
// the user does.
#pragma once

#include "EditorFixture.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"
#include "overrides/NutrientTree.h"
#include "overrides/widgets/Overrides.h"
#include "pickers/widgets/GetFoodDlg.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QTest>

namespace OverridesPaneTest {

using NutrientTree::ColDefault;
using NutrientTree::ColName;
using NutrientTree::ColNote;
using NutrientTree::ColOverride;
using NutrientTree::ColResult;

constexpr int32_t kRecipe = 9301;

// A picker that answers what the test says and remembers how it was asked.
class ScriptedPicker : public FoodPicker {
public:
    QString GetFoodID(DBCC *db, const QString &caption, const QString &key, const QString &filter,
                      int32_t excludedDocId) override
    {
        ++calls;
        lastDb = db;
        lastCaption = caption;
        lastKey = key;
        lastFilter = filter;
        lastExcluded = excludedDocId;
        return answer;
    }
    QString answer;
    int calls = 0;
    DBCC *lastDb = nullptr;
    QString lastCaption, lastKey, lastFilter;
    int32_t lastExcluded = -2;
};

class OverridesTab : public EditorTest::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        picker = std::make_shared<ScriptedPicker>();
        SetFoodPicker(picker);
        form.show();
        EnableForTheDatabase();
        AddStored(kRecipe, storedRows());
        Reread();
        Open(kRecipe);
        if (HasFatalFailure())
            return;
        editor->setView(CiboluxCC1::PaneOverrides);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        SetFoodPicker(nullptr);
        Overrides::SetMenuRunner(nullptr);
        EditorFixture::TearDown();
    }
    virtual QVector<CalcTest::Row> storedRows() const { return {}; }

    // Every nutrient the user may edit is in use for the database, as in a
    // database made from the standard template.
    void EnableForTheDatabase()
    {
        const std::shared_ptr<::Nutrients> catalogue = control->Nutrients();
        for (int16_t i = 0; i < catalogue->count(); ++i) {
            const NutrientRef n = catalogue->items(i);
            n->IsEnabledForDB = n->CanBeEnabled && n->IsEnabledForEdit;
        }
        catalogue->BuildEnabledTable();
        catalogue->ResetCategorySet();
    }

    Overrides *pane() const { return editor->OverridesGrid(); }
    GridView *grid() const { return pane()->grid(); }
    GridModel *cells() const { return grid()->Model(); }

    // The grid row of a nutrient id, -1 when it has none.
    int32_t RowOf(int32_t id) const
    {
        for (int32_t r = 1; r < cells()->Rows(); ++r) {
            const Variant data = cells()->RowData(r);
            if (data.IsNumeric() && data.ToInt32() == id)
                return r;
        }
        return -1;
    }
    int32_t FirstCategoryRow() const
    {
        for (int32_t r = 1; r < cells()->Rows(); ++r)
            if (cells()->RowData(r).ToInt32() == -1)
                return r;
        return -1;
    }
    // The first catalogue nutrient of a data type, -1 when there is none.
    int32_t FirstOfType(int32_t dataType) const
    {
        const std::shared_ptr<::Nutrients> catalogue = control->Nutrients();
        for (int16_t i = 0; i < catalogue->count(); ++i)
            if (catalogue->items(i)->DataType == dataType)
                return catalogue->items(i)->id;
        return -1;
    }
    // Makes a cell current with a click, as the user does.
    void ClickCell(int32_t row, int32_t col)
    {
        grid()->ShowCell(row, col);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->CellRectPixels(row, col).center());
        QCoreApplication::processEvents();
    }
    // Types the text into the current cell and ends with the key.
    void Type(const QString &text, Qt::Key end = Qt::Key_Return)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        if (end != Qt::Key_unknown)
            QTest::keyClick(QApplication::focusWidget(), end);
        QCoreApplication::processEvents();
    }

    std::shared_ptr<ScriptedPicker> picker;
};

} // namespace OverridesPaneTest
