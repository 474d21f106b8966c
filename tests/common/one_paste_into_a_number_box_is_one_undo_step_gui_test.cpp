// A number box's paste, kept by the box's typed-character rule, is one undo
// step, as a plain box's own paste is: Ctrl+Z or Edit > Undo after it gives the
// text as it stood before the paste, typing before it stays a step of its own
// and so does typing after it, by the Edit command's Paste or by Ctrl+V.
#include "PrintQString.h"

#include "common/widgets/TextBoxCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

bool Digit(int16_t character, const QString &) { return character >= '0' && character <= '9'; }

TEST(APasteIntoANumberBox, IsOneUndoStep)
{
    using Step = std::function<void(QLineEdit &)>;
    const Step typed12 = [](QLineEdit &box) { QTest::keyClicks(&box, QStringLiteral("12")); };
    const struct {
        const char *what;
        Step before;
        const char *pasted;
        Step after;
        QStringList undone; // the text after the paste (and what follows), then after each undo
    } cases[] = {
        {"at the caret after typing", typed12, "3", nullptr, {"123", "12", ""}},
        {"over the whole text", [&](QLineEdit &box) { typed12(box); box.selectAll(); }, "300 g", nullptr,
         {"300", "12", ""}},
        {"over part of the text", [&](QLineEdit &box) { typed12(box); QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier); },
         "3", nullptr, {"13", "12", ""}},
        {"then typing", typed12, "3", [](QLineEdit &box) { QTest::keyClicks(&box, QStringLiteral("4")); },
         {"1234", "123", "12", ""}},
        {"into a box's own text", [](QLineEdit &box) { box.setText(QStringLiteral("250")); }, "5", nullptr,
         {"2505", "250"}},
    };
    for (const bool byKeys : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (byKeys ? ", by Ctrl+V and Ctrl+Z" : ", by the Edit commands"));
            QLineEdit box;
            TextBoxCommands::SetTypedRule(&box, Digit);
            box.show();
            box.activateWindow();
            box.setFocus();
            c.before(box);
            QGuiApplication::clipboard()->setText(QLatin1String(c.pasted));
            if (byKeys)
                QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            else
                TextBoxCommands::Paste(&box);
            if (c.after)
                c.after(box);
            QStringList seen{box.text()};
            while (seen.size() < c.undone.size()) {
                if (byKeys)
                    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
                else
                    TextBoxCommands::Undo(&box);
                seen << box.text();
            }
            EXPECT_EQ(seen, c.undone) << seen.join(QStringLiteral(" | ")).toStdString();
        }
    }
}

} // namespace
