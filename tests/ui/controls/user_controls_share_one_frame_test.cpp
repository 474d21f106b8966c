// The frame every control of the program's own shares, seen through a small
// control built on it: the container's font followed by the control and, in the
// themed look only, by its children; DisableUI by the control's style; a failing
// handler reported once, after which nothing is laid out; the property bag.
#include "tests/common/CommonTestSupport.h"

#include "common/CxError.h"
#include "common/StartupFlags.h"
#include "ui/controls/UserControl.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace UserControlsFrameTest {
namespace {

// A control of the program's own with a caption and a count in its bag, a
// record of its creation events, and a Resize that can be made to fail.
class ProbeControl : public UserControl {
    Q_OBJECT

public:
    explicit ProbeControl(QWidget *parent = nullptr, DisableStyle style = DisableStyle::Standard)
        : UserControl(QStringLiteral("ProbeControl"), parent)
    {
        setDisableStyle(style);
    }

    QString caption = QStringLiteral("Untitled");
    int16_t count = 0;
    QStringList events;
    // The handler that fails, by its event: "Resize", "ReadProperties" or "AmbientChanged".
    QString failIn;

protected:
    void InitProperties() override
    {
        events << QStringLiteral("InitProperties");
        caption = QStringLiteral("Untitled");
        count = 0;
    }
    void ReadProperties(const PropertyBag &bag) override
    {
        events << QStringLiteral("ReadProperties");
        failIfAskedIn(QStringLiteral("ReadProperties"));
        caption = bag.ReadProperty(QStringLiteral("Caption"), QStringLiteral("Untitled")).ToString();
        count = bag.ReadProperty(QStringLiteral("Count"), 0).ToInt16();
    }
    void WriteProperties(PropertyBag &bag) override
    {
        bag.WriteProperty(QStringLiteral("Caption"), caption, QStringLiteral("Untitled"));
        bag.WriteProperty(QStringLiteral("Count"), count, 0);
    }
    void AmbientChanged(const QString &propertyName) override
    {
        failIfAskedIn(QStringLiteral("AmbientChanged"));
        UserControl::AmbientChanged(propertyName);
    }
    void Layout() override
    {
        events << QStringLiteral("Layout:") + caption;
        failIfAskedIn(QStringLiteral("Resize"));
    }

private:
    void failIfAskedIn(const QString &event)
    {
        if (failIn == event)
            throw CxError(5, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("ProbeSource"));
    }
};

// A text box whose own Enabled only reads, as the prompt text box has it.
class ReadOnlyEnabledControl : public UserControl {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled)

public:
    explicit ReadOnlyEnabledControl(QWidget *parent)
        : UserControl(QStringLiteral("TextBox2"), parent), edit(new QLineEdit(this))
    {
        setDisableStyle(DisableStyle::ChildrenOnly);
    }
    bool Enabled() const { return isEnabled(); }
    QLineEdit *edit;
};

// A face whose own Enabled greys it instead of switching the surface off.
class OwnEnabledControl : public UserControl {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

public:
    explicit OwnEnabledControl(QWidget *parent)
        : UserControl(QStringLiteral("CommandLinkChildUC"), parent), label(new QLabel(QStringLiteral("Go"), this))
    {
        setDisableStyle(DisableStyle::OwnEnabled);
    }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    QLabel *label;

protected:
    void SetOwnEnabled(bool enabled) override { SetEnabled(enabled); }

private:
    bool enabled_ = true;
};

// Swallows a container's font and palette notices (installed after the control's
// own watch, it runs first), so that a test raises ambient changes by hand.
class MutedNotices : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange;
    }
};

QFont fontOf(const char *family, qreal points, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    if (bold)
        f.setBold(true);
    return f;
}

bool hasFaceAndSize(const QFont &f, const QFont &expected)
{
    return f.family() == expected.family() && f.pointSizeF() == expected.pointSizeF();
}

