// The Select Activity Level dialog over a reference-values source of two levels:
// the current level is preselected whatever its case, the chosen level's example
// day fills the grid under its title, OK or Enter hand the level back as listed,
// Cancel, Escape and the close box the empty text; without levels an error box
// and no dialog.
#include "analysis/reference/ReferenceSource.h"
#include "analysis/widgets/SelectActivityProfilesFrm.h"
#include "common/MessageBoxes.h"
#include "session/DBClass.h"
#include "tests/support/TestSupport.h"
#include "ui/grid/widgets/GridView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace the_activity_level_dialog_offers_the_sources_levels {

// Two levels; only "Children's play" has example activities, and only for women.
class FakeSource : public ReferenceSource {
public:
    QStringList levels = {QString(), QStringLiteral("Moderate"), QStringLiteral("Children's play")};
    QStringList asked;
    QStringList EEFactorsList() override { return levels; }
    QVector<ExampleActivity> ActivitiesFor(const QString &ap, const QString &Gender) override
    {
        asked << ap + QLatin1Char('/') + Gender;
        if (ap != QLatin1String("Children's play") || Gender != QLatin1String("Female"))
            return {};
        return {{QStringLiteral("Hopscotch"), Variant(0.5f), QStringLiteral("Jumping between squares")},
                {QStringLiteral("Reading"), Variant(2.0f), QStringLiteral("Quiet time")}};
    }
};

// The dialog on the fake source, whatever the session.
class Dialog : public SelectActivityProfilesFrm {
public:
    std::shared_ptr<ReferenceSource> source;

protected:
    std::shared_ptr<ReferenceSource> SourceOf(DBClass *) override { return source; }
};

using UserAction = std::function<void(Dialog &dialog)>;

class ActivityDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        source_ = std::make_shared<FakeSource>();
        dialog_.source = source_;
        GlobalX::ClearRecordedMessages();
    }
    // Opens the dialog with the level given; the user acts once it is up, and a
    // dialog still open afterwards is cancelled so that a failing test cannot
    // hang. The level handed back.
    QString Choose(const QString &current, const QString &sex, const UserAction &act)
    {
        shown_ = false;
        QTimer::singleShot(0, &dialog_, [this, act] {
            if (QApplication::activeModalWidget() != &dialog_)
                return;
            shown_ = true;
            act(dialog_);
            if (dialog_.isVisible())
                dialog_.CancelCmd()->click();
        });
        QString level = current;
        dialog_.ShowFrm(&session_, sex, level, &owner_);
        return level;
    }
    GridModel &Grid() const { return *dialog_.Grid()->Model(); }
    void ClickLevel(Dialog &dialog, int row)
    {
        QListWidget *list = dialog.List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    DBClass session_;
    QWidget owner_;
    std::shared_ptr<FakeSource> source_;
    Dialog dialog_;
    bool shown_ = false;
};

TEST_F(ActivityDialog, TheCurrentLevelInAnotherCaseIsPreselectedWithItsExampleDay)
{
    QStringList listed;
    int32_t selected = -1;
    QString title;
    QStringList cells;
    const QString chosen = Choose(QStringLiteral("children's PLAY"), QStringLiteral("Female"), [&](Dialog &dialog) {
        for (int i = 0; i < dialog.List()->count(); ++i)
            listed << dialog.List()->item(i)->text();
        selected = dialog.List()->currentRow();
        title = dialog.ProfileLabel()->text();
        for (int32_t row = 0; row < Grid().Rows(); ++row)
            for (int32_t col = 0; col < Grid().Cols(); ++col)
                cells << Grid().TextMatrix(row, col);
        dialog.OKCmd()->click();
    });
    ASSERT_TRUE(shown_);
    EXPECT_EQ(listed, QStringList({"Moderate", "Children's play"}));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(title, QStringLiteral("Example activity profile for Children's play (Female)"));
    EXPECT_EQ(cells, QStringList({"Activity", "Duration", "Description",                     //
                                  "Hopscotch", "0.5 hours", "Jumping between squares\r\n ", //
                                  "Reading", "2 hours", "Quiet time\r\n "}));
    EXPECT_EQ(Grid().FixedRows(), 1);
    EXPECT_EQ(Grid().CellAlignment(2, 2), int(Qt::AlignLeft | Qt::AlignTop));
    // The level comes back as the list holds it.
    EXPECT_EQ(chosen, QStringLiteral("Children's play"));
    EXPECT_FALSE(dialog_.IsCancelled());
    EXPECT_TRUE(GlobalX::RecordedMessages().empty());
}

