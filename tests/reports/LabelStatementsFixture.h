// A label bound to a recipe of the label test database, a report core whose
// surface A has a document open, and the paragraphs and tables the printers
// left in its flow, read back as text: bold runs in [brackets].
#pragma once

#include "tests/labels/LabelDatabase.h"

#include "reports/LabelStatements.h"
#include "reports/ReportCore.h"
#include "reports/surface/KeptPage.h"
#include "reports/surface/PrintSurface.h"

#include <gtest/gtest.h>
#include <ostream>

// Lists of texts show as their texts when a case fails.
inline void PrintTo(const QStringList &texts, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i)
        *os << (i ? ", \"" : "\"") << texts.at(i).toStdString() << '"';
    *os << '}';
}

namespace ReportTest {

// A paragraph's runs with bold ones in brackets; neighbouring runs of one
// weight join and empty runs vanish, so "a[b]c" whatever the run boundaries.
inline QString Styled(const ReportSurface::FlowBlock &block)
{
    QString out;
    bool open = false;
    for (const ReportSurface::FlowRun &run : block.runs) {
        if (run.text.isEmpty())
            continue;
        if (run.bold != open) {
            out += run.bold ? QLatin1Char('[') : QLatin1Char(']');
            open = run.bold;
        }
        out += run.text;
    }
    if (open)
        out += QLatin1Char(']');
    return out;
}

// Every paragraph of the flow that holds some text, styled.
inline QStringList StyledParagraphs(const PrintSurface &surface)
{
    QStringList out;
    for (const ReportSurface::FlowBlock &block : surface.Flow())
        if (block.kind == ReportSurface::FlowBlock::Kind::Paragraph && !Styled(block).isEmpty())
            out << Styled(block);
    return out;
}

class LabelStatementsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every allergen listed as absent unless a case says otherwise.
        for (int32_t id : {LabelTest::Id::Egg, LabelTest::Id::EggProducts, LabelTest::Id::Milk,
                           LabelTest::Id::Peanuts, LabelTest::Id::PeanutProducts})
            recipe.Set(id, LabelTest::Presence::No);
        surface().StartDoc();
    }
    // Binds the label once the recipe is as the case wants it.
    LabelSpec &Bound()
    {
        spec.setDoc(recipe.Doc());
        return spec;
    }
    PrintSurface &surface() { return core.vsPrinterCtlA(); }

    LabelTest::LabelDatabase db;
    LabelTest::Recipe recipe{db};
    LabelSpec spec;
    ReportCore core;
};

} // namespace ReportTest