// A form with the probe on it and one child of every kind the font rule tells
// apart, each designed in its own font.
struct FontForm {
    FontForm()
    {
        form.setFont(fontOf("Alpha Sans", 9));
        control = new ProbeControl(&form);
        auto add = [this](QWidget *w, const char *name) {
            w->setObjectName(QString::fromLatin1(name));
            w->setFont(designFont);
            return w;
        };
        add(new QLabel(QStringLiteral("Plain"), control), "Plain");
        add(new QLabel(QStringLiteral("Kept"), control), "LockedLabel")->setProperty("Tag", QStringLiteral("lockfont"));
        add(new QLabel(QStringLiteral("Heading"), control), "MainInstruction");
        add(new QPushButton(QStringLiteral("OK"), control), "LockedButton")->setProperty("Tag", QStringLiteral("LOCKFONT"));
        auto *filled = static_cast<QTableWidget *>(add(new QTableWidget(2, 2, control), "FilledGrid"));
        filled->setItem(1, 1, new QTableWidgetItem(QStringLiteral("cell")));
        filled->item(1, 1)->setFont(designFont);
        add(new QTableWidget(0, 3, control), "GridWithoutRows");
        auto *box = add(new QFrame(control), "Box");
        add(new QLineEdit(box), "EditInBox");
        // Inherits the form's font until the properties are read.
        (new QLabel(QStringLiteral("Inherited"), control))->setObjectName(QStringLiteral("Inherited"));
        control->LoadProperties(PropertyBag());
    }
    QWidget *child(const char *name) const { return control->findChild<QWidget *>(QString::fromLatin1(name)); }

    QFont designFont = fontOf("Delta Serif", 11);
    QWidget form;
    ProbeControl *control;
};

class UserControlFrame : public ::testing::Test {
protected:
    void TearDown() override { MainModule::ThemesActive = themed_; }

private:
    bool themed_ = MainModule::ThemesActive;
};

TEST_F(UserControlFrame, TheContainersFontReachesTheChildrenOnlyInTheThemedLookAndNeverItsBoldness)
{
    const struct {
        const char *child;
        bool followsWhenThemed;
    } cases[] = {
        {"Plain", true},       {"LockedLabel", false},     {"MainInstruction", false}, {"LockedButton", true},
        {"FilledGrid", true},  {"GridWithoutRows", true},  {"EditInBox", true},        {"Inherited", true},
    };
    const QFont changed = fontOf("Gamma Mono", 14, true);
    for (bool themed : {false, true}) {
        SCOPED_TRACE(themed ? "themed" : "plain");
        MainModule::ThemesActive = themed;
        FontForm f;
        const QFont inheritedBefore = f.child("Inherited")->font();
        f.form.setFont(changed);

        EXPECT_TRUE(hasFaceAndSize(f.control->font(), changed));
        EXPECT_FALSE(f.control->font().bold());
        for (const auto &c : cases) {
            SCOPED_TRACE(c.child);
            const QFont before = QLatin1String(c.child) == QLatin1String("Inherited") ? inheritedBefore : f.designFont;
            const QFont now = f.child(c.child)->font();
            EXPECT_TRUE(hasFaceAndSize(now, themed && c.followsWhenThemed ? changed : before));
            EXPECT_FALSE(now.bold());
        }
        // Cells take the font only where the grid has them.
        const QFont cell = static_cast<QTableWidget *>(f.child("FilledGrid"))->item(1, 1)->font();
        EXPECT_TRUE(hasFaceAndSize(cell, themed ? changed : f.designFont));
    }
}

TEST_F(UserControlFrame, OnlyAnAmbientChangeNamedFontExactlyMovesAFont)
{
    const struct {
        const char *name;
        bool follows;
    } cases[] = {
        {"Font", true}, {"font", false}, {"FONT", false}, {"Font ", false}, {"BackColor", false}, {"", false},
    };
    MainModule::ThemesActive = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FontForm f;
        MutedNotices muted;
        f.form.installEventFilter(&muted);
        const QFont before = f.control->font();
        f.form.setFont(fontOf("Gamma Mono", 14));
        ASSERT_TRUE(hasFaceAndSize(f.control->font(), before));

        f.control->RaiseAmbientChanged(QString::fromLatin1(c.name));
        EXPECT_EQ(hasFaceAndSize(f.control->font(), f.form.font()), c.follows);
        EXPECT_EQ(hasFaceAndSize(f.child("Plain")->font(), f.form.font()), c.follows);
    }
}

