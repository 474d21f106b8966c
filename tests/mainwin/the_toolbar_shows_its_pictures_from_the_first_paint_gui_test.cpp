// The toolbars as the user meets them at start-up: every button shows its
// picture from the window's first paint, also when the window manager does not
// make the new window the active one until the user clicks it.
#include "ShippedDatabaseWindow.h"

#include <QImage>
#include <QToolBar>
#include <QToolButton>

namespace ToolbarPicturesGuiTest {

// Keeps the window from becoming active, as a window manager that shows a new
// window behind the active one, or none at all, does.
class NoActivation : public QObject {
public:
    explicit NoActivation(QWidget *window) : window_(window) { qApp->installEventFilter(this); }
    ~NoActivation() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == window_ &&
               (event->type() == QEvent::WindowActivate || event->type() == QEvent::ActivationChange);
    }

private:
    QWidget *window_;
};

class ToolbarPictures : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    // The shipped database copied as the fixture does, the window not started yet.
    void SetUp() override
    {
        CurrentNutrients.reset();
        SetOpenSaveAsDialogs(std::make_shared<MainWinDocumentTest::ScriptedDialogs>(saveAs_));
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        path_ = folder_.Path(QStringLiteral("Kitchen.CXB"));
        QFile::remove(path_);
        ASSERT_TRUE(QFile::copy(shipped, path_));
        GlobalX::SetDatabasePath(path_);
    }
};

TEST_F(ToolbarPictures, EveryButtonHasItsPictureBeforeTheWindowIsEverActive)
{
    window_ = new MainWin;
    NoActivation inactive(window_);
    bool success = false;
    window_->Init(success, false);
    ASSERT_TRUE(success);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    QCoreApplication::processEvents();

    for (const char *name : {"Toolbar", "InterviewToolbar", "PrintPreviewToolbar"}) {
        QToolBar *bar = window_->ToolbarNamed(QLatin1String(name));
        ASSERT_NE(bar, nullptr) << name;
        for (QAction *button : bar->actions())
            if (!button->isSeparator() && !button->property("Key").toString().isEmpty()) {
                EXPECT_FALSE(button->icon().isNull()) << name << " " << button->property("Key").toString().toStdString();
            }
    }

    // The main toolbar's New button paints its picture, not an empty face.
    QToolBar *bar = window_->ToolbarNamed(QStringLiteral("Toolbar"));
    auto *newButton = qobject_cast<QToolButton *>(bar->widgetForAction(window_->ToolbarButton("Toolbar", "New")));
    ASSERT_NE(newButton, nullptr);
    EXPECT_EQ(newButton->iconSize(), QSize(24, 24));
    const QImage face = newButton->grab().toImage();
    const QColor ground = face.pixelColor(1, 1);
    int drawn = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            drawn += face.pixelColor(x, y) != ground ? 1 : 0;
    EXPECT_GT(drawn, 24 * 24 / 8);
}

} // namespace ToolbarPicturesGuiTest
