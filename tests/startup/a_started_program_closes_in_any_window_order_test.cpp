// After a full start every window closes, whatever order the windows are listed
// in: a combo box's popup, a menu or another owned window goes with its owner.
// The list order comes from a hash and changes from run to run, and a popup
// freed before its shown combo box made the box read freed memory as it hid.
#include "StartupTestSupport.h"

#include <QComboBox>

namespace AStartedProgramClosesInAnyWindowOrderTest {
namespace {

using namespace StartupTest;

class ClosingAStartedProgram : public StartupSandbox {
protected:
    void SetUp() override
    {
        StartupSandbox::SetUp();
        MainModule::SetLicenceAgreementAccepted(true);
    }
};

enum class Order { AsListed, OwnedWindowsFirst, OwnersFirst };

QList<QWidget *> windowsIn(Order order)
{
    QList<QWidget *> owned;
    QList<QWidget *> owners;
    for (QWidget *w : QApplication::topLevelWidgets())
        (w->parentWidget() ? owned : owners) << w;
    switch (order) {
    case Order::AsListed: return QApplication::topLevelWidgets();
    case Order::OwnedWindowsFirst: return owned + owners;
    case Order::OwnersFirst: return owners + owned;
    }
    return {};
}

TEST_F(ClosingAStartedProgram, EveryComboBoxPopupGoesWithItsBoxWhateverTheOrderOfTheWindows)
{
    const QString database = NewDatabase(QStringLiteral("A.CXB"));
    struct Case {
        const char *name;
        Order order;
    };
    for (const Case &c : {Case{"as listed", Order::AsListed}, Case{"owned windows first", Order::OwnedWindowsFirst},
                          Case{"owners first", Order::OwnersFirst}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(QStringLiteral("cibolux"), {database}).runMessageLoop) << AllBoxes().toStdString();

        // A popup that goes with its box goes while the box is being destroyed,
        // when the box no longer answers as a combo box; one freed on its own
        // leaves a whole box behind that still points at it.
        QStringList freedBeforeTheirBox;
        int popups = 0;
        QObject watch;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QComboBox *>(w->parentWidget())) {
                ++popups;
                QObject::connect(w, &QObject::destroyed, &watch, [box, &freedBeforeTheirBox] {
                    if (qobject_cast<QComboBox *>(box))
                        freedBeforeTheirBox << box->objectName();
                });
            }
        ASSERT_GT(popups, 0);
        closeWindows(windowsIn(c.order));

        EXPECT_TRUE(freedBeforeTheirBox.isEmpty()) << freedBeforeTheirBox.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << LoadedWindowNames().join(QLatin1Char(',')).toStdString();
    }
}

} // namespace
} // namespace AStartedProgramClosesInAnyWindowOrderTest
