// Moving through the wizard: Next and Previous pass over the two empty pages,
// Previous is off on the first page, the last page's Next reads Finish, and
// Finish hands the publishing run the choices as the pages hold them, with the
// wizard as its window, which goes once the run is over.
#include "PublishWizardFixture.h"

#include "dbadmin/lists/widgets/cxObjectsSelListBox.h"

namespace publish_wizard_moves {

using namespace PublishWizardTest;

class PublishWizardMoves : public PublishWizard {};

// One press and what the wizard must show right after it.
struct Move {
    const char *button;
    int page;            // the page shown after the press
    bool previousOn;
    const char *nextText;
};

TEST_F(PublishWizardMoves, NextAndPreviousStepOverTheEmptyPages)
{
    open();
    // The rows build on each other, each starting on the page the one before it reached: 0, 3, 4,
    // 5, 6, then back through 5, 4, 3 to 0, and on to 3. A row put in or taken out changes what
    // the later ones must expect.
    const Move moves[] = {
        {"NextBtn", 3, true, "&Next"},      {"NextBtn", 4, true, "&Next"},     {"NextBtn", 5, true, "&Next"},
        {"NextBtn", 6, true, "&Finish"},    {"PreviousBtn", 5, true, "&Next"}, {"PreviousBtn", 4, true, "&Next"},
        {"PreviousBtn", 3, true, "&Next"}, {"PreviousBtn", 0, false, "&Next"}, {"NextBtn", 3, true, "&Next"},
    };
    shown([&](DataPublisherWiz &w) {
        EXPECT_FALSE(Find<QPushButton>(&w, "PreviousBtn")->isEnabled()) << "nothing before the first page";
        EXPECT_EQ(Find<QPushButton>(&w, "NextBtn")->text(), QStringLiteral("&Next"));
        EXPECT_TRUE(Find<QPushButton>(&w, "NextBtn")->isDefault());
        int step = 0;
        for (const Move &m : moves) {
            click(&w, m.button);
            SCOPED_TRACE(testing::Message() << "move " << step++ << " " << m.button);
            EXPECT_EQ(page(&w), m.page);
            EXPECT_EQ(Find<QPushButton>(&w, "PreviousBtn")->isEnabled(), m.previousOn);
            EXPECT_EQ(Find<QPushButton>(&w, "NextBtn")->text(), QString::fromLatin1(m.nextText));
        }
    });
    // The moves end on page 3, where shown() presses Cancel, so the engine's log must still be
    // empty.
    EXPECT_FALSE(engine_.published.has_value()) << "no move before Finish publishes";
}

TEST_F(PublishWizardMoves, FinishHandsTheRunTheChoicesOfThePagesAndTheWizardGoesAfterIt)
{
    publishedAt(1001, 2, QStringLiteral("old.CXC"));
    open();
    bool runSawItsWindow = false;
    // The engine calls this from inside the publication, while the wizard is still up. What it
    // sees goes into a flag declared outside, as the wizard is gone once shown() returns.
    engine_.duringRun = [&](Publishing::PublishPorts &ports) {
        ports.SetStatus(QStringLiteral("Compiling Foods..."));
        ports.ShowBar(10);
        ports.SetBarValue(4);
        auto *w = dynamic_cast<DataPublisherWiz *>(&ports);
        // A failed ASSERT leaves just this lambda. The flag then stays false and the check after
        // the show fails as well.
        ASSERT_NE(w, nullptr) << "the wizard is the run's window";
        // Page 7 is the run's own page, beyond the last one Next can show. The bar must stand at
        // the 4 set above and be at least two text lines high. Next and Show Changes are off
        // during the run, but Cancel stays on so that the user can still stop it.
        runSawItsWindow = w->isVisible() && page(w) == 7 && text(w, "Msg") == QStringLiteral("Compiling Foods...") &&
                          Find<ProgressBarEx>(w, "ProgressBar")->isVisible() &&
                          Find<ProgressBarEx>(w, "ProgressBar")->value() == 4 &&
                          Find<ProgressBarEx>(w, "ProgressBar")->height() >= 2 * w->fontMetrics().height() &&
                          !Find<QPushButton>(w, "NextBtn")->isEnabled() &&
                          !Find<QPushButton>(w, "CommandShowChanges")->isEnabled() &&
                          Find<QPushButton>(w, "CancelCmd")->isEnabled() && ports.Visible();
    };
    const bool answer = shown([&](DataPublisherWiz &w) {
        click(&w, "NextBtn"); // 3: folders
        auto *folders = Find<cxObjectsSelListBox>(&w, "FoldersToPublish")->ListBox();
        for (int i = 0; i < folders->count(); ++i)
            if (folders->item(i)->text() == QLatin1String("Drafts"))
                folders->item(i)->setCheckState(Qt::Checked);
        click(&w, "NextBtn"); // 4: nutrients
        // Row 3 because the headings take rows 0 and 2. The engine gives Protein clear, so its
        // tick among the choices can come from this page alone.
        Find<QListWidget>(&w, "Nutrients")->item(3)->setCheckState(Qt::Checked); // Protein
        click(&w, "NextBtn"); // 5: cabinet
        // The box is ticked before the path is entered, as the path box is off while it is clear.
        // Send.CXC is a new name in an existing folder, so the next press raises no question.
        tick(&w, "CreateCABFile");
        auto *path = Find<QLineEdit>(&w, "CABFileName");
        path->setText(documents_.Path(QStringLiteral("Send.CXC")));
        click(&w, "NextBtn"); // 6: ready
        ASSERT_EQ(page(&w), 6);
        click(&w, "NextBtn"); // Finish
    });
    EXPECT_TRUE(answer) << "the run wrote its main file";
    EXPECT_TRUE(runSawItsWindow);
    ASSERT_TRUE(engine_.published.has_value());
    const Publishing::PublishChoices &c = *engine_.published;
    EXPECT_EQ(c.publishId, QStringLiteral("1001"));
    // The database was last published at revision 2, and the wizard offers the next one.
    EXPECT_EQ(c.revision, QStringLiteral("3"));
    EXPECT_EQ(c.country, QString::number(Win32API::GetCountryCode()));
    EXPECT_TRUE(c.createCabinet);
    EXPECT_EQ(c.cabinetPath, documents_.Path(QStringLiteral("Send.CXC")));
    // The pairs keep the order of the lines. Energy (1) and Total fat (4) come ticked from the
    // engine, Protein (3) was ticked above, and Weight (0) stays clear but is still handed over.
    const QVector<std::pair<int32_t, bool>> nutrients{{1, true}, {3, true}, {4, true}, {0, false}};
    EXPECT_EQ(c.nutrients, nutrients) << "every nutrient line, the headings left out";
    EXPECT_TRUE(c.folders.contains(std::pair<int32_t, bool>{10, true}));
    EXPECT_TRUE(c.folders.contains(std::pair<int32_t, bool>{11, true}));
}

TEST_F(PublishWizardMoves, ARunThatWritesNoMainFileAnswersFalseAndAClearCabinetStillCarriesItsPath)
{
    neverPublished();
    open();
    // The engine's answer comes back through PublishData, so shown() must return false although
    // the run took place.
    engine_.publishResult = false;
    const bool answer = shown([&](DataPublisherWiz &w) {
        // Five presses: to pages 3, 4, 5 and 6, and then Finish.
        for (int i = 0; i < 5; ++i)
            click(&w, "NextBtn");
    });
    EXPECT_FALSE(answer);
    ASSERT_TRUE(engine_.published.has_value());
    EXPECT_FALSE(engine_.published->createCabinet);
    // Nothing was typed here, so this is the path the wizard fills in by itself: the documents
    // folder and the data source's name, with no extension.
    EXPECT_EQ(engine_.published->cabinetPath, documents_.path() + QStringLiteral("/Foods"));
    // With no earlier revision in the database, the count starts at 1.
    EXPECT_EQ(engine_.published->revision, QStringLiteral("1"));
}

TEST_F(PublishWizardMoves, EscapeCancelsOnThePagesButNotDuringTheRun)
{
    open();
    // Both flags start at the value that fails, so a run that never happens cannot pass for a good
    // one.
    bool stillShownAfterEscape = false;
    bool cancelledByEscapeInRun = true;
    engine_.duringRun = [&](Publishing::PublishPorts &ports) {
        auto *w = dynamic_cast<DataPublisherWiz *>(&ports);
        QTest::keyClick(w, Qt::Key_Escape);
        stillShownAfterEscape = w->isVisible();
        cancelledByEscapeInRun = ports.CancelRequested();
    };
    shown([&](DataPublisherWiz &w) {
        for (int i = 0; i < 5; ++i)
            click(&w, "NextBtn");
    });
    EXPECT_TRUE(stillShownAfterEscape);
    EXPECT_FALSE(cancelledByEscapeInRun);

    // The second show makes a new wizard, so nothing carries over from the run above. Escape comes
    // on the first page here, before any run.
    bool cancelled = false;
    shown([&](DataPublisherWiz &w) {
        QTest::keyClick(&w, Qt::Key_Escape);
        // Read inside the body, because the wizard is destroyed when shown() returns.
        cancelled = w.IsCancelled() && !w.isVisible();
    });
    EXPECT_TRUE(cancelled);
}

TEST_F(PublishWizardMoves, ACloseDuringTheRunsEventPassBecomesACancelRequest)
{
    open();
    bool stayed = false;
    bool requested = false;
    engine_.duringRun = [&](Publishing::PublishPorts &ports) {
        auto *w = dynamic_cast<DataPublisherWiz *>(&ports);
        // The close is queued, not sent at once, so that it arrives while Pump() handles events.
        // It must be queued before that call, or the pass would have nothing to deliver.
        QTimer::singleShot(0, w, [w] { ClickCloseBox(w); });
        ports.Pump();
        // The window has to stay, since the run is still using it as its ports. The close is kept
        // as a request that the run reads through CancelRequested().
        stayed = w->isVisible();
        requested = ports.CancelRequested();
    };
    shown([&](DataPublisherWiz &w) {
        for (int i = 0; i < 5; ++i)
            click(&w, "NextBtn");
    });
    EXPECT_TRUE(stayed) << "the run goes on to its next check";
    EXPECT_TRUE(requested);
}

TEST_F(PublishWizardMoves, TheDevelopersInputBoxesReplaceTheIdAndRevision)
{
    // Set before the wizard is made, so that it comes up with the developer's controls.
    DebugMod::DeveloperMode = true;
    open();
    QStringList prompts;
    shown([&](DataPublisherWiz &w) {
        // Answers by prompt: "publish id" gets 999, and the other gets a null string, as a
        // cancelled box would give.
        w.SetInputBox([&](QWidget *, const QString &prompt, const QString &) {
            prompts << prompt;
            return prompt == QLatin1String("publish id") ? QStringLiteral("999") : QString();
        });
        click(&w, "SetPublishIDCmd");
        EXPECT_EQ(text(&w, "PublishID"), QStringLiteral("999"));
        EXPECT_EQ(text(&w, "Revision"), QString()) << "a cancelled box gives an empty text";
    });
    // One press asks for both values, the id first. The second question comes whatever the answer
    // to the first.
    EXPECT_EQ(prompts, (QStringList{QStringLiteral("publish id"), QStringLiteral("rev")}));
}

} // namespace publish_wizard_moves
