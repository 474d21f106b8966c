// The Food/Ingredient Tree over an editor on a program database made by code:
// an apple pie of a pastry recipe and flour, the pastry of milk, and a soup
// that has nothing to do with either; a printer catalogue that keeps its jobs;
// the tree control on the editor's form; and the messages the control shows.
#pragma once

#include "ReportFakes.h"
#include "tests/common/PrintQString.h"
#include "tests/editor/widgets/EditorFixture.h"

#include "common/MessageBoxes.h"
#include "links/tree/IngredientTreeRoot.h"
#include "links/tree/widgets/TreeSaveFileDialog.h"
#include "links/tree/widgets/XListCtl.h"
#include "nutrients/model/Nutrients.h"
#include "reports/PrinterCatalogue.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

namespace TreeControlTest {

constexpr int32_t kPie = 9401;
constexpr int32_t kPastry = 9402;
constexpr int32_t kSoup = 9403;
constexpr int32_t kProtein = CalcTest::Protein;

class TreeControlFixture : public EditorTest::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        ClearMessages();
        SetPrinterCatalogue(printers);
        AddStored(kPastry, {{CalcTest::Milk, QStringLiteral("100 g")}});
        File(kPastry, ProgramDatabase::MyDocumentsFolderId, QStringLiteral("Pastry"));
        AddStored(kPie, {{QString::number(kPastry), QStringLiteral("100 g")}, {CalcTest::Flour, QStringLiteral("50 g")}});
        File(kPie, ProgramDatabase::MyDocumentsFolderId, QStringLiteral("Apple pie"));
        AddStored(kSoup, {{CalcTest::Sugar, QStringLiteral("20 g")}});
        File(kSoup, ProgramDatabase::MyDocumentsFolderId, QStringLiteral("Soup"));
        Reread();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        tree = new IngredientTree::XListCtl(&form);
        tree->setGeometry(0, 0, 420, 360);
        tree->show();
    }
    void TearDown() override
    {
        IngredientTree::TreeSaveFileDialog::SetRunner(nullptr);
        delete tree;
        SetPrinterCatalogue(nullptr);
        EditorFixture::TearDown();
    }

    // Opens the stored document in the editor with the analysis a
    // calculation of its saved state gives.
    void OpenCalculated(int32_t id)
    {
        Open(id);
        if (HasFatalFailure())
            return;
        doc()->Doc()->setLiveAnalysis(IngredientTree::CalculateStoredDocument(session(), id));
    }

    GridModel &Grid() const { return *tree->Grid()->Model(); }
    QStringList Column(int32_t col) const
    {
        QStringList texts;
        for (int32_t r = 1; r < Grid().Rows(); ++r)
            texts << Grid().TextMatrix(r, col);
        return texts;
    }
    // The boxes shown so far, their wrapping undone.
    QStringList Messages()
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &m : Shown())
            texts << SessionTest::Boxes::Flat(m.text);
        return texts;
    }
    std::vector<GlobalX::ComposedMessage> &Shown() { return database.Boxes().shown; }
    void ClearMessages() { Shown().clear(); }
    // Waits, a second at most, for the deferred rebuild the timer starts.
    bool WaitForDeferredRebuild() const
    {
        return QTest::qWaitFor([this] { return !tree->Timer()->isActive(); }, 1000);
    }

    std::shared_ptr<ReportTest::FakePrinterCatalogue> printers = std::make_shared<ReportTest::FakePrinterCatalogue>();
    IngredientTree::XListCtl *tree = nullptr;
};

} // namespace TreeControlTest
