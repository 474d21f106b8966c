// The waits a user meets while typing a recipe, timed as the user meets them:
// the program started on a copy of the standard template with the shipped
// sample foods, a new recipe, and real key events through the window (so the
// input probe watches them as it watches a user's). Per key typed in a Food
// cell, the time from the key to the search list's new rows, and how many
// search passes that key cost; per amount changed, the time from the Enter that
// commits it to the analysis pane's new values, and the grid's passes it cost,
// in a recipe of two foods and in a food record of 200 rows.
// Offscreen unless QT_QPA_PLATFORM says otherwise (xcb with a DISPLAY runs it
// on an X server); each figure is a wall-clock wait, so run it on a quiet machine.
#include "BenchSandbox.h"
#include "OffscreenBenchMain.h"

#include "analysis/widgets/Summaries2.h"
#include "common/widgets/FormsAndBusy.h"
#include "datasources/services/DataSourceServices.h"
#include "document/DocumentStoreService.h"
#include "document/calc/DocumentCalculationService.h"
#include "document/grid/widgets/FoodItemsGridService.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "editor/widgets/CiboluxCC1.h"
#include "exchange/ExchangeServices.h"
#include "foods/widgets/FoodList2.h"
#include "mainwin/MainWin.h"
#include "startup/MainModule.h"
#include "support/LicenceRecord.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"
#include "ui/support/widgets/UiSupportService.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <functional>

namespace {

using Column = FoodItemsGridCore::Column;

const QString kStandardTemplate = QStringLiteral(CX_DATA_DIR "/Templates/Australia - Standard.CXT");
const QString kMilk = QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d");
const QString kButter = QStringLiteral("Butter,salted");

// Runs the event loop until the condition holds (checked at every pass of the
// loop and each millisecond) or the time is up; the moment it held, in ms
// since `since` started, or -1.
double waitUntil(const QElapsedTimer &since, const std::function<bool()> &holds, int timeoutMs = 5000)
{
    QEventLoop loop;
    double at = -1;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (holds()) {
            at = double(since.nsecsElapsed()) / 1e6;
            loop.quit();
        } else if (since.elapsed() > timeoutMs) {
            loop.quit();
        }
    });
    poll.start(1);
    loop.exec();
    return at;
}

// Lets the window settle: every timer that a step started has had its turn.
void settle(int ms = 700)
{
    QElapsedTimer clock;
    clock.start();
    waitUntil(clock, [] { return false; }, ms);
}

QAction *menuItem(QMenuBar *bar, const QStringList &path)
{
    QList<QAction *> items = bar->actions();
    QAction *found = nullptr;
    for (const QString &step : path) {
        found = nullptr;
        for (QAction *item : items)
            if (item->text().remove(QLatin1Char('&')) == step)
                found = item;
        if (!found)
            return nullptr;
        if (found->menu()) {
            emit found->menu()->aboutToShow();
            items = found->menu()->actions();
        }
    }
    return found;
}

