#pragma once

#include "repository/rdtoproductcategory.h"

#include <QFrame>

class QLabel;
class QMouseEvent;
class VxNavCategoryListView;
class VxNavGroupListView;
class VxNavProductListView;

// Categories on the left; the chosen category's groups above the chosen group's products.
// The records are borrowed from the main window's catalogue.
class VxProductNavigator : public QFrame
{
    Q_OBJECT
public:
    explicit VxProductNavigator(QWidget *parent = nullptr);

    void setCategories(const RDtoProductCategoryList *categories, const QString &categoryId, const QString &groupId);
    bool hasNoCategories() const;
    // Shown instead of the lists while there is no category (empty: nothing shown).
    void setEmptyHint(const QString &hint);
    QString emptyHint() const;
    void clearAll();

    VxNavCategoryListView *categoryView() const { return m_categories; }
    VxNavGroupListView *groupView() const { return m_groups; }
    VxNavProductListView *productView() const { return m_products; }

signals:
    void onCategoryGroupChanged(QString categoryId, QString groupId);
    void onProductAdded(QString categoryId, QString groupId, QString productId);

public slots:
    void onCategoryClick(RDtoProductCategory *selected);
    void onGroupClick(RDtoProductGroup *selected);
    void onProductClick(QMouseEvent *event, QString data);

private:
    VxNavCategoryListView *m_categories;
    VxNavGroupListView *m_groups;
    VxNavProductListView *m_products;
    QLabel *m_emptyHint;
    // The chosen category and group (borrowed), for the ids a tapped product is announced with.
    RDtoProductCategory *m_category = nullptr;
    RDtoProductGroup *m_group = nullptr;

    void updateEmptyHint();
};
