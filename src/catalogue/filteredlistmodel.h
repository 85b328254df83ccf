#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QVector>

// A list model over records that shows only those matching the typed search: every record has
// a search key (folded as CatalogueText::searchKey), and a row is shown when its key holds every
// typed word and accepts() lets it through. Subclasses keep the records and answer data() for
// sourceRow(row). The roles every card list answers, read by CardListDelegate:
class FilteredListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        SubtitleRole = Qt::UserRole + 1, // text under the title (code, barcodes, phone ...)
        ValueRole,                       // the large text on the right (price ...)
        ValueDetailRole,                 // the small text under it (VAT ...)
        ActiveRole,                      // bool: inactive cards are drawn dimmed
        IdRole,                          // the record's id
        FirstOwnRole                     // subclasses number their roles from here
    };

    explicit FilteredListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows the records matching the typed text ("" shows all).
    void setSearchText(const QString &typed);
    QString searchText() const { return m_typed; }
    int totalCount() const { return int(m_keys.size()); }
    // The row showing the record with that IdRole, -1 when it is not shown.
    int rowOfId(qint32 id) const;

protected:
    // Replaces every record's key (one per record, in record order) and shows them filtered.
    void setKeys(QVector<QString> keys);
    // Whether the record passes the subclass's own filters.
    virtual bool accepts(int sourceRow) const;
    // Applies the filters again after a subclass changed one of its own.
    void refilter();
    int sourceRow(int row) const { return m_visible.at(row); }

private:
    QVector<QString> m_keys;
    QVector<int> m_visible;
    QString m_typed;
    QStringList m_terms;
};