TEST_F(ActivityDialog, AnUnknownLevelSelectsTheFirstAndAClickShowsAnotherLevelsDay)
{
    for (const QString &current : {QString(), QStringLiteral("Vigorous")}) {
        int32_t first = -1;
        int32_t rowsOfFirst = -1, rowsOfSecond = -1;
        QString titleOfFirst, titleOfSecond;
        const QString chosen = Choose(current, QStringLiteral("Female"), [&](Dialog &dialog) {
            first = dialog.List()->currentRow();
            rowsOfFirst = Grid().Rows();
            titleOfFirst = dialog.ProfileLabel()->text();
            ClickLevel(dialog, 1);
            rowsOfSecond = Grid().Rows();
            titleOfSecond = dialog.ProfileLabel()->text();
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        ASSERT_TRUE(shown_) << current.toStdString();
        EXPECT_EQ(first, 0);
        // "Moderate" has no example day: an empty grid under the title as it was.
        EXPECT_EQ(rowsOfFirst, 0);
        EXPECT_EQ(rowsOfSecond, 3);
        EXPECT_EQ(titleOfSecond, QStringLiteral("Example activity profile for Children's play (Female)"));
        EXPECT_EQ(chosen, QStringLiteral("Children's play")) << "Enter is OK";
    }
    EXPECT_EQ(source_->asked.first(), QStringLiteral("Moderate/Female"));
}

TEST_F(ActivityDialog, ALevelWithoutAnExampleDayEmptiesTheGridAndKeepsTheTitle)
{
    QString title;
    int32_t rows = -1;
    Choose(QStringLiteral("Children's play"), QStringLiteral("Male"), [&](Dialog &dialog) {
        ClickLevel(dialog, 0);
        ClickLevel(dialog, 1);
        title = dialog.ProfileLabel()->text();
        rows = Grid().Rows();
    });
    ASSERT_TRUE(shown_);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(title, QStringLiteral("..."));
}

TEST_F(ActivityDialog, CancelEscapeAndTheCloseBoxGiveNoLevel)
{
    const std::pair<const char *, UserAction> ways[] = {
        {"Cancel", [](Dialog &dialog) { QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton); }},
        {"Escape", [](Dialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"close box", [](Dialog &dialog) { dialog.close(); }},
    };
    for (const auto &[way, act] : ways) {
        const QString chosen = Choose(QStringLiteral("Moderate"), QStringLiteral("Female"), [&](Dialog &dialog) {
            ClickLevel(dialog, 1);
            act(dialog);
            EXPECT_FALSE(dialog.isVisible()) << way;
        });
        ASSERT_TRUE(shown_) << way;
        EXPECT_EQ(chosen, QString()) << way;
        EXPECT_TRUE(dialog_.IsCancelled()) << way;
    }
}

TEST_F(ActivityDialog, WithoutLevelsAnErrorBoxAndNoDialog)
{
    const QString message = QStringLiteral("No activities are available: Cibolux may not be configured properly.");
    // A database without a reference-values source, then a source without levels.
    SelectActivityProfilesFrm plain;
    QString level = QStringLiteral("Moderate");
    plain.ShowFrm(&session_, QStringLiteral("Female"), level, &owner_);
    EXPECT_EQ(level, QString());

    source_->levels = {QString()};
    const QString chosen = Choose(QStringLiteral("Moderate"), QStringLiteral("Female"), [](Dialog &) {});
    EXPECT_FALSE(shown_);
    EXPECT_EQ(chosen, QString());

    ASSERT_EQ(GlobalX::RecordedMessages().size(), 2u);
    for (const GlobalX::ComposedMessage &box : GlobalX::RecordedMessages()) {
        EXPECT_EQ(box.text.simplified(), message);
        EXPECT_EQ(box.Icon(), GlobalX::Msg::Critical);
    }
}

TEST_F(ActivityDialog, NoSessionIsReportedAsTheCallersFault)
{
    TestSupport::ExpectReports reports;
    QString level = QStringLiteral("Moderate");
    QTimer::singleShot(0, &dialog_, [this] {
        if (dialog_.isVisible())
            dialog_.CancelCmd()->click();
    });
    dialog_.ShowFrm(nullptr, QStringLiteral("Female"), level);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().first().contains(QStringLiteral("AP983498")))
        << reports.Signatures().first().toStdString();
}

TEST_F(ActivityDialog, DisableUIReachesEveryControl)
{
    dialog_.DisableUI();
    EXPECT_FALSE(dialog_.isEnabled());
    for (QWidget *control : {static_cast<QWidget *>(dialog_.List()), static_cast<QWidget *>(dialog_.Grid()),
                             static_cast<QWidget *>(dialog_.OKCmd()), static_cast<QWidget *>(dialog_.CancelCmd())})
        EXPECT_TRUE(control->testAttribute(Qt::WA_ForceDisabled)) << control->objectName().toStdString();
}

TEST_F(ActivityDialog, TheFormIsLaidOutAsDrawn)
{
    EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Select Activity Level"));
    EXPECT_EQ(dialog_.size(), QSize(620, 385));
    EXPECT_EQ(dialog_.List()->geometry(), QRect(3, 24, 127, 303));
    EXPECT_EQ(dialog_.Grid()->geometry(), QRect(135, 24, 478, 316));
    EXPECT_TRUE(dialog_.OKCmd()->isDefault());
    EXPECT_EQ(dialog_.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Activity Level"));
}

} // namespace the_activity_level_dialog_offers_the_sources_levels
