#pragma once

#include "repository/rdtoproduct.h"

#include <QItemSelection>
#include <QListView>

class VxNavProductListModel;

// The products of the chosen group as picture tiles, up to six across.
class VxNavProductListView : public QListView
{
    Q_OBJECT
public:
    explicit VxNavProductListView(QWidget *parent = nullptr);

    void setProducts(const QList<RDtoProduct *> *list);
    RDtoProduct *product(int row) const;
    int rowCountShown() const;

public slots:
    void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    VxNavProductListModel *m_model = nullptr;
};
