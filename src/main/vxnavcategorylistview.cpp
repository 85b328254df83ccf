/*
 * Lays out product categories as a left-to-right grid of uniform tiles, painted by
 * VxNavCategoryListDelegate. setCategories() installs the list in a model built on the first call,
 * selects the requested id and sizes the tiles. Tile sizes come from a static computation over the
 * count, the view height and a quarter of the parent's width, and they are computed again when the
 * height changes. A selection emits onCategoryChanged, and losing the selection restores it.
 */
#include "main/vxnavcategorylistview.h"

#include "main/delegatepaint.h"
#include "main/vxnavcategorylistdelegate.h"
#include "main/vxnavcategorylistmodel.h"

#include <QResizeEvent>

#include <cmath>

VxNavCategoryListView::VxNavCategoryListView(QWidget *parent) : QListView(parent)
{
    setItemDelegate(new VxNavCategoryListDelegate(this));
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
    setUniformItemSizes(true);
    setSpacing(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Example: 5 categories, height 300, spacing 0, parent width 800, text width 80 give a band of
// 200, 2 columns of width 100 and a minimum height of 75; 4 rows fit, so 2 columns of 3 rows give
// height 100 and preferred width 201. With 3 categories, all fit in one column of height 100 and
// width 100.
VxNavCategoryListView::ItemSizes VxNavCategoryListView::computeItemSizes(int count, int height, int spacing,
                                                                        int parentWidth, int textWidth)
{
    ItemSizes sizes;
    if (count <= 0)
        return sizes;
    const int avail = height - 2 * spacing;
    // A view below 50 pixels of usable height gets empty sizes.
    if (avail < 50)
        return sizes;
    const int bandWidth = int(std::floor(parentWidth * 0.25)) - 2 * spacing;
    sizes.columns = textWidth > 0 ? bandWidth / textWidth : 0;
    // At least one column, even when the sample text is wider than the band.
    if (sizes.columns <= 0)
        sizes.columns = 1;
    sizes.itemWidth = int(std::floor(double(bandWidth - spacing * (sizes.columns - 1)) / sizes.columns));
    const int minHeight = int(std::floor(sizes.itemWidth * 0.75));
    if (minHeight <= 0)
        return ItemSizes(); // a band too narrow for any tile
    sizes.itemHeight = minHeight;
    // A view lower than one tile still shows one row per column (and scrolls), rather than
    // dividing by zero rows.
    const int rowsFit = qMax(1, avail / minHeight);
    if (rowsFit >= count) {
        sizes.itemHeight = avail / count;
        sizes.preferredWidth = sizes.itemWidth;
        return sizes;
    }
    // Only as many columns as the rows need are used, at most the number that fit.
    const int used = qMin((count + rowsFit - 1) / rowsFit, sizes.columns);
    const int rows = (count + used - 1) / used;
    sizes.itemHeight = qMax(avail / rows, minHeight);
    sizes.preferredWidth = used * (sizes.itemWidth + 1) - 1;
    return sizes;
}

int VxNavCategoryListView::sampleTextWidth() const
{
    auto *delegate = static_cast<VxNavCategoryListDelegate *>(itemDelegate());
    // The width of eleven 'q' characters serves as one column's text width.
    return delegate->nameFontMetrics().horizontalAdvance(QString(11, QLatin1Char('q')));
}

void VxNavCategoryListView::computeItemSizes()
{
    const int count = m_model && m_model->list() ? m_model->list()->size() : 0;
    // The band is a quarter of the parent's width, so the parent is measured when there is one.
    const int parentWidth = parentWidget() ? parentWidget()->width() : width();
    m_sizes = count > 0 ? computeItemSizes(count, height(), spacing(), parentWidth, sampleTextWidth()) : ItemSizes();
    updateGeometry();
    doItemsLayout();
}

void VxNavCategoryListView::setCategories(const RDtoProductCategoryList *list, const QString &selectId)
{
    // The selection connection is made after setModel(), which installs the selection model it
    // listens to.
    if (!m_model) {
        m_model = new VxNavCategoryListModel(this);
        setModel(m_model);
        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &VxNavCategoryListView::onSelectionChanged);
    }
    m_model->setList(list);
    int row = -1;
    if (list) {
        for (int i = 0; i < list->size(); ++i) {
            if (list->at(i)->id == selectId) {
                row = i;
                break;
            }
        }
    }
    computeItemSizes();
    if (row >= 0)
        setCurrentIndex(m_model->index(row));
    else
        clearSelection();
}

bool VxNavCategoryListView::isEmpty() const
{
    return !m_model || !m_model->list() || m_model->list()->isEmpty();
}

RDtoProductCategory *VxNavCategoryListView::category(int row) const
{
    return m_model ? m_model->record(row) : nullptr;
}

QSize VxNavCategoryListView::sizeHint() const
{
    return QSize(m_sizes.preferredWidth, height());
}

void VxNavCategoryListView::onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (selected.size() == 1) {
        const QModelIndexList indexes = selected.indexes();
        if (!indexes.isEmpty()) {
            if (RDtoProductCategory *record = category(indexes.first().row()))
                emit onCategoryChanged(record);
        }
    } else if (!deselected.isEmpty()) {
        // Once a category is chosen one always stays chosen.
        const QModelIndexList indexes = deselected.indexes();
        // A deselection without a new selection selects the old row again.
        if (!indexes.isEmpty() && indexes.first().isValid())
            setCurrentIndex(indexes.first());
    }
}

void VxNavCategoryListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // The tile sizes follow the height; the width follows from them.
    if (event->oldSize().height() != event->size().height() && !isEmpty())
        computeItemSizes();
}