// A form-like host with one control of each disabling style and the things a
// surface holds besides controls.
struct DisablingHost {
    DisablingHost()
    {
        edit = new QLineEdit(&host);
        timer = new QTimer(&host);
        timer->start(60000);
        menu = new QMenu(&host);
        menu->addAction(QStringLiteral("Open"));
        shortcut = new QAction(QStringLiteral("Find"), &host);
        nested = new ProbeControl(&host);
        nestedButton = new QPushButton(nested);
        nestedTimer = new QTimer(nested);
        nestedTimer->start(60000);
        readOnly = new ReadOnlyEnabledControl(&host);
        ownEnabled = new OwnEnabledControl(&host);
        box = new QFrame(&host);
        boxLabel = new QLabel(box);
        boxTimer = new QTimer(box);
        boxTimer->start(60000);
    }
    ProbeControl host;
    QLineEdit *edit;
    QTimer *timer;
    QMenu *menu;
    QAction *shortcut;
    ProbeControl *nested;
    QPushButton *nestedButton;
    QTimer *nestedTimer;
    ReadOnlyEnabledControl *readOnly;
    OwnEnabledControl *ownEnabled;
    QFrame *box;
    QLabel *boxLabel;
    QTimer *boxTimer;
};

TEST_F(UserControlFrame, DisablingStopsTimersDisablesMenusAndReachesNestedControlsThroughTheirOwn)
{
    DisablingHost h;
    h.host.DisableUI();

    EXPECT_FALSE(h.host.isEnabled());
    EXPECT_FALSE(h.edit->isEnabledTo(&h.host));
    EXPECT_FALSE(h.timer->isActive());
    EXPECT_FALSE(h.menu->isEnabled());
    EXPECT_FALSE(h.menu->menuAction()->isEnabled());
    EXPECT_FALSE(h.shortcut->isEnabled());
    // The nested control's own DisableUI reached what only it knows of.
    EXPECT_FALSE(h.nested->isEnabledTo(&h.host));
    EXPECT_FALSE(h.nestedButton->isEnabledTo(h.nested));
    EXPECT_FALSE(h.nestedTimer->isActive());
    // A read-only Enabled cannot be switched off; the box inside still is.
    EXPECT_TRUE(h.readOnly->isEnabledTo(&h.host));
    EXPECT_FALSE(h.readOnly->edit->isEnabledTo(h.readOnly));
    // A face with its own Enabled is greyed through it, its surface left on.
    EXPECT_FALSE(h.ownEnabled->Enabled());
    EXPECT_TRUE(h.ownEnabled->isEnabledTo(&h.host));
    EXPECT_FALSE(h.ownEnabled->label->isEnabledTo(h.ownEnabled));
    // Controls inside a plain container belong to the surface too.
    EXPECT_FALSE(h.boxLabel->isEnabledTo(h.box));
    EXPECT_FALSE(h.boxTimer->isActive());
}

