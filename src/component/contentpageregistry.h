#pragma once

#include <QString>
#include <QVector>

#include <functional>

class QWidget;
class VxContentPage;

// The content pages the main window can open, by content id. Each capability folder adds its
// own pages once from its <folder>pages.cpp (see main/contentpages.cpp); the window and the
// sidebar only ask. Process-wide, GUI thread only.
class ContentPageRegistry
{
public:
    struct Entry
    {
        int id = 0;
        QString title;
        QString group;
        // Object name of the sidebar button that opens the page; empty for pages opened elsewhere.
        QString sidebarItem;
        // Builds a new page; the caller owns it.
        std::function<VxContentPage *(QWidget *parent)> create;
    };

    // Adds the entry; an entry with the same id is replaced (and a warning logged).
    static void add(const Entry &entry);
    static void remove(int id);
    // The entry of an id or of a sidebar button, or null. Valid until that entry is removed.
    static const Entry *find(int id);
    static const Entry *findBySidebarItem(const QString &objectName);
    // Every entry, in id order.
    static QVector<Entry> entries();

    ContentPageRegistry() = delete;
};
