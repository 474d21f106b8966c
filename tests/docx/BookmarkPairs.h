// Whether every bookmark of a main part is whole, read straight from its XML
// as another reader pairs them: each id has one start and one end, no id is
// used twice, and the end follows its start in the same story (the body, or
// one text box).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <vector>

namespace BookmarkPairs {

// What is wrong with the part's bookmarks, one line a fault; empty when every
// bookmark is whole.
inline QStringList Faults(const QByteArray &documentXml)
{
    const QString w = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
    struct Half {
        int order = 0;
        int story = 0;
        QString name;
    };
    std::map<QString, std::vector<Half>> starts, ends;
    std::vector<int> stories; // the story each open element is in
    int storiesSeen = 0, order = 0;
    QXmlStreamReader xml(documentXml);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            stories.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const bool inW = xml.namespaceUri() == w;
        const bool newStory = inW && (xml.name() == u"body" || xml.name() == u"txbxContent");
        stories.push_back(newStory ? ++storiesSeen : (stories.empty() ? 0 : stories.back()));
        if (!inW || (xml.name() != u"bookmarkStart" && xml.name() != u"bookmarkEnd"))
            continue;
        const QString id = xml.attributes().value(w, QStringLiteral("id")).toString();
        const Half half{++order, stories.back(), xml.attributes().value(w, QStringLiteral("name")).toString()};
        (xml.name() == u"bookmarkStart" ? starts : ends)[id].push_back(half);
    }
    QStringList faults;
    if (xml.hasError())
        faults << QStringLiteral("the part does not parse: ") + xml.errorString();
    for (const auto &[id, list] : starts) {
        QStringList names;
        for (const Half &h : list)
            names << h.name;
        if (list.size() > 1)
            faults << QStringLiteral("id %1 starts %2 bookmarks: %3").arg(id).arg(list.size()).arg(names.join(u' '));
        const auto end = ends.find(id);
        if (end == ends.end()) {
            faults << QStringLiteral("%1 (id %2) has no end").arg(names.join(u' '), id);
            continue;
        }
        if (end->second.size() > 1)
            faults << QStringLiteral("%1 (id %2) has %3 ends").arg(names.join(u' '), id).arg(end->second.size());
        if (end->second.front().order < list.front().order)
            faults << QStringLiteral("%1 (id %2) ends before it starts").arg(names.join(u' '), id);
        if (end->second.front().story != list.front().story)
            faults << QStringLiteral("%1 (id %2) ends in another story").arg(names.join(u' '), id);
    }
    for (const auto &[id, list] : ends)
        if (!starts.count(id))
            faults << QStringLiteral("an end of id %1 has no start (%2 such)").arg(id).arg(list.size());
    return faults;
}

} // namespace BookmarkPairs
