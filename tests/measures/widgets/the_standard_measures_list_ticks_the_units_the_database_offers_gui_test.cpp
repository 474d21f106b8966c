// The standard measures list shows the database's units, the ones it offers
// ticked and first; ticks reach the database only through SaveChanges, and
// from then on the session offers what was saved.
#include "MeasuresTabFixture.h"

#include "datasources/services/Measures.h"
#include "measures/widgets/StandardMeasuresLB.h"
#include "session/DBClass.h"

#include <QListWidget>
#include <QSignalSpy>

namespace {

using namespace MeasuresTest;

// Runs the list of standard units against the test database through the real MeasuresService.
// SetUp installs the service, builds the list and fills it with setDB(), and the tests then change
// ticks and compare three views: the list's items, the units read directly and the units the
// session offers. A tick lives only in the list until SaveChanges(); Refresh() fills the list
// again from what was saved, so its place before or after the saving decides whether a tick
// survives.
class TheStandardMeasuresList : public MeasuresTabFixture {
protected:
    void SetUp() override
    {
        MeasuresTabFixture::SetUp();
        if (HasFatalFailure())
            return;
        SetStandardMeasures(std::make_shared<MeasuresService>());
        ForgetStandardMeasures();
        // The form is the parent and deletes the list, so the plain pointer needs no cleanup.
        list = new StandardMeasuresLB(&form);
        // Watching starts before setDB(), so a click sent while the list is being filled would be
        // counted.
        clicks = std::make_unique<QSignalSpy>(list, &StandardMeasuresLB::Click);
        list->setDB(&session());
        // The tests read the first and last items without checking, so an empty list has to stop
        // them here.
        ASSERT_GT(items()->count(), 3);
    }

    QListWidget *items() const { return list->List(); }
    // Texts of the items whose tick equals the given state, in list order; false gives the
    // unticked ones.
    QStringList ticked(bool state) const
    {
        QStringList texts;
        for (int i = 0; i < items()->count(); ++i)
            if ((items()->item(i)->checkState() == Qt::Checked) == state)
                texts << items()->item(i)->text();
        return texts;
    }
    // The names of the session's units that it offers.
    QStringList offered()
    {
        QStringList names;
        for (const StandardMeasure &unit : session().Measures())
            if (unit.enabled)
                names << unit.name;
        return names;
    }

    StandardMeasuresLB *list = nullptr;
    std::unique_ptr<QSignalSpy> clicks;
};

TEST_F(TheStandardMeasuresList, ShowsEveryUnitTickedInOrderWithoutAClickAtTheHost)
{
    Measures units;
    units.Init(session());
    ASSERT_EQ(items()->count(), units.count());
    EXPECT_TRUE(ticked(false).isEmpty()) << "a new database offers every general unit";
    // The list counts its rows from 0 and the units count from 1, hence the shift by one.
    for (int i = 0; i < items()->count(); ++i)
        EXPECT_EQ(list->ItemMeasureName(i), units.FullName(int16_t(i + 1))) << i;
    EXPECT_EQ(clicks->count(), 0);
    EXPECT_TRUE(items()->isEnabled());
    EXPECT_EQ(items()->currentRow(), -1);
}

TEST_F(TheStandardMeasuresList, AnUntickIsUndoneByRefreshAndKeptBySaveChanges)
{
    const QString first = items()->item(0)->text();
    items()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(clicks->count(), 1) << "the user's tick is a change";
    // Nothing was saved, so the list goes back to the database's state and every unit is ticked
    // again.
    list->Refresh();
    EXPECT_TRUE(ticked(false).isEmpty());

    // Taken before the second untick, so that the session must offer exactly one unit fewer after
    // the saving.
    const QStringList before = offered();
    items()->item(0)->setCheckState(Qt::Unchecked);
    // Saving has to come before Refresh(), which would otherwise undo the untick as it did above.
    list->SaveChanges();
    list->Refresh();
    EXPECT_EQ(ticked(false), QStringList({first}));
    EXPECT_EQ(items()->item(items()->count() - 1)->text(), first) << "listed after every ticked unit";
    EXPECT_EQ(offered().size(), before.size() - 1) << "the session reads the saved flags";

    // Another list on the same database sees the saved ticks too.
    StandardMeasuresLB other(&form);
    // A second list keeps no ticks from the first, so the unticked last item can only come from
    // what was saved.
    other.setDB(&session());
    EXPECT_EQ(other.List()->item(other.List()->count() - 1)->checkState(), Qt::Unchecked);
}

} // namespace
