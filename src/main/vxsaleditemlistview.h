#pragma once

#include "repository/rdtosaleditem.h"

#include <QItemSelection>
#include <QListView>

class SaleLineModel;
class VxSaledItemListModel;

// The lines of the open sale document. Touches on the left half select lines; the rest of the
// list only scrolls.
class VxSaledItemListView : public QListView
{
    Q_OBJECT
public:
    explicit VxSaledItemListView(QWidget *parent = nullptr);

    // Shows a borrowed list of lines (a document on display).
    void setLines(const QList<RDtoSaledItem *> *list);
    // Shows the lines of an open sale, following its changes row by row (borrowed).
    void setLineModel(SaleLineModel *model);
    void clear();
    const RDtoSaledItem *line(int row) const;
    // The rows of the selected lines, in order.
    QList<int> selectedRows() const;
    int lineCount() const;

public slots:
    void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // Rows are as high as their wrapped names and notes at the list's width: a new width
    // measures them again.
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

signals:
    // Lines were selected or deselected.
    void lineSelectionChanged();

private:
    bool inSelectionHalf(const QMouseEvent *event) const;
    void useModel(QAbstractItemModel *model);

    VxSaledItemListModel *m_model = nullptr;
    SaleLineModel *m_saleModel = nullptr;
};
