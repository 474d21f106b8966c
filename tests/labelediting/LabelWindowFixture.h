// The label window's pane and window over the editor of a form that stands for
// the main window: the editor fixture's database made by code with a saved
// recipe of flour and milk, a fake printer catalogue, the beep recorded, and
// the timers fired by the test rather than waited for.
#pragma once

#include "tests/editor/widgets/EditorFixture.h"
#include "tests/reports/ReportFakes.h"

#include "labelediting/widgets/EditLabelsUserControl.h"
#include "labelediting/widgets/LabelForm.h"
#include "reports/PrinterCatalogue.h"

#include <QTimer>
#include <QtTest/QTest>

namespace LabelWindowTest {

constexpr int32_t kRecipe = 9501;
constexpr int32_t kOtherRecipe = 9502;

class LabelWindowFixture : public EditorTest::EditorFixture {
protected:
    void SetUp() override
    {
        catalogue_->printers = {{QStringLiteral("Office laser")}};
        SetPrinterCatalogue(catalogue_);
        EditLabelsUserControl::SetBeepForTests([this] { ++beeps; });
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        AddStored(kRecipe, {{CalcTest::Flour, QStringLiteral("200")}, {CalcTest::Milk, QStringLiteral("100")}});
        File(kRecipe, ProgramDatabase::MyDocumentsFolderId, QStringLiteral("Pancakes"));
        AddStored(kOtherRecipe, {{CalcTest::Sugar, QStringLiteral("50")}});
        File(kOtherRecipe, ProgramDatabase::MyDocumentsFolderId, QStringLiteral("Syrup"));
        Reread();
        form.show();
    }
    void TearDown() override
    {
        delete window;
        delete pane;
        EditorFixture::TearDown();
        EditLabelsUserControl::SetBeepForTests(nullptr);
        SetPrinterCatalogue(nullptr);
    }

    // The pane alone on the form beside the editor, loaded as the window loads it.
    // reopen false keeps the document as the test left it.
    EditLabelsUserControl *MakePane(int32_t id = kRecipe, bool reopen = true)
    {
        if (reopen)
            Open(id);
        pane = new EditLabelsUserControl(&form);
        pane->LoadProperties(PropertyBag());
        pane->setGeometry(0, 0, 300, 560);
        pane->show();
        pane->Init(false, editor);
        editor->setDirty(false);
        return pane;
    }
    // The window as the main window opens it: made, refreshed, shown.
    LabelForm *MakeWindow(int32_t id = kRecipe)
    {
        Open(id);
        editor->setDirty(false);
        window = new LabelForm(&form);
        window->Refresh2();
        window->show();
        return window;
    }
    static void Fire(QTimer *timer) { QMetaObject::invokeMethod(timer, "timeout"); }

    std::shared_ptr<ReportTest::FakePrinterCatalogue> catalogue_ = std::make_shared<ReportTest::FakePrinterCatalogue>();
    QPointer<EditLabelsUserControl> pane;
    QPointer<LabelForm> window;
    int beeps = 0;
};

} // namespace LabelWindowTest
