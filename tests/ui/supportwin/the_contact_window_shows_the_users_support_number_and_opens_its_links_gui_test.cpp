// The contact windows: the country list starts at the user's region and the
// number follows the country chosen; the panel shows the number in regular
// weight, its fields give no negative width, and its links open the home page
// and a mail to the support address, or say why not while the window stays.
// Enter and Esc close "Contact Us".
#include "tests/common/CommonTestSupport.h"

#include "common/ShellServices.h"
#include "common/SupportContacts.h"
#include "common/WebAddresses.h"
#include "common/WindowPlacement.h"
#include "common/widgets/ControlHelpers.h"
#include "support/ContactDetails.h"
#include "support/ContactUs.h"
#include "support/ContactUsTelephoneNumbers.h"
#include "support/CountryCombo.h"
#include "support/CountryTelNumber.h"
#include "ui/controls/HyperLink.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace TheContactWindowShowsTheUsersSupportNumberTest {
namespace {

// The user's regional settings for the scope.
class Region {
public:
    explicit Region(const QString &localeName) : previous_(Win32API::SetRegionalLocaleName(localeName)) {}
    ~Region() { Win32API::SetRegionalLocaleName(previous_); }

private:
    QString previous_;
};

// Support numbers that tell each kind apart, and a support address of the test's own.
class KnownContacts {
public:
    KnownContacts() : previousContacts_(GlobalX::Support()), previousAddresses_(GlobalX::Deployment())
    {
        GlobalX::SupportContacts c = previousContacts_;
        c.nationalTelephone = QStringLiteral("(02) 5550 0001");
        c.internationalTelephone = QStringLiteral("+61 2 5550 0001");
        c.newZealandFreecall = QStringLiteral("0800 555 064");
        c.singaporeFreecall = QStringLiteral("800 555 0065");
        c.fax = QStringLiteral("+61 2 5550 0002");
        c.postalAddress = {QStringLiteral("Ombrix Software"), QStringLiteral("1 Test Lane"),
                           QStringLiteral("Sydney NSW 2000"), QStringLiteral("Australia")};
        c.webCaption = QStringLiteral("www.ombrix.example");
        GlobalX::SetSupportContacts(c);
        GlobalX::DeploymentAddresses a = previousAddresses_;
        a.makerSite = QStringLiteral("https://www.ombrix.example");
        a.contactEmail = QStringLiteral("help@ombrix.example");
        GlobalX::SetDeployment(a);
    }
    ~KnownContacts()
    {
        GlobalX::SetSupportContacts(previousContacts_);
        GlobalX::SetDeployment(previousAddresses_);
    }

private:
    GlobalX::SupportContacts previousContacts_;
    GlobalX::DeploymentAddresses previousAddresses_;
};

// The desktop's handler: records each address and opens it, or has none for it.
class ContactDesktop {
public:
    explicit ContactDesktop(bool handles)
    {
        Win32API::DesktopLauncher desktop;
        desktop.openUrl = [this, handles](const QUrl &url) {
            opened << url.toString();
            return handles;
        };
        previous_ = Win32API::SetDesktopLauncher(desktop);
    }
    ~ContactDesktop() { Win32API::SetDesktopLauncher(previous_); }
    QStringList opened;

private:
    Win32API::DesktopLauncher previous_;
};

// The telephone row as the contact panel hosts it, loaded.
struct HostedTelephoneRow {
    HostedTelephoneRow()
    {
        host.resize(400, 80);
        row = new ContactUsTelephoneNumbers(&host);
        row->setGeometry(0, 0, 373, 52);
        row->LoadProperties(PropertyBag());
        // Shown, so that its layout follows every resize.
        host.show();
    }
    QString Chosen() const { return row->Countries()->List()->currentText(); }
    QString Number() const { return row->Number()->TelNumber()->text(); }
    QWidget host;
    ContactUsTelephoneNumbers *row = nullptr;
};

void pressContactLink(HyperLink *link)
{
    auto *text = link->findChild<QLabel *>(QStringLiteral("g"));
    ASSERT_NE(text, nullptr);
    QTest::mousePress(text, Qt::LeftButton, {}, QPoint(2, 2));
}

} // namespace