// The program as the user starts it, on a new document's food items: a
// recipe's Ingredients tab, or a food record's Foods tab.
class RecipeSession {
public:
    bool Start(const QString &kind = QStringLiteral("Recipe"), const QString &tab = QStringLiteral("Ingredients"))
    {
        const QString path = BenchSandbox::Root().filePath(QStringLiteral("Typing.CXB"));
        QFile::remove(path);
        if (!QFile::copy(kStandardTemplate, path))
            return false;
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        const MainModule::StartOutcome outcome = MainModule::Main({QStringLiteral("cibolux"), path});
        window_ = qobject_cast<MainWin *>(GlobalX::FindLoadedForm(QStringLiteral("MainWin")));
        if (!outcome.runMessageLoop || !window_)
            return false;
        window_->resize(1280, 800);
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_))
            return false;
        QAction *recipe = menuItem(window_->menuBar(), {QStringLiteral("File"), QStringLiteral("New"), kind});
        if (!recipe)
            return false;
        recipe->trigger();
        settle();
        QTabBar *tabs = window_->Doc()->TabStrip()->findChild<QTabBar *>(QStringLiteral("TabStrip"));
        for (int i = 0; tabs && i < tabs->count(); ++i)
            if (tabs->tabText(i).remove(QLatin1Char('&')) == tab)
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        settle();
        return Grid() && Grid()->isVisible();
    }
    void Stop()
    {
        if (!window_)
            return;
        // The closing question about the recipe typed is answered No: nothing is kept.
        GlobalX::SetMessagePresenter([](const GlobalX::ComposedMessage &) { return int(GlobalX::Msg::ResultNo); });
        window_->close();
        GlobalX::SetMessagePresenter([](const GlobalX::ComposedMessage &box) {
            ++BenchSandbox::BoxesShown();
            return box.DefaultResult();
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window_ = nullptr;
    }

    FooditemsArray *Grid() const { return window_->Doc()->FoodItemsGrid(); }
    FoodList2 *List() const { return Grid()->findChild<FoodList2 *>(QStringLiteral("FIEditLB")); }
    Summaries2 *Pane() const { return window_->Doc()->Summaries(); }

    void ClickCell(int32_t row, int32_t col)
    {
        GridView *cells = Grid()->Grid();
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->CellRectPixels(row, col).center());
    }
    // Keys where the keyboard is, as the desktop delivers them.
    static QWidget *Keyboard()
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : QApplication::activeWindow();
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(Keyboard(), key, modifiers); }
    static void Type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(Keyboard(), c.toLatin1());
    }

    // The food typed into the row's Food cell, its hit taken, then the amount and Enter.
    bool AddFood(int32_t row, const QString &typed, const QString &name, const QString &amount)
    {
        ClickCell(row, Column::Food);
        Type(typed);
        GridModel &hits = *List()->Foods()->Model();
        int32_t found = -1;
        QElapsedTimer clock;
        clock.start();
        waitUntil(clock, [&] {
            for (int32_t r = 1; r < hits.Rows(); ++r)
                if (hits.TextMatrix(r, 1) == name)
                    found = r;
            return List()->isVisible() && List()->IsFilterComplete() && found > 0;
        });
        if (found < 0)
            return false;
        GridView *foods = List()->Foods();
        foods->ShowCell(found, 1);
        QTest::mouseClick(foods->viewport(), Qt::LeftButton, {}, foods->CellRectPixels(found, 1).center());
        Key(Qt::Key_Return);
        Type(amount);
        Key(Qt::Key_Return);
        settle();
        return Grid()->Core().FoodName(row) == name;
    }

    // Every value the analysis pane shows, as the texts of its rows' values.
    QStringList PaneValues() const
    {
        QStringList values;
        GridModel &table = Pane()->Table();
        for (int32_t r = 0; r < table.Rows(); ++r)
            values << table.RowData(r).ToString();
        return values;
    }

private:
    MainWin *window_ = nullptr;
};

// Letters typed into a Food cell one by one up to a word, then taken back to
// its first letter by Backspace (one step timed from the last key), over and
// over: each step costs the filter timer's wait and its search passes.
void BM_KeyToNewRowsInTheFoodList(benchmark::State &state)
{
    RecipeSession session;
    if (!session.Start()) {
        state.SkipWithError("the program did not open a new recipe");
        return;
    }
    // The first letter opens the cell's editor and shows the list.
    session.ClickCell(1, Column::Food);
    const QString word = QStringLiteral("cheese");
    RecipeSession::Type(word.left(1));
    settle();
    FoodList2 *list = session.List();
    if (!list || !list->isVisible()) {
        state.SkipWithError("the Food cell shows no search list");
        return;
    }
    int typed = 1;
    int64_t passes = 0;
    int64_t keys = 0;
    for (auto _ : state) {
        // One letter more, up to the whole word, then back to one letter.
        const bool back = typed == word.size();
        int ticks = 0;
        bool changed = false;
        QMetaObject::Connection tick =
            QObject::connect(list->FilterTimer(), &QTimer::timeout, [&ticks] { ++ticks; });
        QMetaObject::Connection done = QObject::connect(list, &FoodList2::ListChanged, [&changed] { changed = true; });
        QElapsedTimer clock;
        clock.start();
        if (back) {
            for (int i = 1; i < word.size(); ++i)
                RecipeSession::Key(Qt::Key_Backspace);
            typed = 1;
        } else {
            session.Type(word.mid(typed, 1));
            ++typed;
        }
        const double at = waitUntil(clock, [&] { return changed && list->IsFilterComplete(); });
        settle(400);
        QObject::disconnect(tick);
        QObject::disconnect(done);
        if (at < 0) {
            state.SkipWithError("the list did not show its rows");
            break;
        }
        state.SetIterationTime(at / 1000.0);
        passes += ticks;
        ++keys;
    }
    state.counters["passes_per_key"] = keys ? double(passes) / double(keys) : 0.0;
    session.Stop();
}
BENCHMARK(BM_KeyToNewRowsInTheFoodList)->UseManualTime()->Iterations(24)->Unit(benchmark::kMillisecond);

