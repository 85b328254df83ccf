#pragma once

#include "repository/rdtoproductcategory.h"

#include <QItemSelection>
#include <QListView>

class VxNavCategoryListModel;

// The category column of the product navigator: tiles in as few columns as the height allows.
class VxNavCategoryListView : public QListView
{
    Q_OBJECT
public:
    // Result of the item-size computation; all 0 when there is nothing to lay out.
    struct ItemSizes {
        int itemWidth = 0;
        int itemHeight = 0;
        int columns = 0;
        int preferredWidth = 0;
    };
    // count categories in a view `height` high with `spacing`, whose parent is `parentWidth`
    // wide, where eleven "q" measure `textWidth` pixels.
    static ItemSizes computeItemSizes(int count, int height, int spacing, int parentWidth, int textWidth);

    explicit VxNavCategoryListView(QWidget *parent = nullptr);

    void setCategories(const RDtoProductCategoryList *list, const QString &selectId);
    bool isEmpty() const;
    RDtoProductCategory *category(int row) const;

    int itemWidth() const { return m_sizes.itemWidth; }
    int itemHeight() const { return m_sizes.itemHeight; }
    int columns() const { return m_sizes.columns; }
    int preferredWidth() const { return m_sizes.preferredWidth; }

    QSize sizeHint() const override;
    // Width of eleven "q" in the category label's font.
    int sampleTextWidth() const;

signals:
    void onCategoryChanged(RDtoProductCategory *selected);

public slots:
    void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void computeItemSizes();

    VxNavCategoryListModel *m_model = nullptr;
    ItemSizes m_sizes;
};
