// What the wizard shows when it opens: a database never published gets a fresh
// publish id, revision 1, no dates, no status panel (but for the developer) and
// a cabinet path in the documents folder; a published one its next revision,
// its dates and the cabinet path entered last time. The folder and nutrient
// lists start from what is marked published.
#include "PublishWizardFixture.h"

#include "dbadmin/lists/widgets/cxObjectsSelListBox.h"

namespace publish_wizard_start {

using namespace PublishWizardTest;

// The empty subclass only gives these tests a suite name of their own; session_, engine_ and
// documents_ come from the fixture. A test that shows the wizard puts the database in its state
// before open(), then checks the widgets inside the callback that shown() hands the wizard to.
class PublishWizardStart : public PublishWizard {};

TEST_F(PublishWizardStart, ANeverPublishedDatabaseGetsAFreshIdRevisionOneAndTheDocumentsFolderPath)
{
    neverPublished();
    open();
    shown([&](DataPublisherWiz &w) {
        EXPECT_EQ(page(&w), 0) << "the first page the user meets says what the wizard does";
        bool whole = false;
        // Read as 64 bits, so an id above 2147483647 fails the range check below instead of
        // failing to convert. Text that is no whole number leaves the flag false.
        const qlonglong id = text(&w, "PublishID").toLongLong(&whole);
        EXPECT_TRUE(whole) << text(&w, "PublishID").toStdString();
        EXPECT_GE(id, 2048);
        EXPECT_LE(id, 2147483647LL);
        EXPECT_EQ(text(&w, "Revision"), QStringLiteral("1"));
        EXPECT_EQ(text(&w, "FirstPublished"), QString());
        EXPECT_EQ(text(&w, "LastPublished"), QString());
        EXPECT_EQ(text(&w, "CountryID"), QString::number(Win32API::GetCountryCode()));
        EXPECT_FALSE(Find<QWidget>(&w, "StatusPane")->isVisible());
        // The path is filled in although the cabinet box starts clear; its field stays disabled
        // until then, so the user sees the proposal but cannot edit it.
        EXPECT_EQ(text(&w, "CABFileName"), documents_.path() + QStringLiteral("/Foods"));
        EXPECT_FALSE(Find<QCheckBox>(&w, "CreateCABFile")->isChecked());
        EXPECT_FALSE(Find<QLineEdit>(&w, "CABFileName")->isEnabled());
        EXPECT_FALSE(Find<QWidget>(&w, "SetPublishIDCmd")->isVisible());
        EXPECT_TRUE(Find<QLineEdit>(&w, "PublishID")->isReadOnly());
    });
}

TEST_F(PublishWizardStart, TheDeveloperSeesTheStatusPanelAndMayTypeTheId)
{
    neverPublished();
    // The database is as unpublished as in the test before, so this flag alone accounts for the
    // visible panel and the fields that can be typed in.
    DebugMod::DeveloperMode = true;
    open();
    shown([&](DataPublisherWiz &w) {
        EXPECT_TRUE(Find<QWidget>(&w, "StatusPane")->isVisible());
        EXPECT_TRUE(Find<QWidget>(&w, "SetPublishIDCmd")->isVisible());
        EXPECT_FALSE(Find<QLineEdit>(&w, "PublishID")->isReadOnly());
        EXPECT_FALSE(Find<QLineEdit>(&w, "CountryID")->isReadOnly());
    });
}

TEST_F(PublishWizardStart, FreshIdsAreWholeNumbersInTheirRangeAndDiffer)
{
    // A set keeps a repeated id once, so its size is the number of different ids drawn.
    QSet<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        const int32_t id = DataPublisherWiz::RandomID(2048);
        ASSERT_GE(id, 2048);
        ASSERT_LE(id, 2147483647);
        seen.insert(id);
    }
    // The draws are random, so up to nine repeats in 200 are let through: 191 different ids pass,
    // 190 fail.
    EXPECT_GT(seen.size(), 190) << "drawn afresh each time";
    // With the lowest id equal to the highest, one answer is left. It also covers the edge where
    // counting one past the top would overflow int32_t.
    EXPECT_EQ(DataPublisherWiz::RandomID(2147483647), 2147483647);
}

