#pragma once

#include <QAbstractListModel>
#include <QList>

// A list model over a borrowed list of record pointers. It yields no data: the delegates
// read a row's record directly.
template <typename Record>
class VxRecordListModel : public QAbstractListModel
{
public:
    using RecordList = QList<Record *>;

    explicit VxRecordListModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    void setList(const RecordList *list)
    {
        beginResetModel();
        m_list = list;
        endResetModel();
    }
    const RecordList *list() const { return m_list; }
    Record *record(int row) const
    {
        return m_list && row >= 0 && row < m_list->size() ? m_list->at(row) : nullptr;
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() || !m_list ? 0 : m_list->size();
    }
    QVariant data(const QModelIndex &, int) const override { return QVariant(); }

private:
    const RecordList *m_list = nullptr;
};
