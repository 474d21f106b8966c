// A report core bound to a fake editor over a recipe of the label test database,
// with a label model bound to the same recipe and a letter-size recording
// surface with a started document, for the label's panel and layout tests; and
// what those tests read back of the surface: tables, areas, rules and heights.
#pragma once

#include "ReportCoreFixture.h"
#include "ReportFakes.h"

#include "LabelDatabase.h"

#include "labels/LabelSpec.h"
#include "reports/ReportCore.h"
#include "reports/surface/KeptPage.h"
#include "reports/surface/PrintSurface.h"

#include "common/WindowPlacement.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace ReportTest {

// Settings written by a test stay in a folder of its own; made before anything
// that may read them.
struct SettingsSandbox {
    SettingsSandbox()
    {
        Win32API::SetSettingsFolders(folder.filePath(QStringLiteral("user")),
                                     folder.filePath(QStringLiteral("machine")));
    }
    QTemporaryDir folder;
};

class LabelPrintTest : public ::testing::Test {
protected:
    LabelPrintTest()
    {
        using namespace LabelTest;
        recipe_.Set({{Id::Energy, 1500}, {Id::Protein, 6.5f}, {Id::Fat, 12.1f}, {Id::SaturatedFat, 4.2f},
                     {Id::Omega3, 0.12f}, {Id::Carbohydrate, 40.3f}, {Id::Sugars, 12.4f}, {Id::Sodium, 410},
                     {Id::VitaminC, 8}});
        recipe_->setDataProperty(QStringLiteral("DocType"), Variant(int32_t(1)));
        recipe_->setDocName(QStringLiteral("Oat slice"));
        recipe_->setIsShowPerServeInNIP(true);
        recipe_->setIsShowDIInNIP(true);
        control_.setSession(db_.Session().get());
        editor_.db = &control_;
        editor_.docName = QStringLiteral("Oat slice");
        editor_.document = recipe_.Doc();
        editor_.nutrients = db_.Nutrients();
        core_.SetHost(&host_);
        core_.setDoc(&editor_);
        core_.setClock([] { return QDate(2026, 3, 5); });
        core_.setLogonName([this] { return logonName_; });
        surface_.setPaperWidth(12240);
        surface_.setPaperHeight(15840);
        surface_.StartDoc();
        spec_.setDoc(recipe_.Doc());
    }
    ~LabelPrintTest() override { core_.setDoc(nullptr); }

    // The label list of the database and the recipe's panel, both these ids.
    void LabelList(const std::vector<int32_t> &ids)
    {
        auto labelNuts = std::make_shared<NutList>();
        for (int32_t id : ids)
            labelNuts->Add(id);
        db_.Nutrients()->SetLabelNuts(labelNuts);
        recipe_.SetPanel(ids);
    }

    // The spec bound again, so that options written since reach its copies.
    LabelSpec &Bound()
    {
        spec_.setDoc(recipe_.Doc());
        return spec_;
    }

    // The tables the surface has drawn, in order.
    std::vector<ReportSurface::FlowBlock> Tables() const
    {
        std::vector<ReportSurface::FlowBlock> found;
        for (const ReportSurface::FlowBlock &b : surface_.Flow())
            if (b.kind == ReportSurface::FlowBlock::Kind::Table)
                found.push_back(b);
        return found;
    }
    // The texts of the paragraphs drawn, each its runs joined.
    QStringList Paragraphs() const
    {
        QStringList found;
        for (const ReportSurface::FlowBlock &b : surface_.Flow()) {
            if (b.kind != ReportSurface::FlowBlock::Kind::Paragraph)
                continue;
            QString text;
            for (const ReportSurface::FlowRun &run : b.runs)
                text += run.text;
            found << text;
        }
        return found;
    }
    // The rules of the tables (the lines the surface drew for them).
    std::vector<QLineF> Rules() const
    {
        std::vector<QLineF> found;
        for (const ReportSurface::KeptPage &page : surface_.Pages())
            for (const ReportSurface::PageItem &item : page.items)
                if (item.kind == ReportSurface::PageItem::Kind::Line && item.role == ReportSurface::ItemRole::Cell)
                    found.push_back(item.line);
        return found;
    }
    // The cell texts drawn on page 1, with their tops.
    std::vector<ReportSurface::DrawnText> Cells() const
    {
        std::vector<ReportSurface::DrawnText> found;
        for (const ReportSurface::DrawnText &t : ReportSurface::DrawnTexts(surface_.Pages()))
            if (t.role == ReportSurface::ItemRole::Cell)
                found.push_back(t);
        return found;
    }
    // The named area on page 1; the surface's document is ended first.
    QRectF Area(const QString &name)
    {
        if (surface_.IsDocOpen())
            surface_.EndDoc();
        return surface_.AreaRect(1, name);
    }
    // The heights rows take of themselves: the table laid out again from the
    // texts and widths drawn, in the surface's font, with nothing set on them.
    std::vector<double> NaturalRowHeights(const ReportSurface::FlowBlock &table) const
    {
        PrintSurface fresh;
        fresh.setFont(surface_.Font());
        fresh.setTableSep(QStringLiteral("\t\n"));
        QStringList format;
        for (double w : table.widths)
            format << QStringLiteral("<%1").arg(w);
        QStringList caption;
        for (const ReportSurface::FlowCell &c : table.caption)
            caption << c.text;
        QStringList rows;
        for (const auto &row : table.rows) {
            QStringList cells;
            for (const ReportSurface::FlowCell &c : row)
                cells << (c.bold ? QStringLiteral("{\\b ") + c.text + QLatin1Char('}') : c.text);
            rows << cells.join(QLatin1Char('\t'));
        }
        fresh.StartDoc();
        fresh.StartTable();
        fresh.AddTable(format.join(QLatin1Char('\t')), caption.join(QLatin1Char('\t')), rows.join(QLatin1Char('\n')));
        std::vector<double> heights;
        const int32_t first = table.caption.empty() ? 1 : 0;
        for (int32_t r = first; r <= int32_t(table.rows.size()); ++r)
            heights.push_back(fresh.TableCell(TableCellSetting::RowHeight, r).toDouble());
        fresh.EndTable();
        return heights;
    }

    SettingsSandbox settings_;
    std::shared_ptr<FakePrinterCatalogue> catalogue_ = std::make_shared<FakePrinterCatalogue>();
    CatalogueInstalled installedCatalogue_{catalogue_};
    LabelTest::LabelDatabase db_;
    LabelTest::Recipe recipe_{db_};
    FakeDatabaseControl control_;
    FakeReportEditor editor_;
    RecordingHost host_;
    ReportCore core_;
    LabelSpec spec_;
    PrintSurface surface_;
    QString logonName_ = QStringLiteral("jsmith");
};

} // namespace ReportTest