TEST(ContactCountry, TheUsersRegionChoosesTheCountryAndItsNumber)
{
    KnownContacts contacts;
    struct Case {
        const char *locale;
        int16_t code;
        const char *chosen;
        const char *number;
    };
    const Case cases[] = {
        {"en_AU", 61, "Australia", "(02) 5550 0001"},
        {"en_NZ", 64, "New Zealand", "0800 555 064 (International Freecall)"},
        {"en_SG", 65, "Singapore", "800 555 0065 (International Freecall)"},
        {"en_GB", 44, "Select your Country", ""},
        // Malaysia's own code is not in the list: its entry carries 0.
        {"ms_MY", 60, "Select your Country", ""},
        // A region with no telephone code of its own reads as 0: the first entry carrying 0.
        {"pt_AO", 0, "Malaysia", "+61 2 5550 0001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        Region region(QLatin1String(c.locale));
        ASSERT_EQ(Win32API::GetCountryCode(), c.code);
        HostedTelephoneRow shown;
        EXPECT_EQ(shown.Chosen(), QLatin1String(c.chosen));
        EXPECT_EQ(shown.Number(), QLatin1String(c.number));
    }
}

TEST(ContactCountry, TheListOffersTheCountriesAndTheNumberFollowsTheChoice)
{
    KnownContacts contacts;
    Region region(QStringLiteral("en_AU"));
    HostedTelephoneRow shown;
    QComboBox *list = shown.row->Countries()->List();
    EXPECT_FALSE(list->isEditable()) << "a list only";
    QStringList offered;
    for (int i = 0; i < list->count(); ++i)
        offered << list->itemText(i);
    EXPECT_EQ(offered, QStringList({"Select your Country", "Australia", "New Zealand", "Singapore", "Malaysia",
                                    "Pacific Islands", "Other Country"}));
    QSignalSpy changes(shown.row->Countries(), &CountryCombo::Change);
    struct Choice {
        const char *country;
        int16_t code;
        const char *number;
    };
    const Choice choices[] = {
        {"Pacific Islands", 0, "+61 2 5550 0001"}, {"Singapore", 65, "800 555 0065 (International Freecall)"},
        {"Other Country", 0, "+61 2 5550 0001"},   {"Select your Country", -1, ""},
        {"Malaysia", 0, "+61 2 5550 0001"},        {"Australia", 61, "(02) 5550 0001"},
    };
    for (const Choice &c : choices) {
        SCOPED_TRACE(c.country);
        list->setCurrentIndex(list->findText(QLatin1String(c.country)));
        EXPECT_EQ(shown.row->Countries()->Country(), c.code);
        EXPECT_EQ(shown.Number(), QLatin1String(c.number));
    }
    EXPECT_EQ(changes.count(), 6);
}

TEST(ContactCountry, ACodeOutsideTheTableShowsTheInternationalNumber)
{
    KnownContacts contacts;
    CountryTelNumber number;
    for (const int16_t code : {int16_t(1), int16_t(44), int16_t(60), int16_t(0), int16_t(-2)}) {
        number.SetCountry(code);
        EXPECT_EQ(number.TelNumber()->text(), "+61 2 5550 0001") << code;
    }
    EXPECT_TRUE(number.Bold()) << "the field's own design is bold";
    EXPECT_TRUE(number.TelNumber()->isReadOnly());
}

TEST(ContactCountry, ThePanelShowsTheNumberInRegularWeight)
{
    Region region(QStringLiteral("en_AU"));
    HostedTelephoneRow shown;
    EXPECT_FALSE(shown.row->Number()->Bold());
    shown.row->Number()->SetBold(true);
    EXPECT_TRUE(shown.row->Number()->Bold());
}

TEST(ContactCountry, NarrowControlsGiveTheNumberNoNegativeWidth)
{
    Region region(QStringLiteral("en_AU"));
    QWidget host;
    host.resize(220, 40);
    auto *number = new CountryTelNumber(&host);
    number->LoadProperties(PropertyBag());
    host.show();
    struct Case {
        int width; // pixels
        int fieldWidth;
    };
    // 50 twips of margin on the right: 3 pixels and a third.
    const Case cases[] = {{200, 197}, {4, 1}, {3, 0}, {0, 0}};
    for (const Case &c : cases) {
        number->resize(c.width, 30);
        EXPECT_EQ(number->TelNumber()->width(), c.fieldWidth) << c.width;
    }
    HostedTelephoneRow shown;
    shown.row->resize(0, 52);
    EXPECT_EQ(shown.row->Number()->width(), 0);
    shown.row->resize(300, 52);
    EXPECT_EQ(shown.row->Number()->width(), 300);
    EXPECT_EQ(shown.row->Countries()->width(), GlobalX::TwipsRectInPixels(shown.row, QRect(0, 0, 2220, 1)).width())
        << "the list keeps its width";
}

TEST(ContactCountry, ThePanelsBackgroundReachesTheNumberButNotTheList)
{
    Region region(QStringLiteral("en_AU"));
    HostedTelephoneRow shown;
    const QColor listBefore = shown.row->Countries()->List()->palette().color(QPalette::Button);
    shown.row->SetBackColor(QColor(255, 255, 200));
    EXPECT_EQ(shown.row->Number()->TelNumber()->palette().color(QPalette::Base), QColor(255, 255, 200));
    EXPECT_EQ(shown.row->Countries()->List()->palette().color(QPalette::Button), listBefore);
}

TEST(ContactDetailsPanel, TheRowsShowTheSupportOrganisationsDetails)
{
    KnownContacts contacts;
    Region region(QStringLiteral("en_AU"));
    QWidget host;
    auto *panel = new ContactDetails(&host);
    panel->LoadProperties(PropertyBag());
    QStringList captions;
    for (const char *name : {"TelephoneLabel", "FaxLabel", "AddressLabel", "WebLabel", "EmailLabel"})
        captions << panel->findChild<QLabel *>(QLatin1String(name))->text();
    EXPECT_EQ(captions, QStringList({"Telephone:", "Fax:", "Address:", "Web:", "Email:"}));
    EXPECT_EQ(panel->findChild<QLineEdit *>(QStringLiteral("Fax"))->text(), "+61 2 5550 0002");
    auto *address = panel->findChild<QPlainTextEdit *>(QStringLiteral("Address"));
    EXPECT_EQ(address->toPlainText(), "Ombrix Software\n1 Test Lane\nSydney NSW 2000\nAustralia\n");
    EXPECT_TRUE(address->isReadOnly());
    EXPECT_EQ(panel->WebLink()->url(), "=home");
    EXPECT_EQ(panel->WebLink()->Caption(), "www.ombrix.example");
    EXPECT_EQ(panel->MailLink()->url(), "=mailto");
    EXPECT_EQ(panel->MailLink()->Caption(), "help@ombrix.example");
    EXPECT_EQ(panel->Telephone()->Number()->TelNumber()->text(), "(02) 5550 0001");
}

TEST(ContactDetailsPanel, AppearanceStaysFlatAndIsAlwaysSaved)
{
    ContactDetails panel;
    panel.SetAppearance(1);
    EXPECT_EQ(panel.Appearance(), 0);
    const PropertyBag saved = panel.SaveProperties();
    EXPECT_TRUE(saved.Contains(QStringLiteral("Appearance")));
    EXPECT_EQ(saved.ReadProperty(QStringLiteral("Appearance")).ToInt16(), 0);
    PropertyBag stored;
    stored.WriteProperty(QStringLiteral("Appearance"), Variant(int16_t(1)));
    ContactDetails loaded;
    loaded.LoadProperties(stored);
    EXPECT_EQ(loaded.Appearance(), 0) << "loading ignores the stored value";
}

TEST(ContactUsWindow, EnterEscAndCloseEachCloseTheWindow)
{
    Region region(QStringLiteral("en_AU"));
    for (const char *way : {"Enter", "Esc", "Close"}) {
        SCOPED_TRACE(way);
        QWidget owner;
        owner.show();
        ContactUs window(&owner);
        EXPECT_EQ(window.windowTitle(), "Contact Us");
        EXPECT_EQ(window.Details()->Appearance(), 0);
        const std::string chosen = way;
        QTimer::singleShot(0, [&window, chosen] {
            ASSERT_EQ(QApplication::activeModalWidget(), &window);
            // The keys go where the user's typing goes.
            QWidget *typing = window.isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : &window;
            if (chosen == "Enter")
                QTest::keyClick(typing, Qt::Key_Return);
            else if (chosen == "Esc")
                QTest::keyClick(typing, Qt::Key_Escape);
            else
                QTest::mouseClick(window.CloseButton(), Qt::LeftButton);
        });
        window.exec();
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(ContactUsWindow, EachShowingStartsFromTheRegionsCountry)
{
    Region region(QStringLiteral("en_AU"));
    {
        ContactUs first;
        first.show();
        QComboBox *list = first.Details()->Telephone()->Countries()->List();
        EXPECT_EQ(list->currentText(), "Australia");
        list->setCurrentIndex(list->findText(QStringLiteral("Singapore")));
    }
    ContactUs second;
    second.show();
    EXPECT_EQ(second.Details()->Telephone()->Countries()->List()->currentText(), "Australia");
}

TEST(ContactUsWindow, TheLinksOpenTheHomePageAndAMailToSupport)
{
    KnownContacts contacts;
    Region region(QStringLiteral("en_AU"));
    ContactDesktop desktop(true);
    ContactUs window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    pressContactLink(window.Details()->MailLink());
    pressContactLink(window.Details()->WebLink());
    EXPECT_EQ(desktop.opened, QStringList({"mailto:help@ombrix.example", "https://www.ombrix.example"}));
}

TEST(ContactUsWindow, WithoutAMailHandlerTheLinkSaysSoAndTheWindowStays)
{
    KnownContacts contacts;
    Region region(QStringLiteral("en_AU"));
    ContactDesktop desktop(false);
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    ContactUs window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    pressContactLink(window.Details()->MailLink());
    EXPECT_EQ(desktop.opened, QStringList({"mailto:help@ombrix.example"}));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Unable to open mailto:help@ombrix.example.");
    EXPECT_TRUE(window.isVisible());
}

TEST(ContactUsWindow, DisablingSwitchesOffThePanelAndItsLinks)
{
    ContactUs window;
    window.DisableUI();
    EXPECT_FALSE(window.CloseButton()->isEnabled());
    EXPECT_FALSE(window.Details()->isEnabled());
    EXPECT_FALSE(window.Details()->MailLink()->isEnabled());
    EXPECT_FALSE(window.Details()->Telephone()->Countries()->List()->isEnabled());
}

} // namespace TheContactWindowShowsTheUsersSupportNumberTest