// The first row's amount typed over and Enter, each time another amount, until
// the analysis pane shows the new values.
void TimeEnterToTheNewAnalysis(benchmark::State &state, RecipeSession &session)
{
    // The pane's view of every component, whose values are numbers.
    session.Pane()->Profiles(Summaries2::AllComponentsView)->trigger();
    settle();
    int amount = 250;
    int64_t passes = 0;
    int64_t changes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        amount = amount == 250 ? 300 : 250;
        session.ClickCell(1, Column::Quantity);
        session.Type(QStringLiteral("%1 g").arg(amount));
        const QStringList before = session.PaneValues();
        int started = 0;
        QMetaObject::Connection pass = QObject::connect(
            &session.Grid()->Core(), &FoodItemsGridCore::StatusMsgChanged, [&started](QString &text) {
                if (text == QStringLiteral("Recalculating..."))
                    ++started;
            });
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        RecipeSession::Key(Qt::Key_Return);
        const double at = waitUntil(clock, [&] { return session.PaneValues() != before; });
        state.PauseTiming();
        settle();
        QObject::disconnect(pass);
        if (at < 0) {
            state.SkipWithError("the analysis did not change");
            break;
        }
        state.SetIterationTime(at / 1000.0);
        passes += started;
        ++changes;
        state.ResumeTiming();
    }
    state.counters["grid_passes_per_change"] = changes ? double(passes) / double(changes) : 0.0;
}

// A recipe of milk and butter.
void BM_EnterOnAChangedAmountToTheNewAnalysis(benchmark::State &state)
{
    RecipeSession session;
    if (!session.Start() || !session.AddFood(1, QStringLiteral("milk,whole"), kMilk, QStringLiteral("250 g")) ||
        !session.AddFood(2, QStringLiteral("Butter,salted"), kButter, QStringLiteral("20 g"))) {
        state.SkipWithError("the program did not make the recipe");
        return;
    }
    TimeEnterToTheNewAnalysis(state, session);
    session.Stop();
}
BENCHMARK(BM_EnterOnAChangedAmountToTheNewAnalysis)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

// A food record of 200 rows: milk and butter typed in, then pasted by Ctrl+V
// as 99 more pairs of whole rows under them, as a user copies a week's rows.
void BM_EnterOnAChangedAmountInA200RowFoodRecord(benchmark::State &state)
{
    RecipeSession session;
    if (!session.Start(QStringLiteral("Food Record"), QStringLiteral("Foods")) ||
        !session.AddFood(1, QStringLiteral("milk,whole"), kMilk, QStringLiteral("250 g")) ||
        !session.AddFood(2, QStringLiteral("Butter,salted"), kButter, QStringLiteral("20 g"))) {
        state.SkipWithError("the program did not make the food record");
        return;
    }
    FooditemsArrayCore &core = session.Grid()->Core();
    const QString pair = FooditemsArrayCore::StripClipboardHeader(core.WholeRowsText(1, 2));
    QStringList lines;
    for (int i = 0; i < 99; ++i)
        lines << pair;
    QGuiApplication::clipboard()->setText(core.ClipboardHeader(-1, -1) + QLatin1Char('\r') +
                                          lines.join(QLatin1Char('\r')));
    session.ClickCell(3, Column::Food);
    RecipeSession::Key(Qt::Key_V, Qt::ControlModifier);
    QElapsedTimer clock;
    clock.start();
    waitUntil(clock, [&] { return !core.IsRecalculating(); }, 30000);
    settle();
    if (core.UsedRowCount() - 1 != 200) {
        state.SkipWithError("the paste did not make 200 rows");
        return;
    }
    TimeEnterToTheNewAnalysis(state, session);
    session.Stop();
}
BENCHMARK(BM_EnterOnAChangedAmountInA200RowFoodRecord)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] {
        BenchSandbox::Enter();
        // As the program's main installs them before the entry routine runs.
        InstallDataSourceServices();
        InstallDocumentStore();
        InstallDocumentCalculation();
        InstallFoodItemsGrid();
        InstallUiSupport();
        InstallExchangeServices();
        QFile::copy(kStandardTemplate,
                    BenchSandbox::Root().filePath(QStringLiteral("program/Templates/Australia - Standard.CXT")));
        // The build's folder is the program's: its Data folder holds the shipped sample foods.
        GlobalX::SetProgramFolderOverride(QStringLiteral(CX_DATA_DIR));
        MainModule::SetLicenceAgreementAccepted(true);
    });
}
