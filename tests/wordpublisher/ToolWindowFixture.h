// The main window on the standard template with the shipped sample foods, the
// publisher's tool window installed as start-up installs it, its file dialogs
// answered by the test, the desktop recorded, and every publisher status the
// editor raises noted. A saved recipe of sample foods is one call away.
#pragma once

#include "../exchange/sample/ShippedSampleWindow.h"
#include "../mainwin/SampleFoodRows.h"
#include "PublishedFileFixture.h"

#include "wordpublisher/widgets/PublisherDialogs.h"
#include "wordpublisher/widgets/PublisherToolWindow.h"

#include "common/SettingsStore.h"
#include "common/ShellServices.h"
#include "common/widgets/FormsAndBusy.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/MainWin.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QUrl>

namespace ToolWindowTest {

using namespace MainWinDocumentTest;

// The desktop's handler: every file it was asked to open, with the bytes it had then.
class FakeDesktop {
public:
    FakeDesktop()
    {
        previous_ = Win32API::SetDesktopLauncher({[this](const QUrl &url) {
                                                      opened << url.toLocalFile();
                                                      QFile file(url.toLocalFile());
                                                      contents << (file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                                                  : QByteArray());
                                                      return opens;
                                                  },
                                                  {}});
    }
    ~FakeDesktop() { Win32API::SetDesktopLauncher(previous_); }
    FakeDesktop(const FakeDesktop &) = delete;
    FakeDesktop &operator=(const FakeDesktop &) = delete;

    // False: no program is set to open the file's kind.
    bool opens = true;
    QStringList opened;
    QList<QByteArray> contents;

private:
    Win32API::DesktopLauncher previous_;
};

// The dialogs' answers ("" is Cancel) and what each was shown.
struct DialogAnswers {
    QString chosenTemplate;
    QString savedAs;
    QString opened;
    QStringList chooserFolders;
    QStringList proposedPaths;
    int openShown = 0;
    QStringList openFolders;
};

class ToolWindowFixture : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        if (HasFatalFailure())
            return;
        SetWordPublisherWindows(std::make_shared<WordPublisher::PublisherToolWindows>());
        Win32API::WriteSetting(QStringLiteral("WordPublisher"), QStringLiteral("ToolWindowLeft"), Variant(int32_t(0)));
        Win32API::WriteSetting(QStringLiteral("WordPublisher"), QStringLiteral("ToolWindowTop"), Variant(int32_t(0)));
        WordPublisher::PublisherDialogs dialogs;
        dialogs.chooseTemplate = [this](QWidget *, const QString &folder) {
            answers_.chooserFolders << folder;
            return answers_.chosenTemplate;
        };
        dialogs.saveDocument = [this](QWidget *, const QString &proposed) {
            answers_.proposedPaths << proposed;
            return answers_.savedAs;
        };
        dialogs.saveTemplate = dialogs.saveDocument;
        dialogs.openDocument = [this](QWidget *, const QString &folder) {
            ++answers_.openShown;
            answers_.openFolders << folder;
            return answers_.opened;
        };
        previousDialogs_ = WordPublisher::SetPublisherDialogs(dialogs);
        QObject::connect(Doc(), &CiboluxCC1::Word97PublisherChange, window_,
                [this](int16_t &status, Variant &) { statuses_ << status; });
        window_->resize(1280, 800);
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }
    void TearDown() override
    {
        delete ToolWindow();
        WordPublisher::SetPublisherDialogs(previousDialogs_);
        SetWordPublisherWindows(nullptr);
        ShippedSampleWindow::TearDown();
    }

    static WordPublisher::Word97PublisherToolWindow *ToolWindow()
    {
        return qobject_cast<WordPublisher::Word97PublisherToolWindow *>(
            GlobalX::FindLoadedForm(QStringLiteral("Word97PublisherToolWindow")));
    }

    // A recipe of one sample food with its serve weight, saved.
    void SaveRecipe(const QString &name, const QString &serveWeight)
    {
        bool cancel = false;
        window_->CreateNew(kRecipe, cancel);
        ASSERT_FALSE(cancel);
        Doc()->NameBox()->selectAll();
        QTest::keyClicks(Doc()->NameBox(), name);
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        FooditemsArray *items = Doc()->FoodItemsGrid();
        ASSERT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }, 2000));
        AddSampleFood(items, 1, QStringLiteral("egg"), QStringLiteral("Egg,whole,raw,fresh"), QStringLiteral("100"));
        if (HasFatalFailure())
            return;
        TypeServeWeight(serveWeight);
        Save();
        ASSERT_FALSE(Doc()->isnew());
    }
    void TypeServeWeight(const QString &grams)
    {
        auto *serves = Doc()->FoodItemsGrid()->findChild<QLineEdit *>(QStringLiteral("Serves"));
        ASSERT_TRUE(serves);
        QTest::mouseClick(serves, Qt::LeftButton);
        serves->selectAll();
        QTest::keyClicks(serves, grams);
        QTest::keyClick(serves, Qt::Key_Tab);
    }
    void Save()
    {
        QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Doc()->IsRecalculating(); }, 5000));
    }

    // A template of the recipe card: its name, then its serve weight.
    QString WriteRecipeCard()
    {
        using namespace PublishedFile;
        const QString path = files_.filePath(QStringLiteral("Recipe card.dotx"));
        EXPECT_TRUE(WriteFile(path, Package(Paragraph(Control(QStringLiteral("DOCNAME"), QStringLiteral("<DOCNAME>"), 1)) +
                                                Paragraph(TextRun(QStringLiteral("Serve: ")) +
                                                          Control(QStringLiteral("SERVEWT"), QStringLiteral("<SERVEWT>"), 2)),
                                            {}, true)));
        return path;
    }

    // The recipe "Egg custard" (60 g a serve) saved, then published from the
    // recipe card as "Egg custard.docx".
    void PublishEggCustard()
    {
        SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
        if (HasFatalFailure())
            return;
        answers_.chosenTemplate = WriteRecipeCard();
        answers_.savedAs = files_.filePath(QStringLiteral("Egg custard.docx"));
        Publish();
        ASSERT_TRUE(ToolWindow());
    }

    // Tools > Publish with Microsoft Word, as the user chooses it.
    void Publish()
    {
        window_->RefreshCommandState();
        QAction *publish = Command(QStringLiteral("Word97PublishCmd"));
        ASSERT_TRUE(publish->isEnabled());
        publish->trigger();
    }

    // What the window system sends when the user clicks the close box: a
    // spontaneous close to the native window, which hides the widget when
    // its close handler accepts.
    static void ClickCloseBox(QWidget *window)
    {
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        qApp->notify(window->windowHandle(), &close);
    }

    QPushButton *FieldButton(const QString &code) const
    {
        return ToolWindow() ? ToolWindow()->findChild<QPushButton *>(code) : nullptr;
    }

    QTemporaryDir files_;
    DialogAnswers answers_;
    QList<int16_t> statuses_;
    FakeDesktop desktop_;

private:
    WordPublisher::PublisherDialogs previousDialogs_;
};

} // namespace ToolWindowTest
