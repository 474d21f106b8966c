// The command-link list, its links and their text panels under a new container
// font: each follows "Font" spelt exactly, never "font"; the texts take the face
// and size only in the themed look, and the main instruction stays bold.
#include "tests/common/CommonTestSupport.h"

#include "common/StartupFlags.h"
#include "ui/controls/CommandLinkChildUC.h"
#include "ui/controls/CommandLinkList.h"
#include "ui/controls/CommandLinkUC.h"

#include <QEvent>
#include <QLabel>

namespace ACommandLinkFollowsItsContainersFontTest {
namespace {

// Keeps the container's own font notices from the list, so that a test raises
// the ambient change by hand.
class SilentContainer : public QObject {
public:
    explicit SilentContainer(QWidget *container) { container->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::FontChange; }
};

bool hasFaceAndSize(const QFont &f, const QFont &expected)
{
    return f.family() == expected.family() && f.pointSizeF() == expected.pointSizeF();
}

class ACommandLinkFollowsItsContainersFont : public ::testing::Test {
protected:
    void TearDown() override { MainModule::ThemesActive = themed_; }

private:
    bool themed_ = MainModule::ThemesActive;
};

TEST_F(ACommandLinkFollowsItsContainersFont, OnlyFontSpeltExactlyMovesItAndTheTextsFollowWhenThemed)
{
    const struct {
        const char *name;
        bool themed;
        bool listFollows;
        bool textsFollow;
    } cases[] = {
        {"Font", true, true, true},
        {"Font", false, true, false},
        {"font", true, false, false},
        {"BackColor", true, false, false},
    };
    QFont changed(QStringLiteral("DejaVu Serif"));
    changed.setPointSizeF(14);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.themed ? " themed" : " plain"));
        MainModule::ThemesActive = c.themed;
        QWidget host;
        host.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        auto *list = new CommandLinkList(&host);
        list->LoadProperties(PropertyBag());
        list->SetMainInstructions(QStringLiteral("Create|Open"));
        const QLabel *main = list->CommandLink(1)->Panel()->MainLabel();
        const QLabel *second = list->CommandLink(1)->Panel()->SecondLabel();
        const QFont mainBefore = main->font();
        const QFont secondBefore = second->font();
        {
            SilentContainer silent(&host);
            host.setFont(changed);
        }
        ASSERT_FALSE(hasFaceAndSize(list->font(), changed));

        list->RaiseAmbientChanged(QString::fromLatin1(c.name));
        EXPECT_EQ(hasFaceAndSize(list->font(), changed), c.listFollows);
        EXPECT_EQ(hasFaceAndSize(list->CommandLink(1)->font(), changed), c.listFollows);
        EXPECT_TRUE(hasFaceAndSize(main->font(), c.textsFollow ? changed : mainBefore));
        EXPECT_TRUE(hasFaceAndSize(second->font(), c.textsFollow ? changed : secondBefore));
        EXPECT_TRUE(main->font().bold());
        EXPECT_FALSE(second->font().bold());
    }
}

} // namespace
} // namespace ACommandLinkFollowsItsContainersFontTest
