// The keyword grid's tests share this: a database of food descriptions, the
// grid over its session, names loaded under a keyword or written straight into
// the rows of a keyword without documents, the rows read back as names and
// terms, and keys pressed through the grid's key map.
#pragma once

#include "tests/curation/keywords/KeywordDatabase.h"

#include "common/VirtualKeys.h"
#include "curation/keywords/KeywordGrid.h"
#include "ui/grid/GridModel.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>

namespace KeywordTest {

using namespace KeywordGridColumns;

class KeywordGridTest : public ::testing::Test {
protected:
    // The names as unpublished foods in "Foods", then the keyword loaded.
    QVector<int32_t> Load(const QString &keyword, const QStringList &names = {})
    {
        const QVector<int32_t> ids = db.AddNames(names);
        Show(keyword);
        return ids;
    }
    void Show(const QString &keyword)
    {
        grid.SetDB(&db.Session());
        grid.SetBaseKeyWord(keyword);
    }
    // A keyword without documents (no fixed row), then the names written into
    // rows 1 on, a term a cell; the written grid counts as loaded.
    void Put(const QStringList &names)
    {
        Show(QStringLiteral("Nothing"));
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QStringList terms = names[i].split(QLatin1Char(','));
            for (qsizetype t = 0; t < terms.size(); ++t)
                g().SetTextMatrix(int32_t(i) + 1, FirstTerm + int32_t(t), terms[t]);
        }
    }

    GridModel &g() { return grid.Grid(); }

    // The names of rows 1 on, up to the last row with a name.
    QStringList Names()
    {
        QStringList names;
        for (int32_t r = 1; r < g().Rows(); ++r)
            names << grid.RowName(r);
        while (!names.isEmpty() && names.last().isEmpty())
            names.removeLast();
        return names;
    }
    // A row's term cells up to its last term, joined by "|" (gaps show).
    QString Terms(int32_t row)
    {
        QStringList terms;
        for (int32_t c = FirstTerm; c < g().Cols(); ++c)
            terms << g().TextMatrix(row, c);
        while (!terms.isEmpty() && terms.last().isEmpty())
            terms.removeLast();
        return terms.join(QLatin1Char('|'));
    }
    // Rows after the last name.
    int32_t SpareRowCount() { return g().Rows() - 1 - int32_t(Names().size()); }

    // The key through the key map; true when it was used.
    bool Press(int key, int shift = 0)
    {
        int code = key;
        const bool used = grid.KeyDown(code, shift);
        EXPECT_EQ(used, code == 0);
        return used;
    }
    // A cell edited as the view edits one: start, new text, end.
    void Edit(int32_t row, int32_t col, const QString &text)
    {
        g().Select(row, col, row, col);
        bool cancel = false;
        grid.BeforeEdit(row, col, cancel);
        g().SetTextMatrix(row, col, text);
        grid.AfterEdit(row, col);
    }

    // Runs the event loop until the condition holds, two seconds at most.
    static bool WaitFor(const std::function<bool()> &condition)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > 2000)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        return true;
    }

    // The whole grid as a snapshot file holds it: texts, looks and row data.
    QByteArray Image()
    {
        const QString path = db.FolderPath() + QStringLiteral("/image.grid");
        g().SaveGrid(path);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    KeywordDatabase db;
    SessionTest::Boxes boxes;
    KeywordGrid grid;
};

} // namespace KeywordTest
