/*
 * Keeps one folded key per record and the indexes of the records now shown; a row is a position in
 * m_visible. setSearchText and refilter both rebuild m_visible inside a model reset, and setKeys
 * replaces the keys before filtering again.
 */
#include "catalogue/filteredlistmodel.h"

#include "catalogue/cataloguetext.h"

FilteredListModel::FilteredListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int FilteredListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_visible.size());
}

QHash<int, QByteArray> FilteredListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(SubtitleRole, "subtitle");
    names.insert(ValueRole, "value");
    names.insert(ValueDetailRole, "valueDetail");
    names.insert(ActiveRole, "active");
    names.insert(IdRole, "id");
    return names;
}

void FilteredListModel::setSearchText(const QString &typed)
{
    if (typed == m_typed)
        return;
    // Typing on narrows the rows shown: only they need to be looked at again.
    const bool narrower = !m_typed.isEmpty() &&
                          CatalogueText::searchKey(typed).startsWith(CatalogueText::searchKey(m_typed));
    m_typed = typed;
    m_terms = CatalogueText::searchTerms(typed);
    // Going from "ca" to "cay", or adding a word, only lengthens the folded text, so any key
    // holding the new terms also held the old ones. Only the visible rows, which already passed
    // accepts(), are checked again.
    if (!narrower) {
        refilter();
        return;
    }
    beginResetModel();
    QVector<int> visible;
    visible.reserve(m_visible.size());
    for (int source : qAsConst(m_visible)) {
        if (CatalogueText::matches(m_keys.at(source), m_terms))
            visible.append(source);
    }
    m_visible = visible;
    endResetModel();
}

void FilteredListModel::setKeys(QVector<QString> keys)
{
    m_keys = std::move(keys);
    refilter();
}

int FilteredListModel::rowOfId(qint32 id) const
{
    for (int row = 0; row < m_visible.size(); ++row) {
        // The check goes through data(), so it compares the subclass's own IdRole answer.
        if (index(row).data(IdRole).toInt() == id)
            return row;
    }
    return -1;
}

bool FilteredListModel::accepts(int) const
{
    return true;
}

void FilteredListModel::refilter()
{
    beginResetModel();
    m_visible.clear();
    m_visible.reserve(m_keys.size());
    for (int i = 0; i < m_keys.size(); ++i) {
        // With no terms every key matches, so an empty search shows each record that accepts()
        // lets through.
        if (CatalogueText::matches(m_keys.at(i), m_terms) && accepts(i))
            m_visible.append(i);
    }
    endResetModel();
}
