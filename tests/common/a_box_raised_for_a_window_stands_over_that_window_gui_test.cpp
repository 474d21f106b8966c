// A box shown while a window owns the program's boxes is that window's own, so
// the window manager raises that window with it rather than every window of
// the program; a box of a hidden window, or of none, belongs to no window; a
// window that goes while its box waits takes the box with it, answered by
// nobody, and the program goes on.
#include "CommonTestSupport.h"

#include "common/MessageBoxes.h"
#include "common/widgets/MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

using namespace GlobalX;

namespace {

class RealBoxes {
public:
    RealBoxes() : previous_(SetMessagePresenter(&PresentWithMessageBox)) {}
    ~RealBoxes() { SetMessagePresenter(previous_); }

private:
    MessagePresenter previous_;
};

// The window the next box stands over (null for none), once it is up; then it is answered.
struct ParentOfTheNextBox {
    QPointer<QWidget> parent;
    bool seen = false;
    std::function<void(QMessageBox *)> answer = [](QMessageBox *box) { box->defaultButton()->click(); };

    void Arm()
    {
        QTimer::singleShot(0, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            parent = box->parentWidget();
            answer(box);
        });
    }
};

} // namespace

TEST(ABoxRaisedForAWindow, StandsOverThatWindowAndOnlyWhileItIsShown)
{
    RealBoxes boxes;
    QWidget tool(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    tool.resize(200, 300);
    tool.show();
    {
        const BoxOwner owner(&tool);
        ParentOfTheNextBox next;
        next.Arm();
        InformationBox(QStringLiteral("Saved as /tmp/Card.docx; no program is set to open .docx files."));
        EXPECT_TRUE(next.seen);
        EXPECT_EQ(next.parent.data(), &tool);

        tool.hide();
        ParentOfTheNextBox hidden;
        hidden.Arm();
        InformationBox(QStringLiteral("Of a hidden window."));
        EXPECT_TRUE(hidden.seen);
        EXPECT_EQ(hidden.parent.data(), nullptr);
    }
    tool.show();
    ParentOfTheNextBox none;
    none.Arm();
    InformationBox(QStringLiteral("Of no window."));
    EXPECT_TRUE(none.seen);
    EXPECT_EQ(none.parent.data(), nullptr);
}

TEST(ABoxRaisedForAWindow, GoesWithAWindowThatGoesWhileItWaits)
{
    RealBoxes boxes;
    auto *tool = new QWidget(nullptr, Qt::Tool);
    tool->show();
    QPointer<QWidget> watched = tool;
    const BoxOwner owner(tool);
    ParentOfTheNextBox next;
    next.answer = [tool](QMessageBox *box) {
        QPointer<QMessageBox> stays = box;
        delete tool;
        if (stays)
            stays->button(QMessageBox::Yes)->click();
    };
    next.Arm();
    EXPECT_FALSE(AskYesNo(QStringLiteral("Close the connection?"))) << "nobody answered Yes";
    EXPECT_TRUE(next.seen);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