TEST_F(PublishWizardStart, APublishedDatabaseShowsItsNextRevisionItsDatesAndTheLastCabinetPath)
{
    // Revision 4 is the one already published, so the wizard must offer 5, while the id 1001 stays
    // the same.
    publishedAt(1001, 4, QStringLiteral("/nowhere/Old Cabinet.CXC"));
    open();
    shown([&](DataPublisherWiz &w) {
        EXPECT_EQ(text(&w, "Revision"), QStringLiteral("5"));
        EXPECT_EQ(text(&w, "PublishID"), QStringLiteral("1001"));
        EXPECT_EQ(text(&w, "CABFileName"), QStringLiteral("/nowhere/Old Cabinet.CXC"))
            << "the path entered last time, even though no cabinet was made then";
        EXPECT_TRUE(Find<QWidget>(&w, "StatusPane")->isVisible());
        // The user's long date, then the time with its seconds.
        const QLocale locale;
        EXPECT_TRUE(text(&w, "FirstPublished").startsWith(locale.toString(QDate(2023, 1, 10), QLocale::LongFormat)))
            << text(&w, "FirstPublished").toStdString();
        EXPECT_TRUE(text(&w, "LastPublished").startsWith(locale.toString(QDate(2024, 3, 15), QLocale::LongFormat)))
            << text(&w, "LastPublished").toStdString();
        // Only minutes and seconds are compared, so the check holds whether the locale writes the
        // hour in 12 or 24 hours.
        EXPECT_TRUE(text(&w, "LastPublished").contains(QStringLiteral("30:05"))) << text(&w, "LastPublished").toStdString();
        EXPECT_EQ(text(&w, "CountryID"), QString::number(Win32API::GetCountryCode()))
            << "the country is the user's, not the one published before";
    });
}

TEST_F(PublishWizardStart, TheFolderListHoldsEveryFolderButTemplatesAndDeletedItemsTickedAsPublished)
{
    open();
    shown([&](DataPublisherWiz &w) {
        auto *list = Find<cxObjectsSelListBox>(&w, "FoldersToPublish")->ListBox();
        QStringList lines;
        // Each item becomes one line of id, name and tick, such as "10 Main ticked", so a single
        // lookup checks all three together.
        for (int i = 0; i < list->count(); ++i)
            lines << QStringLiteral("%1 %2 %3")
                         .arg(list->item(i)->data(Qt::UserRole).toInt())
                         .arg(list->item(i)->text())
                         .arg(list->item(i)->checkState() == Qt::Checked ? QStringLiteral("ticked")
                                                                        : QStringLiteral("clear"));
        EXPECT_TRUE(lines.contains(QStringLiteral("10 Main ticked"))) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("11 Drafts clear"))) << lines.join(QLatin1Char('|')).toStdString();
        for (const QString &line : lines) {
            // The space after the id ends the number: without it, an id of 1 would also match the
            // line "10 Main ticked".
            EXPECT_FALSE(line.startsWith(QString::number(session_.TemplatesFolderID()) + QLatin1Char(' ')))
                << line.toStdString();
            EXPECT_FALSE(line.startsWith(QString::number(session_.DeletedItemsFolderID()) + QLatin1Char(' ')))
                << line.toStdString();
        }
    });
}

TEST_F(PublishWizardStart, TheNutrientListTakesTheEnginesLinesWithHeadingsThatCannotBeTicked)
{
    open();
    shown([&](DataPublisherWiz &w) {
        auto *list = Find<QListWidget>(&w, "Nutrients");
        // The loop below reads the engine's lines by list row, so a longer list would index past
        // their end. A failure here leaves the lambda only, not the whole test.
        ASSERT_EQ(list->count(), NutrientLines().size());
        EXPECT_EQ(list->currentRow(), 0);
        for (int i = 0; i < list->count(); ++i) {
            const Publishing::NutrientLine line = NutrientLines().at(i);
            QListWidgetItem *item = list->item(i);
            EXPECT_EQ(item->text(), line.text);
            EXPECT_EQ(item->data(Qt::UserRole).toInt(), line.itemData);
            // An itemData of -1 marks a heading, which must lack the checkable flag; every other
            // line must have it. The tick is therefore compared for the other lines only.
            EXPECT_EQ(item->flags().testFlag(Qt::ItemIsUserCheckable), line.itemData != -1) << line.text.toStdString();
            if (line.itemData != -1) {
                EXPECT_EQ(item->checkState() == Qt::Checked, line.ticked) << line.text.toStdString();
            }
        }
    });
}

TEST_F(PublishWizardStart, CancelEndsTheShowWithNothingPublished)
{
    open();
    bool cancelled = false;
    const bool answer = shown([&](DataPublisherWiz &w) {
        click(&w, "CancelCmd");
        // Taken inside the callback, where the wizard is at hand, and judged after shown() has
        // returned.
        cancelled = w.IsCancelled() && !w.isVisible();
    });
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(answer);
    // The optional stays empty unless the engine received something to publish.
    EXPECT_FALSE(engine_.published.has_value());
}

} // namespace publish_wizard_start
