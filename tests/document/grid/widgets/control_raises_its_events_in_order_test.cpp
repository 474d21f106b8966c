// The core's events reach the container as the control's own, in the order of
// the control's event list and with their arguments (a Cancel set by the
// container goes back); the info line shows the core's text, flagged in bold
// dark red or normal in black.
#include "FoodGridControlFixture.h"

#include <QLineEdit>

using namespace FoodGridControlTest;

namespace {

// Handlers on the control's signals write into one shared list while the core's signals are fired
// one by one. One list for all of them is what lets the final comparison prove order as well as
// arrival.
TEST(FoodItemsControlEvents, TheCoresEventsAreTheControlsInOrder)
{
    FooditemsArray control;
    FooditemsArrayCore &core = control.Core();
    QStringList heard;
    QObject::connect(&control, &FooditemsArray::AnalysisChanged, [&] { heard << QStringLiteral("AnalysisChanged"); });
    QObject::connect(&control, &FooditemsArray::AnalysisChangedA, [&] { heard << QStringLiteral("AnalysisChangedA"); });
    // The flag arrives by reference, so setting it here has to reach the variable the core's
    // emitter passed in.
    QObject::connect(&control, &FooditemsArray::BeforeRecalc, [&](bool &cancel) {
        heard << QStringLiteral("BeforeRecalc");
        cancel = true;
    });
    QObject::connect(&control, &FooditemsArray::RequestOpenDocument, [&](const QString &path, bool newWindow) {
        // The bool is formatted as a number, so true shows as 1 in the expected text.
        heard << QStringLiteral("RequestOpenDocument %1 %2").arg(path).arg(newWindow);
    });
    QObject::connect(&control, &FooditemsArray::Change, [&] { heard << QStringLiteral("Change"); });
    QObject::connect(&control, &FooditemsArray::RequestSaveAndClose, [&] { heard << QStringLiteral("RequestSaveAndClose"); });
    QObject::connect(&control, &FooditemsArray::StatusMsgChanged, [&](QString &message) {
        heard << QStringLiteral("StatusMsgChanged ") + message;
    });
    QObject::connect(&control, &FooditemsArray::SelectedNutrientChanged,
                     [&](int32_t id) { heard << QStringLiteral("SelectedNutrientChanged %1").arg(id); });

    emit core.AnalysisChanged();
    emit core.AnalysisChangedA();
    bool cancel = false;
    emit core.BeforeRecalc(cancel);
    emit core.RequestOpenDocument(QStringLiteral("8100"), true);
    // Change is not emitted directly here: marking the core dirty has to raise it, exactly once.
    core.SetDirty(true);
    emit core.RequestSaveAndClose();
    // The signal takes a non-const reference, so the text needs a named variable; a temporary
    // would not bind.
    QString message = QStringLiteral("Recalculating...");
    emit core.StatusMsgChanged(message);
    emit core.SelectedNutrientChanged(203);

    // An event raised twice, lost or out of turn changes this list and fails the comparison.
    EXPECT_EQ(heard, (QStringList{QStringLiteral("AnalysisChanged"), QStringLiteral("AnalysisChangedA"),
                                  QStringLiteral("BeforeRecalc"), QStringLiteral("RequestOpenDocument 8100 1"),
                                  QStringLiteral("Change"), QStringLiteral("RequestSaveAndClose"),
                                  QStringLiteral("StatusMsgChanged Recalculating..."),
                                  QStringLiteral("SelectedNutrientChanged 203")}));
    EXPECT_TRUE(cancel) << "the container's answer goes back to the pass";
}

// Sends two texts through the core's ShowInfo and reads text, weight and colour back from the Info
// box.
TEST(FoodItemsControlEvents, TheInfoLineShowsTheCoresTextInItsStyle)
{
    FooditemsArray control;
    auto *info = OwnPart<QLineEdit>(control, QStringLiteral("Info"));
    struct Case {
        QString text;
        bool flagged;
        QColor colour;
    };
    // Both cases run on the same control, the flagged one first, so the second also proves that
    // bold and dark red are taken off again when a normal text follows.
    for (const Case &c : {Case{QStringLiteral("Food is missing (12:345)"), true, QColor(150, 0, 0)},
                          Case{QStringLiteral("Error 42"), false, QColor(Qt::black)}}) {
        SCOPED_TRACE(c.text.toStdString());
        control.Core().ShowInfo(c.text, c.flagged);
        EXPECT_EQ(info->text(), c.text);
        EXPECT_EQ(info->font().bold(), c.flagged);
        // The colour is read from the palette's text role, so a change that colours the box by
        // other means has to keep this role in step.
        EXPECT_EQ(info->palette().color(QPalette::Text), c.colour);
    }
}

} // namespace
