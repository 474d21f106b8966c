// A margin typed in Qt's own page setup dialog comes back as it was typed (40 mm
// as 40 mm, not 39.86 or 40.01), when the dialog opens again and after a
// restart, in millimetres for a metric user and in inches for another; it is
// stored in whole twips as before.
#include "ReportCoreFixture.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace ReportTest;

namespace {

const char *const kMarginBoxes[] = {"leftMargin", "topMargin", "rightMargin", "bottomMargin"};
const char *const kMarginKeys[] = {"MarginLeft", "MarginTop", "MarginRight", "MarginBottom"};

// The dialog as a user works it: the margins it opens with are noted (value and
// unit), the margins given are typed over them (left, top, right, bottom), and
// OK is pressed.
void WorkThePageSetup(QPrinter &printer, QStringList &opened, const QStringList &typed)
{
    QPageSetupDialog dialog(&printer);
    QTimer::singleShot(0, &dialog, [&] {
        for (int i = 0; i < 4; ++i) {
            auto *box = dialog.findChild<QDoubleSpinBox *>(QLatin1String(kMarginBoxes[i]));
            if (!box)
                continue;
            opened << QString::number(box->value()) + box->suffix();
            if (i < typed.size()) {
                box->selectAll();
                QTest::keyClicks(box, typed[i]);
            }
        }
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        if (buttons)
            buttons->button(QDialogButtonBox::Ok)->click();
        else
            dialog.reject();
    });
    dialog.exec();
}

class AMarginTyped : public ReportCoreTest {
protected:
    void TearDown() override
    {
        QLocale::setDefault(previous_);
        catalogue_->onPageSetup = nullptr;
        ReportCoreTest::TearDown();
    }
    QStringList StoredMargins()
    {
        QStringList values;
        for (const char *key : kMarginKeys)
            values << stored(QStringLiteral("Printing\\12345"), QLatin1String(key));
        return values;
    }

    QLocale previous_;
};

} // namespace

TEST_F(AMarginTyped, ReadsBackAsTypedWhenTheDialogOpensAgainAndAfterARestart)
{
    const struct {
        QLocale locale;
        QStringList typed;    // left, top, right, bottom
        QStringList shown;    // as the dialog opens with them again
        QStringList stored;   // whole twips
    } cases[] = {
        {QLocale(QLocale::English, QLocale::Australia),
         {"40", "25.5", "12.3", "0"},
         {"40mm", "25.5mm", "12.3mm", "0mm"},
         {"2268", "1446", "697", "0"}},
        {QLocale(QLocale::English, QLocale::UnitedStates),
         {"1.57", "0.5", "1", "0.33"},
         {"1.57in", "0.5in", "1in", "0.33in"},
         {"2261", "720", "1440", "475"}},
    };
    for (const auto &c : cases) {
        QLocale::setDefault(c.locale);
        const std::string what = c.locale.name().toStdString();
        QStringList opened;
        catalogue_->onPageSetup = [&](QPrinter &printer) { WorkThePageSetup(printer, opened, c.typed); };
        core_.ShowPageSetupDlg();
        EXPECT_EQ(StoredMargins(), c.stored) << what;

        opened.clear();
        catalogue_->onPageSetup = [&](QPrinter &printer) { WorkThePageSetup(printer, opened, {}); };
        core_.ShowPageSetupDlg();
        EXPECT_EQ(opened, c.shown) << what << ": opened again";

        opened.clear();
        ReportCore restarted;
        restarted.setDoc(&editor_);
        restarted.ShowPageSetupDlg();
        restarted.setDoc(nullptr);
        EXPECT_EQ(opened, c.shown) << what << ": after a restart";
        EXPECT_EQ(StoredMargins(), c.stored) << what << ": OK on the values read back changes nothing";
    }
}
