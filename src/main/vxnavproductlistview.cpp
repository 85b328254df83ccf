/*
 * Shows a group's products as equal tiles in a wrapping icon-mode list; the model borrows the list
 * given to setProducts and the delegate reads each record by row through product(). Selection
 * changes are only logged; picking a product is left to whoever connects to clicked.
 */
#include "main/vxnavproductlistview.h"

#include "logging/log.h"
#include "main/delegatepaint.h"
#include "main/vxnavproductlistdelegate.h"
#include "main/vxnavproductlistmodel.h"

VxNavProductListView::VxNavProductListView(QWidget *parent) : QListView(parent)
{
    setItemDelegate(new VxNavProductListDelegate(this));
    DelegatePaint::setupTouchScrolling(this);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setContentsMargins(0, 0, 0, 0);
    // With uniform sizes the list takes one size for every tile, which suits tileSize ignoring the
    // row.
    setUniformItemSizes(true);
    setSpacing(8);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void VxNavProductListView::setProducts(const QList<RDtoProduct *> *list)
{
    // The model is made on the first call; the selection model only exists after setModel.
    if (!m_model) {
        m_model = new VxNavProductListModel(this);
        setModel(m_model);
        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &VxNavProductListView::onSelectionChanged);
    }
    // A null list empties the view.
    m_model->setList(list);
}

RDtoProduct *VxNavProductListView::product(int row) const
{
    return m_model ? m_model->record(row) : nullptr;
}

int VxNavProductListView::rowCountShown() const
{
    return m_model ? m_model->rowCount() : 0;
}

void VxNavProductListView::onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    for (const QItemSelectionRange &range : selected)
        VX_DEBUG << "product selected" << range.top() << range.bottom();
    for (const QItemSelectionRange &range : deselected)
        VX_DEBUG << "product deselected" << range.top() << range.bottom();
}
