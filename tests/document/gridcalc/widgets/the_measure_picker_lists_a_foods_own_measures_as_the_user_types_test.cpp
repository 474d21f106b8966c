// The measure picker over a real database: a recipe's own measures listed by
// the database control, narrowed by the typed measure once typing pauses,
// nothing for a document that is gone, and the shape help of an interview
// shown in the picker's own colours.
#include "GridCalcFixture.h"

#include "common/StartupFlags.h"
#include "document/DocumentStoreService.h"
#include "session/DocumentStore.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "session/StandardMeasures.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace GridCalcTest;

namespace {

// The household measures SR28 gives food 01001 (butter, salted), as its rows hold them.
const QStringList kButter = {QStringLiteral("pat (1\" sq, 1/3\" high)"), QStringLiteral("tbsp"),
                             QStringLiteral("cup"), QStringLiteral("stick")};
const float kButterGrams[] = {5.0f, 14.2f, 227.0f, 113.0f};

class MeasurePickerOverADatabase : public GridCalcFixture {
protected:
    static constexpr int32_t kButterDoc = 61;

    void SetUp() override
    {
        GridCalcFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The session opens documents as the program does.
        InstallDocumentStore();
        // No standard unit at all: only the food's own measures are offered.
        SetStandardMeasures(std::make_shared<StandardMeasures>());
        AddDocument(kButterDoc, {});
        for (qsizetype i = 0; i < kButter.size(); ++i)
            AddMeasure(kButterDoc, kButter.at(i), kButterGrams[i]);
        Reread();
        picker = new MeasuresListBox(&form);
        picker->resize(300, 300);
        picker->SetDatabaseControl(control);
        picker->setVisible(true);
    }

    // Sets the food and filter as the grid does, and waits for the rebuild.
    QStringList Offered(const QString &key, const QString &filter)
    {
        picker->setfoodid(key);
        picker->setFilter(filter);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !picker->IsRebuildPending(); }, 2000));
        QStringList rows;
        GridModel &model = *picker->List()->Model();
        for (int32_t r = 0; r < model.Rows(); ++r)
            rows << model.TextMatrix(r, 0);
        return rows;
    }

    void TearDown() override
    {
        SetDocumentStore(nullptr);
        GridCalcFixture::TearDown();
    }

    MeasuresListBox *picker = nullptr;
};

TEST_F(MeasurePickerOverADatabase, the_butter_offers_its_four_measures_and_a_typed_word_narrows_them)
{
    const QString key = QString::number(kButterDoc);
    // In the order the database keeps them.
    QStringList stored = kButter;
    stored.sort(Qt::CaseInsensitive);
    EXPECT_EQ(Offered(key, QString()), stored);
    EXPECT_EQ(picker->ListIndex(), 0);
    EXPECT_TRUE(picker->List()->isVisibleTo(picker));
    EXPECT_EQ(Offered(key, QStringLiteral("sq")), QStringList{kButter.at(0)});
    EXPECT_EQ(Offered(key, QStringLiteral("st")), QStringList{QStringLiteral("stick")});
    EXPECT_EQ(Offered(key, QStringLiteral("T")), (QStringList{QStringLiteral("tbsp")}));
}

TEST_F(MeasurePickerOverADatabase, the_row_enter_takes_is_shown_chosen_after_every_rebuild)
{
    Offered(QStringLiteral("999"), QString());
    EXPECT_EQ(picker->List()->HighLight(), 0) << "nothing to show";
    Offered(QString::number(kButterDoc), QStringLiteral("st"));
    EXPECT_EQ(picker->ListIndex(), 0);
    EXPECT_EQ(picker->List()->HighLight(), 1);
    EXPECT_EQ(picker->List()->Model()->Row(), 0);

    // As painted: the current row in the selection colour, the other in the
    // list's own. "s" offers the pat (a word "sq") and the stick, and chooses
    // the stick, the one measure it begins.
    form.resize(400, 400);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Offered(QString::number(kButterDoc), QStringLiteral("s"));
    ASSERT_EQ(picker->ListCount(), 2);
    EXPECT_EQ(picker->ListIndex(), 1);
    const QImage shown = picker->List()->viewport()->grab().toImage();
    const auto colourAt = [&](int32_t row) {
        const QRect cell = picker->RowRectPixels(row);
        return QColor(shown.pixel(cell.right() - 3, cell.center().y()));
    };
    EXPECT_EQ(colourAt(1), picker->List()->BackColorSel());
    EXPECT_NE(colourAt(0), picker->List()->BackColorSel());
}