TEST_F(UserControlFrame, EachDisablingStyleTreatsTheControlAndItsChildrenAsItSays)
{
    using Style = UserControl::DisableStyle;
    const struct {
        const char *name;
        Style style;
        bool controlStaysOn;
        bool childStaysOn;
    } cases[] = {
        {"standard", Style::Standard, false, false},
        {"children only", Style::ChildrenOnly, true, false},
        {"nothing", Style::Nothing, true, true},
        {"own Enabled", Style::OwnEnabled, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProbeControl control(nullptr, c.style);
        auto *child = new QLineEdit(&control);
        auto *timer = new QTimer(&control);
        timer->start(60000);
        control.DisableUI();
        EXPECT_EQ(control.isEnabled(), c.controlStaysOn);
        EXPECT_EQ(child->isEnabledTo(&control), c.childStaysOn);
        EXPECT_EQ(timer->isActive(), c.childStaysOn);
    }
}

TEST_F(UserControlFrame, AFailingHandlerIsReportedOnceUnderTheControlsTagAndNothingIsLaidOutAfterIt)
{
    const struct {
        const char *failIn;
        const char *procedure;
    } cases[] = {
        {"Resize", "UserControl_Resize"},
        {"ReadProperties", "UserControl_ReadProperties"},
        {"AmbientChanged", "UserControl_AmbientChanged"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failIn);
        DebugMod::ReportingOrClosing = false;
        CommonTest::ExpectReports reports;
        QWidget form;
        auto *control = new ProbeControl(&form);
        control->failIn = QString::fromLatin1(c.failIn);
        control->resize(100, 40);
        form.show();
        form.setFont(fontOf("Gamma Mono", 14));
        control->RaiseAmbientChanged(QStringLiteral("Font"));

        ASSERT_EQ(reports.Signatures().size(), 1);
        EXPECT_TRUE(reports.Signatures().front().endsWith(
            QStringLiteral("-R-PROBESOURCE-F-ProbeControl.") + QString::fromLatin1(c.procedure) + QStringLiteral("-E5")))
            << reports.Signatures().front().toStdString();

        const qsizetype laidOut = control->events.filter(QStringLiteral("Layout")).size();
        control->resize(200, 60);
        EXPECT_EQ(control->events.filter(QStringLiteral("Layout")).size(), laidOut);
    }
}

TEST_F(UserControlFrame, APropertyWrittenEqualToItsDefaultIsNotStored)
{
    const struct {
        const char *name;
        Variant value;
        Variant defaultValue;
        bool stored;
    } cases[] = {
        {"same text", QStringLiteral("Untitled"), QStringLiteral("Untitled"), false},
        {"other text", QStringLiteral("Foods"), QStringLiteral("Untitled"), true},
        {"text differing in case", QStringLiteral("untitled"), QStringLiteral("Untitled"), true},
        {"short zero against a whole-number zero", int16_t(0), 0, false},
        {"whole number against a short", 3, int16_t(3), false},
        {"number against another", 3, 0, true},
        {"false against false", false, false, false},
        {"true against false", true, false, true},
        {"empty against empty", Variant(), Variant(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("Key"), c.value, c.defaultValue);
        EXPECT_EQ(bag.Contains(QStringLiteral("Key")), c.stored);
        EXPECT_TRUE(bag.ReadProperty(QStringLiteral("Key"), c.defaultValue) == (c.stored ? c.value : c.defaultValue));
    }
}

TEST_F(UserControlFrame, SavedPropertiesComeBackBeforeTheFirstLayout)
{
    ProbeControl designed;
    designed.InitNew();
    EXPECT_TRUE(designed.SaveProperties().Keys().isEmpty());
    designed.caption = QStringLiteral("Foods");
    designed.count = 4;
    const PropertyBag bag = designed.SaveProperties();
    EXPECT_EQ(bag.Keys(), (QStringList{QStringLiteral("Caption"), QStringLiteral("Count")}));

    // Placed on a shown window and sized before the host hands over the bag.
    QWidget form;
    form.show();
    ProbeControl placed(&form);
    placed.LoadProperties(bag);
    placed.resize(120, 30);
    placed.show();
    ASSERT_FALSE(placed.events.isEmpty());
    EXPECT_EQ(placed.events.first(), QStringLiteral("ReadProperties"));
    EXPECT_EQ(placed.events.filter(QStringLiteral("Layout")).first(), QStringLiteral("Layout:Foods"));
    EXPECT_EQ(placed.count, 4);

    // Without a bag the properties are still read, with their defaults, first.
    ProbeControl bare(&form);
    bare.resize(80, 20);
    bare.show();
    ASSERT_GE(bare.events.size(), 2);
    EXPECT_EQ(bare.events.mid(0, 2), (QStringList{QStringLiteral("ReadProperties"), QStringLiteral("Layout:Untitled")}));
    EXPECT_EQ(designed.events, QStringList{QStringLiteral("InitProperties")});
}

} // namespace
} // namespace UserControlsFrameTest

#include "user_controls_share_one_frame_test.moc"
