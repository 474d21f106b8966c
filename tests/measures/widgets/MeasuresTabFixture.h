// The measures tab as the document editor hosts it, over the editor fixture's
// database: stored documents with measures, the tab shown, its grid's cells,
// the beep and the popup menus caught, message boxes recorded.
#pragma once

#include "tests/editor/widgets/EditorFixture.h"

#include "common/MessageBoxes.h"
#include "document/DocumentStoreService.h"
#include "session/DocumentStore.h"
#include "measures/widgets/MeasuresDefinitionGrid.h"
#include "ui/grid/widgets/GridView.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace MeasuresTest {

struct StoredMeasure {
    QString name;
    Variant weight;
    QString description = {};
};

class MeasuresTabFixture : public EditorTest::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        MeasuresDefinitionGrid::SetBeepForTests([this] { ++beeps; });
        MeasuresDefinitionGrid::SetMenuRunnerForTests([this](QMenu &menu, const QPoint &) {
            shownMenus << &menu;
            if (menuChoice)
                menuChoice(menu);
        });
        InstallDocumentStore();
        previousPresenter_ = GlobalX::SetMessagePresenter([this](const GlobalX::ComposedMessage &box) {
            messages << box.text;
            return box.DefaultResult();
        });
    }

    void TearDown() override
    {
        MeasuresDefinitionGrid::SetBeepForTests(nullptr);
        MeasuresDefinitionGrid::SetMenuRunnerForTests(nullptr);
        SetDocumentStore(nullptr);
        GlobalX::SetMessagePresenter(previousPresenter_);
        EditorFixture::TearDown();
    }

    // A stored recipe with the measures and Documents columns.
    void AddWithMeasures(int32_t id, const QVector<StoredMeasure> &measures, QHash<QString, Variant> fields = {})
    {
        AddStored(id, {}, 1, std::move(fields));
        for (const StoredMeasure &m : measures)
            database.Execute(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight, Description) "
                                            "VALUES (?,?,?,?)"),
                             {Variant(id), Variant(m.name), m.weight,
                              m.description.isEmpty() ? Variant::Null() : Variant(m.description)});
        Reread();
    }

    // Opens the document and shows its measures tab.
    void OpenTab(int32_t id, bool isnew = false)
    {
        Open(id, isnew);
        form.show();
        editor->setView(CiboluxCC1::PaneMeasures);
        tab()->show();
        tab()->resize(880, 520);
        QApplication::processEvents();
    }

    MeasuresDefinitionGrid *tab() const { return editor->MeasuresCC(); }
    GridView *grid() const { return tab()->Grid(); }
    GridModel &cells() const { return *grid()->Model(); }
    QString cell(int32_t row, int32_t col) const { return cells().TextMatrix(row, col); }
    int16_t check(int32_t row) const { return cells().CellChecked(row, 0); }
    void current(int32_t row, int32_t col) { cells().Select(row, col, row, col); }

    // The names, with the hidden mark, of a "Measures" value.
    static QStringList namesOf(const Variant &measures)
    {
        QStringList names;
        const VariantArray &list = measures.Array().At(1).Array();
        for (int32_t i = 1; i <= list.UBound(); ++i)
            names << list.At(i).ToString();
        return names;
    }
    QStringList shownMessages() const { return messages; }

    int beeps = 0;
    QList<QMenu *> shownMenus;
    std::function<void(QMenu &)> menuChoice;
    // The texts of the message boxes shown, oldest first.
    QStringList messages;

private:
    GlobalX::MessagePresenter previousPresenter_;
};

} // namespace MeasuresTest
