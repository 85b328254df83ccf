/*
 * Shows sale lines from one of two sources: a borrowed list wrapped in the view's own record
 * model, or an open sale's line model. useModel swaps the model, deletes the previous selection
 * model and connects the new one to onSelectionChanged, which logs the changed ranges and emits
 * lineSelectionChanged. line() reads from whichever source was set last. Presses and releases
 * reach QListView only in the left half of the list; elsewhere they are only logged, so touch
 * scrolling is all they do.
 */
#include "main/vxsaleditemlistview.h"

#include "logging/log.h"
#include "main/delegatepaint.h"
#include "main/vxsaleditemlistdelegate.h"
#include "main/vxsaleditemlistmodel.h"
#include "sale/salelinemodel.h"

#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>

VxSaledItemListView::VxSaledItemListView(QWidget *parent) : QListView(parent)
{
    setItemDelegate(new VxSaledItemListDelegate(this));
    DelegatePaint::setupTouchScrolling(this);
}

void VxSaledItemListView::useModel(QAbstractItemModel *model)
{
    // The selection is dropped even when the same model is shown again, so a re-shown document
    // starts with nothing selected.
    if (selectionModel())
        selectionModel()->clearSelection();
    if (this->model() == model)
        return;
    // setModel gives the view a new selection model but leaves the old one alive, so it is deleted
    // here once replaced.
    QItemSelectionModel *previous = selectionModel();
    setModel(model);
    delete previous;
    // Each model change brings a new selection model, so the connection is made again every time.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &VxSaledItemListView::onSelectionChanged);
}

void VxSaledItemListView::setLines(const QList<RDtoSaledItem *> *list)
{
    if (!m_model)
        m_model = new VxSaledItemListModel(this);
    // Cleared so that line() reads from m_model and not from a sale model shown earlier.
    m_saleModel = nullptr;
    useModel(m_model);
    // clear() passes null here, which empties the list model.
    m_model->setList(list);
}

void VxSaledItemListView::setLineModel(SaleLineModel *model)
{
    m_saleModel = model;
    useModel(model);
}

void VxSaledItemListView::clear()
{
    setLines(nullptr);
}

const RDtoSaledItem *VxSaledItemListView::line(int row) const
{
    // The sale model wins over m_model, which setLineModel leaves in place.
    if (m_saleModel)
        return m_saleModel->line(row);
    return m_model ? m_model->record(row) : nullptr;
}

int VxSaledItemListView::lineCount() const
{
    return model() ? model()->rowCount() : 0;
}

QList<int> VxSaledItemListView::selectedRows() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        rows << index.row();
    // selectedIndexes comes in no guaranteed order; sorting makes rows ascending, e.g. {4, 1, 2}
    // becomes {1, 2, 4}.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void VxSaledItemListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // Only width decides how names and notes wrap, so a height-only resize keeps the cached
    // measures.
    if (event->size().width() == event->oldSize().width())
        return;
    static_cast<VxSaledItemListDelegate *>(itemDelegate())->clearMeasures();
    // Lays the rows out again, so sizeHint measures them at the new width.
    if (m_model)
        doItemsLayout();
}

void VxSaledItemListView::onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    for (const QItemSelectionRange &range : selected)
        VX_DEBUG << "line selected" << range.top() << range.bottom();
    for (const QItemSelectionRange &range : deselected)
        VX_DEBUG << "line deselected" << range.top() << range.bottom();
    emit lineSelectionChanged();
}

bool VxSaledItemListView::inSelectionHalf(const QMouseEvent *event) const
{
    // Strictly inside: at width 800, x from 1 to 399 counts; x 0 and x 400 and beyond do not.
    return event->x() > 0 && event->x() < width() / 2;
}

void VxSaledItemListView::mousePressEvent(QMouseEvent *event)
{
    if (inSelectionHalf(event)) {
        VX_DEBUG.nospace() << "mousePress bubbled " << event;
        QListView::mousePressEvent(event);
    } else {
        VX_DEBUG << "mousePress" << event;
    }
}

void VxSaledItemListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (inSelectionHalf(event)) {
        VX_DEBUG.nospace() << "mouseRelease bubbled " << event;
        QListView::mouseReleaseEvent(event);
    } else {
        VX_DEBUG << "mouseRelease" << event;
    }
}