TEST_F(MeasurePickerOverADatabase, a_document_that_is_gone_offers_nothing_percent_or_not)
{
    for (const bool percent : {false, true}) {
        picker->setIsAllowPercents(percent);
        EXPECT_EQ(Offered(QStringLiteral("999"), QString()), QStringList()) << percent;
        EXPECT_EQ(picker->ListIndex(), -1);
        EXPECT_EQ(picker->Text(), QString());
        EXPECT_EQ(picker->TextWidth(), 400);
        EXPECT_FALSE(picker->List()->isVisibleTo(picker));
    }
}

TEST_F(MeasurePickerOverADatabase, typing_rebuilds_once_two_hundred_ms_after_the_last_change)
{
    Offered(QString::number(kButterDoc), QString());
    QSignalSpy fired(picker->RefreshTimer(), &QTimer::timeout);
    QElapsedTimer clock;
    clock.start();
    picker->setFilter(QStringLiteral("c"));
    EXPECT_FALSE(picker->List()->isVisibleTo(picker)) << "stale rows are hidden";
    QTest::qWait(100);
    picker->setFilter(QStringLiteral("cu"));
    QTest::qWait(100);
    picker->setFilter(QStringLiteral("cup"));
    const qint64 last = clock.elapsed();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !picker->IsRebuildPending(); }, 2000));
    EXPECT_GE(clock.elapsed() - last, 190);
    QTest::qWait(250);
    EXPECT_EQ(fired.count(), 1);
    EXPECT_EQ(picker->Text(), QStringLiteral("cup"));
}

TEST_F(MeasurePickerOverADatabase, a_wedge_in_an_interview_shows_its_help_in_place_of_the_list)
{
    picker->setIsInterviewMode(true);
    Offered(QString::number(kButterDoc), QStringLiteral("wedge 11 A 3"));
    auto *guides = picker->findChild<QWidget *>(QStringLiteral("Guides"));
    auto *label = picker->findChild<QLabel *>(QStringLiteral("GuideLabel"));
    auto *info = picker->findChild<QPlainTextEdit *>(QStringLiteral("GuideInfo"));
    auto *prompt = picker->findChild<QLabel *>(QStringLiteral("PromptMsg"));
    ASSERT_TRUE(guides && label && info && prompt);
    EXPECT_TRUE(guides->isVisibleTo(picker));
    EXPECT_FALSE(picker->List()->isVisibleTo(picker));
    EXPECT_EQ(label->text(), QStringLiteral("Wedge:"));
    EXPECT_TRUE(info->toPlainText().startsWith(QStringLiteral("wedge  l  w  h\n\nWhere:")));
    EXPECT_EQ(prompt->text(), QStringLiteral("What was the size of the wedge?"));
    EXPECT_TRUE(prompt->isVisibleTo(picker));
    const QColor promptColour =
        MainModule::PromptTextColour.isValid() ? MainModule::PromptTextColour : QColor(0, 0, 128);
    EXPECT_EQ(prompt->palette().color(QPalette::WindowText), promptColour);
    EXPECT_EQ(picker->Text(), QStringLiteral("wedge 11 A 3"));

    // A measure the food has: the list again, with no row chosen for the interviewer.
    Offered(QString::number(kButterDoc), QStringLiteral("stick"));
    EXPECT_FALSE(guides->isVisibleTo(picker));
    EXPECT_TRUE(picker->List()->isVisibleTo(picker));
    EXPECT_EQ(picker->ListIndex(), -1);
}

} // namespace
