// The wizard pages on the real wizard frame over the publishing test database:
// the pages registered as at start-up, message boxes answered by a script and
// kept, and the desktop's handler a fake that records what it was asked to open.
#pragma once

#include "PublishingFixture.h"

#include "common/ShellServices.h"
#include "labelpublishing/widgets/LabelPublishingPages.h"
#include "ui/support/widgets/Wizard.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <functional>

namespace PublishTest {

// What the desktop was asked to open; the answer is the test's.
struct FakeDesktop {
    FakeDesktop()
    {
        Win32API::DesktopLauncher launcher;
        launcher.openUrl = [this](const QUrl &url) {
            opened << url.toLocalFile();
            return opens;
        };
        launcher.startProgram = [this](const QString &program, const QStringList &, const QString &) {
            opened << program;
            return opens;
        };
        previous_ = Win32API::SetDesktopLauncher(launcher);
    }
    ~FakeDesktop() { Win32API::SetDesktopLauncher(previous_); }
    QStringList opened;
    bool opens = true;

private:
    Win32API::DesktopLauncher previous_;
};

// Boxes answered by the script, their texts flattened for the test.
class AnsweredBoxes : public SessionTest::Boxes {
public:
    explicit AnsweredBoxes(Script script = {}) : Boxes(std::move(script)) {}
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto &b : shown)
            texts << Flat(b.text);
        return texts;
    }
};

// Answers each box whose text holds the words with the answers in turn (the
// last one again when they run out).
inline SessionTest::Boxes::Script Answer(const QString &words, QList<int> answers)
{
    auto left = std::make_shared<QList<int>>(std::move(answers));
    return [words, left](const GlobalX::ComposedMessage &box) {
        if (!SessionTest::Boxes::Flat(box.text).contains(words) || left->isEmpty())
            return 0;
        return left->size() > 1 ? left->takeFirst() : left->first();
    };
}

// The page of that type on a shown wizard frame, bound to the session.
template <class Page>
class PageOnFrame {
public:
    explicit PageOnFrame(DBClass &session)
    {
        InstallLabelPublishingPages();
        QWidget *shown = nullptr;
        frame.Init(shown, QString::fromLatin1(Page::TypeName));
        page = qobject_cast<Page *>(shown);
        frame.show();
        if (page)
            page->Init(&session);
    }
    void Next() { QTest::mouseClick(frame.findChild<QPushButton *>(QStringLiteral("NextCmd")), Qt::LeftButton); }
    void Back() { QTest::mouseClick(frame.findChild<QPushButton *>(QStringLiteral("BackCmd")), Qt::LeftButton); }
    // Next until the page shows that step, at most a few times.
    void NextTo(int step)
    {
        for (int i = 0; i < 9 && page->CurrentStep() < step; ++i)
            Next();
    }

    Wizard frame;
    Page *page = nullptr;
};

} // namespace PublishTest
