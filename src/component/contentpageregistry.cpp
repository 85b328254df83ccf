/*
 * Keeps content page entries in one process-wide map ordered by id; add replaces by id, the
 * finders return pointers into the map and entries copies them out.
 */
#include "component/contentpageregistry.h"

#include "logging/log.h"

#include <map>

namespace {

std::map<int, ContentPageRegistry::Entry> &table()
{
    // Created on first call, so the map exists whenever the first add runs, whatever the order of
    // static initialisation.
    static std::map<int, ContentPageRegistry::Entry> entries;
    return entries;
}

} // namespace

void ContentPageRegistry::add(const Entry &entry)
{
    auto &entries = table();
    if (entries.count(entry.id))
        VX_WARN << "Content page" << entry.id << "registered twice; the later one wins";
    entries[entry.id] = entry;
}

void ContentPageRegistry::remove(int id) { table().erase(id); }

const ContentPageRegistry::Entry *ContentPageRegistry::find(int id)
{
    const auto &entries = table();
    const auto it = entries.find(id);
    // The pointer addresses the map's node, which stays in place until that id is removed.
    return it == entries.end() ? nullptr : &it->second;
}

const ContentPageRegistry::Entry *ContentPageRegistry::findBySidebarItem(const QString &objectName)
{
    if (objectName.isEmpty())
        return nullptr;
    // Scans in id order, so if two entries name the same sidebar item the lower id wins.
    for (const auto &item : table()) {
        if (item.second.sidebarItem == objectName)
            return &item.second;
    }
    return nullptr;
}

QVector<ContentPageRegistry::Entry> ContentPageRegistry::entries()
{
    QVector<Entry> all;
    for (const auto &item : table())
        all.append(item.second);
    return all;
}
