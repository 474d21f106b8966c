// The README's "First steps" as the tests that follow them read them: the text
// of a walk-through's step, the phrases a test takes from it (a menu path, the
// keys, the values typed), and the live menu item a menu path reaches. A test
// checks that the step still says what it does, so a step changed in the README
// fails the test that takes it.
#pragma once

#include "TestSupport.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace ReadmeSteps {

// A caption as the user reads it: without the dots that say a dialog follows.
inline QString WithoutDots(QString text)
{
    text = text.trimmed();
    for (const QString &dots : {QStringLiteral("..."), QStringLiteral("…")})
        if (text.endsWith(dots))
            text.chop(dots.size());
    return text.trimmed();
}

// ... and without its access key marks ("&&" shows one "&").
inline QString Caption(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return WithoutDots(text);
}

// The item a user reaches through the captions, opening each menu on the way as
// a click does; null where any step is missing or hidden.
inline QAction *Reach(QMenuBar *bar, const QStringList &steps)
{
    QList<QAction *> items = bar->actions();
    QAction *found = nullptr;
    for (const QString &step : steps) {
        found = nullptr;
        for (QAction *item : items)
            if (item->isVisible() && !item->isSeparator() && Caption(item->text()).compare(step, Qt::CaseInsensitive) == 0)
                found = item;
        if (!found)
            return nullptr;
        if (QMenu *menu = found->menu()) {
            emit menu->aboutToShow();
            items = menu->actions();
        } else {
            items.clear();
        }
    }
    return found;
}

// "File > New > Recipe" reached and chosen; false where it cannot be.
inline bool Choose(QMenuBar *bar, const QString &menuPath)
{
    QStringList steps;
    for (const QString &step : menuPath.split(QStringLiteral(" > ")))
        steps << WithoutDots(step);
    QAction *item = Reach(bar, steps);
    if (!item || !item->isEnabled())
        return false;
    item->trigger();
    return true;
}

// One walk-through of the README, by its heading.
class WalkThrough {
public:
    explicit WalkThrough(const QString &heading) : heading_(heading)
    {
        QFile file(TestSupport::SourceDir() + QStringLiteral("/README.md"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        bool inside = false;
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("#"))) {
                inside = line == QStringLiteral("### ") + heading;
                continue;
            }
            if (!inside)
                continue;
            static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\. (.*)$"));
            if (const QRegularExpressionMatch step = numbered.match(line); step.hasMatch())
                steps_ << step.captured(2);
            else if (!steps_.isEmpty() && line.startsWith(QLatin1Char(' ')))
                steps_.last() += QLatin1Char(' ') + line.trimmed();
        }
        EXPECT_FALSE(steps_.isEmpty()) << "the README has no walk-through \"" << heading.toStdString() << "\"";
    }

    // Step n (from 1), its lines joined.
    QString Step(int n) const { return n >= 1 && n <= steps_.size() ? steps_.at(n - 1) : QString(); }

    // The step says the phrase word for word; the phrase comes back, for the
    // test to act on.
    QString Says(int n, const QString &phrase) const
    {
        EXPECT_TRUE(Step(n).contains(phrase)) << "step " << n << " of \"" << heading_.toStdString()
                                              << "\" no longer says: " << phrase.toStdString() << "\nIt says: "
                                              << Step(n).toStdString();
        return phrase;
    }
    // A menu path the step gives in backquotes, without them.
    QString MenuPath(int n, const QString &path) const
    {
        Says(n, QLatin1Char('`') + path + QLatin1Char('`'));
        return path;
    }

private:
    QString heading_;
    QStringList steps_;
};

} // namespace ReadmeSteps
